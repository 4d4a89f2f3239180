// Chords of the boundary, from the pieces and the named points on them.
#include "boundary.hpp"

#include "outline.hpp"

#include <algorithm>
#include <cmath>

namespace bgmesh {

namespace {

// Both ends lie on the circle of one of the arc pieces, to what meshgen
// takes as on it.
bool ends_on_a_circle(const std::vector<const Piece*>& arcs, Point a, Point b) {
    for (const Piece* arc : arcs) {
        const Piece& q = *arc;
        double tol = 1e-4 * q.r;
        if (std::fabs(std::hypot(a.x - q.c.x, a.y - q.c.y) - q.r) <= tol &&
            std::fabs(std::hypot(b.x - q.c.x, b.y - q.c.y) - q.r) <= tol)
            return true;
    }
    return false;
}

} // namespace

int boundary_fix(const Geometry& g, const BoundaryPoint& b) {
    int fix = g.pieces[b.piece].fix | g.pieces[b.before].fix;
    if (b.point >= 0) fix |= g.points[b.point].fix;
    return fix;
}

Boundary split_boundary(const Geometry& g, double step) {
    // the arcs, and the named points on each piece in the order they are given
    std::vector<const Piece*> arcs;
    for (const Piece& q : g.pieces)
        if (q.shape == Shape::arc) arcs.push_back(&q);
    std::vector<std::vector<int>> points_on(g.pieces.size());
    for (std::size_t n = 0; n < g.points.size(); ++n)
        if (g.points[n].piece >= 0) points_on[std::size_t(g.points[n].piece)].push_back(int(n));
    Boundary out;
    for (const Chain& c : g.chains) {
        // the corners: each piece's start, and the named points on it
        std::vector<BoundaryPoint> corners;
        std::vector<double> at;
        for (std::size_t j = 0; j < c.pieces.size(); ++j) {
            int k = c.pieces[j];
            int before = c.pieces[(j + c.pieces.size() - 1) % c.pieces.size()];
            std::vector<std::pair<double, int>> on;
            for (int n : points_on[std::size_t(k)]) on.push_back({g.points[n].at, n});
            std::sort(on.begin(), on.end());
            if (on.empty() || on[0].first > 0) on.insert(on.begin(), {0.0, -1});
            for (std::size_t i = 0; i < on.size(); ++i) {
                if (i > 0 && on[i].first == on[i - 1].first) continue; // two names, one place
                BoundaryPoint b;
                b.p = piece_point(g.pieces[k], on[i].first);
                b.piece = k;
                b.before = on[i].first == 0 ? before : k;
                b.point = on[i].second;
                // a second name at the same place holds there too
                for (std::size_t m = i + 1; m < on.size() && on[m].first == on[i].first; ++m)
                    if (b.point < 0) b.point = on[m].second;
                corners.push_back(b);
                at.push_back(on[i].first);
            }
        }
        std::vector<BoundaryPoint> chain;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const BoundaryPoint& a = corners[i];
            const BoundaryPoint& b = corners[(i + 1) % corners.size()];
            const Piece& q = g.pieces[a.piece];
            double s0 = at[i], s1 = b.piece == a.piece && at[(i + 1) % corners.size()] > s0
                                        ? at[(i + 1) % corners.size()]
                                        : 1.0;
            int n = 1;
            if (q.shape == Shape::arc)
                n = std::max(1, int(std::ceil(std::fabs(q.span) * (s1 - s0) / step)));
            if (n == 1 && ((boundary_fix(g, a) & boundary_fix(g, b)) != q.fix ||
                           (q.shape == Shape::line && ends_on_a_circle(arcs, a.p, b.p))))
                n = 2;
            chain.push_back(a);
            for (int j = 1; j < n; ++j) {
                BoundaryPoint m;
                m.p = piece_point(q, s0 + (s1 - s0) * j / n);
                m.piece = m.before = a.piece;
                chain.push_back(m);
            }
        }
        out.push_back(chain);
    }
    return out;
}

} // namespace bgmesh
