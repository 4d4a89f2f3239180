// Pieces as polygons; crossing, nesting and the places of named points,
// decided by exact predicates on the polygons of the pieces.
#include "outline.hpp"

#include "common/error.hpp"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bgmesh {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using P2 = K::Point_2;

// Converts to the kernel's point without changing the coordinates, so the exact predicates below
// judge the very doubles that the pieces hold.
P2 p2(Point p) {
    return {p.x, p.y};
}

// A named point lies on a piece within this fraction of the outline's extent.
constexpr double on_piece = 1e-6;

} // namespace

// Fractions at or beyond the ends return the stored a and b rather than computed values. An arc's
// cosine and sine would only come close to its end, and neighbouring pieces must share their
// corner to the last bit.
Point piece_point(const Piece& q, double s) {
    if (s <= 0) return q.a;
    if (s >= 1) return q.b;
    if (q.shape == Shape::line) return {q.a.x + s * (q.b.x - q.a.x), q.a.y + s * (q.b.y - q.a.y)};
    double t = q.from + s * q.span;
    return {q.c.x + q.r * std::cos(t), q.c.y + q.r * std::sin(t)};
}

// A line projects p onto itself and clamps the fraction to its ends. An arc compares p's angle
// with the swept range and falls back to the nearer end when p lies outside it. A line must have
// nonzero length, since its squared length is the divisor; the reader refuses others.
double piece_distance(const Piece& q, Point p, double& s) {
    if (q.shape == Shape::line) {
        double dx = q.b.x - q.a.x, dy = q.b.y - q.a.y;
        s = std::clamp(((p.x - q.a.x) * dx + (p.y - q.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        Point f = piece_point(q, s);
        return std::hypot(p.x - f.x, p.y - f.y);
    }
    // the angle of p about the centre, measured from the start along the arc
    double t = std::atan2(p.y - q.c.y, p.x - q.c.x) - q.from;
    constexpr double turn = 2 * 3.14159265358979323846;
    // Mirroring the angle of a clockwise arc lets both directions be measured as a positive sweep
    // from the start. After the wrap t is not negative: on a counterclockwise arc that starts at
    // 90 degrees, a point at 45 degrees gets -45, then 315.
    if (q.span < 0) t = -t;
    t = std::fmod(t, turn);
    if (t < 0) t += turn;
    double span = std::fabs(q.span);
    if (t <= span) {
        s = t / span;
        // Within the sweep the nearest point lies on the ray from the centre through p, so the
        // distance is just the difference of the radii.
        return std::fabs(std::hypot(p.x - q.c.x, p.y - q.c.y) - q.r);
    }
    double da = std::hypot(p.x - q.a.x, p.y - q.a.y), db = std::hypot(p.x - q.b.x, p.y - q.b.y);
    s = da <= db ? 0 : 1;
    return std::min(da, db);
}

// Returns one polygon per chain in chain order, so index 0 is the outline and the other indices
// match Geometry::chains.
std::vector<Polygon> polygons(const Geometry& g, double step) {
    std::vector<Polygon> out;
    for (const Chain& c : g.chains) {
        Polygon poly;
        for (int k : c.pieces) {
            const Piece& q = g.pieces[k];
            // Rounding up keeps each side's angle within step: a 45 degree arc at steps of 2
            // degrees gives 22.5, hence 23 sides. A line is one side whatever the step.
            int n =
                q.shape == Shape::line ? 1 : std::max(1, int(std::ceil(std::fabs(q.span) / step)));
            // The loop stops short of the piece's end, because that corner is the start of the
            // next piece; adding it here would make a side of zero length.
            for (int j = 0; j < n; ++j) {
                poly.p.push_back(piece_point(q, double(j) / n));
                poly.piece.push_back(k);
            }
        }
        out.push_back(poly);
    }
    return out;
}

double outline_extent(const Geometry& g) {
    Polygon o = polygons(g, fine_step)[0];
    double lo[2] = {o.p[0].x, o.p[0].y}, hi[2] = {lo[0], lo[1]};
    for (Point p : o.p) {
        lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
        lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
    }
    return std::max(hi[0] - lo[0], hi[1] - lo[1]);
}

// Sweeps the sides in order of their left end and tests just the pairs whose boxes overlap. It
// stops at the first hit, and found is written only when the result is true.
bool polygons_cross(const std::vector<Polygon>& polys, int found[4]) {
    struct Side {
        int poly, k;
        P2 a, b;
        double xlo, xhi, ylo, yhi;
    };
    std::vector<Side> sides;
    for (std::size_t c = 0; c < polys.size(); ++c) {
        const std::vector<Point>& p = polys[c].p;
        for (std::size_t k = 0; k < p.size(); ++k) {
            Point a = p[k], b = p[(k + 1) % p.size()];
            sides.push_back({int(c), int(k), p2(a), p2(b), std::min(a.x, b.x), std::max(a.x, b.x),
                             std::min(a.y, b.y), std::max(a.y, b.y)});
        }
    }
    std::sort(sides.begin(), sides.end(),
              [](const Side& s, const Side& t) { return s.xlo < t.xlo; });
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Side& s = sides[i];
        // The sides are sorted by xlo, so once one starts right of s the later ones do too. With s
        // reaching from x = 0 to 2, a side starting at 2.5 ends the loop. The <= keeps sides that
        // merely touch in x.
        for (std::size_t j = i + 1; j < sides.size() && sides[j].xlo <= s.xhi; ++j) {
            const Side& t = sides[j];
            if (t.ylo > s.yhi || t.yhi < s.ylo) continue;
            bool cross;
            // Consecutive sides share a corner, which the general intersection test would report
            // as a crossing, so they are told apart by corner number, modulo n for the closing
            // side.
            const int n = int(polys[s.poly].p.size());
            bool next = s.poly == t.poly && (t.k == (s.k + 1) % n);
            bool prev = s.poly == t.poly && (s.k == (t.k + 1) % n);
            if (next && prev) {
                // a polygon of two sides: they meet at both ends; they cross
                // when they are one segment
                cross = CGAL::collinear(s.a, s.b, t.b) && CGAL::collinear(s.a, s.b, t.a);
            } else if (next || prev) {
                // consecutive sides a -> q -> b: they overlap when b turns back along a -> q
                const Side& first = next ? s : t;
                const Side& second = next ? t : s;
                // For a = (0,0), q = (2,0) and b = (1,0) the three are collinear but not in order,
                // so the sides overlap. With b = (3,0) the chain just runs straight on, which is
                // allowed.
                cross = CGAL::collinear(first.a, first.b, second.b) &&
                        !CGAL::collinear_are_ordered_along_line(first.a, first.b, second.b);
            } else
                cross = CGAL::do_intersect(K::Segment_2(s.a, s.b), K::Segment_2(t.a, t.b));
            if (cross) {
                // The pair comes in sweep order, not in file order; check_outline sorts it by line
                // for its message.
                found[0] = s.poly, found[1] = s.k, found[2] = t.poly, found[3] = t.k;
                return true;
            }
        }
    }
    return false;
}

namespace {

// Strictly inside: a point on the polygon's boundary gives false. The polygon must not cross
// itself, which check_outline makes sure of before its first call.
bool inside(const Polygon& poly, Point p) {
    std::vector<P2> v;
    for (Point q : poly.p) v.push_back(p2(q));
    return CGAL::bounded_side_2(v.begin(), v.end(), p2(p), K()) == CGAL::ON_BOUNDED_SIDE;
}

} // namespace

bool inside_structure(const std::vector<Polygon>& polys, Point p) {
    bool in = inside(polys[0], p);
    // A point exactly on a hole's polygon is not inside that hole, so it still counts as in the
    // structure, whereas one on the outline's polygon does not.
    for (std::size_t c = 1; c < polys.size() && in; ++c) in = !inside(polys[c], p);
    return in;
}

namespace {

std::string chain_name(const Geometry& g, int c) {
    return c == 0 ? std::string("the outline")
                  : "the hole of line " + std::to_string(g.chains[c].line);
}

} // namespace

void check_outline(Geometry& g) {
    // The order of the checks matters: the inside tests need polygons that do not cross, and the
    // nesting tests look at one point per hole.
    const std::vector<Polygon> polys = polygons(g, fine_step);
    int f[4];
    if (polygons_cross(polys, f)) {
        const Piece& a = g.pieces[polys[f[0]].piece[f[1]]];
        const Piece& b = g.pieces[polys[f[2]].piece[f[3]]];
        // The message is placed at the piece given later in the file, with the earlier one named
        // as the piece it meets.
        const Piece& later = a.line > b.line ? a : b;
        const Piece& earlier = a.line > b.line ? b : a;
        std::string what =
            later.chain == earlier.chain
                ? chain_name(g, later.chain) + " crosses itself"
                : chain_name(g, later.chain) + " crosses " + chain_name(g, earlier.chain);
        common::fail("%s, line %d: %s: %s meets %s (line %d)", g.file.c_str(), later.line,
                     what.c_str(), later.name.c_str(), earlier.name.c_str(), earlier.line);
    }
    for (std::size_t c = 1; c < polys.size(); ++c) {
        const Chain& h = g.chains[c];
        // One point decides for the whole hole, because no two chains cross or touch by now: if
        // its start is inside the outline, all of its polygon is.
        if (!inside(polys[0], h.start))
            common::fail("%s, line %d: the hole lies outside the outline", g.file.c_str(), h.line);
        for (std::size_t d = 1; d < polys.size(); ++d)
            if (d != c && inside(polys[d], h.start))
                common::fail("%s, line %d: the hole lies inside %s", g.file.c_str(), h.line,
                             chain_name(g, int(d)).c_str());
    }
    // The tolerance scales with the structure: an outline 10 units across takes points up to 1e-5
    // from a piece as lying on it.
    const double near = on_piece * outline_extent(g);
    for (NamedPoint& q : g.points) {
        // Starting from the tolerance means a piece is taken only when it lies within it, and on
        // stays -1 for a point away from every piece.
        double best = near, s = 0;
        int on = -1;
        for (std::size_t k = 0; k < g.pieces.size(); ++k) {
            double sk;
            double d = piece_distance(g.pieces[k], q.p, sk);
            // On a tie the later piece wins. At a corner both neighbours may be equally near, and
            // the step to the next piece below gives either choice the same result.
            if (d <= best) best = d, on = int(k), s = sk;
        }
        if (on >= 0) {
            // The point moves onto the piece before its fraction is stored, so that p, piece and
            // at agree.
            q.p = piece_point(g.pieces[on], s);
            if (s >= 1) { // the start of the next piece of the chain
                const std::vector<int>& chain = g.chains[g.pieces[on].chain].pieces;
                auto it = std::find(chain.begin(), chain.end(), on);
                // After the last piece of a chain comes its first: in a chain of pieces 0 to 3, a
                // point at the end of piece 3 becomes fraction 0 of piece 0. This keeps at below
                // 1.
                on = *(it + 1 == chain.end() ? chain.begin() : it + 1);
                s = 0;
            }
            q.piece = on;
            q.at = s;
            continue;
        }
        // Only points away from all pieces get here, so the polygon test is not asked about points
        // lying on the boundary.
        if (!inside_structure(polys, q.p))
            common::fail("%s, line %d: the point %s (%g, %g) lies outside the structure",
                         g.file.c_str(), q.line, q.name.c_str(), q.p.x, q.p.y);
    }
}

} // namespace bgmesh
