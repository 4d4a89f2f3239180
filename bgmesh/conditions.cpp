// Loads on the background nodes, and the checks of the loads.
#include "conditions.hpp"

#include "outline.hpp"
#include "sizes.hpp"

#include "common/error.hpp"

#include <cmath>

namespace bgmesh {

namespace {

// meshgen's tolerance of a point on a segment or circle (written coordinates).
constexpr double on_tolerance = 2e-5;

} // namespace

// Centres are compared by their distance and radii by their difference, both within on_tolerance,
// so two circles that each match a third need not match each other.
bool same_circle(const Piece& p, const Piece& q) {
    return std::hypot(p.c.x - q.c.x, p.c.y - q.c.y) <= on_tolerance &&
           std::fabs(p.r - q.r) <= on_tolerance;
}

void check_loads(const Geometry& g) {
    for (const NamedPoint& n : g.points) {
        if (!n.force) continue;
        for (const Piece& q : g.pieces) {
            if (!q.loaded) continue;
            double s;
            // An arc is tested by its full circle, not its span, so a force on the far side of the
            // circle from the arc is refused too. The s that piece_distance takes is not used.
            bool on =
                q.shape == Shape::line
                    ? piece_distance(q, n.p, s) <= on_tolerance
                    : std::fabs(std::hypot(n.p.x - q.c.x, n.p.y - q.c.y) - q.r) <= on_tolerance;
            if (on)
                common::fail("%s, line %d: the force at %s acts on the loaded piece %s (line %d), "
                             "whose loads meshgen computes anew on every mesh: put the force at "
                             "a point off it",
                             g.file.c_str(), n.force_line, n.name.c_str(), q.name.c_str(),
                             q.load_line);
        }
    }
    for (const Piece& p : g.pieces) {
        if (!p.loaded || p.shape != Shape::arc) continue;
        // p also meets itself here and passes, being loaded with its own pressure. Pressures are
        // compared exactly, so 5 and 5.0001 on one circle are refused.
        for (const Piece& q : g.pieces)
            if (q.shape == Shape::arc && same_circle(p, q) && (!q.loaded || q.p != p.p))
                common::fail("%s, line %d: the pressure on %s loads its whole circle, and %s "
                             "(line %d) on the same circle has %s",
                             g.file.c_str(), p.load_line, p.name.c_str(), q.name.c_str(), q.line,
                             q.loaded ? "another pressure" : "none");
    }
}

// Starts from zero loads, so a second call replaces the first result. The nodes, edges, edge_piece
// and node_point of m must be filled before; edge ends are numbered from 1, the arrays from 0.
void nodal_loads(const Geometry& g, Background& m) {
    m.fx.assign(m.nodes.size(), 0);
    m.fy.assign(m.nodes.size(), 0);
    for (std::size_t k = 0; k < m.edge_a.size(); ++k) {
        const Piece& q = g.pieces[m.edge_piece[k]];
        if (!q.loaded) continue;
        int a = m.edge_a[k], b = m.edge_b[k];
        Point pa = m.nodes[a - 1], pb = m.nodes[b - 1];
        // the inward normal times the length is (-(yb - ya), xb - xa)
        double fx = q.pressure ? -q.p * (pb.y - pa.y) : q.tx * std::hypot(pb.x - pa.x, pb.y - pa.y);
        // The normal points to the left of a to b, so edges must run with the material on their
        // left. From (0, 0) to (2, 0), pressure 3 gives fy = 6; with thickness 0.5 each end gets
        // 1.5.
        double fy = q.pressure ? q.p * (pb.x - pa.x) : q.ty * std::hypot(pb.x - pa.x, pb.y - pa.y);
        for (int n : {a, b}) {
            m.fx[n - 1] += 0.5 * fx * g.t;
            m.fy[n - 1] += 0.5 * fy * g.t;
        }
    }
    // Point forces come on top of the edge shares and are not multiplied by the thickness.
    for (std::size_t n = 0; n < m.nodes.size(); ++n)
        if (m.node_point[n] >= 0 && g.points[m.node_point[n]].force) {
            m.fx[n] += g.points[m.node_point[n]].fx;
            m.fy[n] += g.points[m.node_point[n]].fy;
        }
}

void node_sizes(const Geometry& g, Background& m) {
    m.h.clear();
    for (Point p : m.nodes) m.h.push_back(size_at(g, p));
}

} // namespace bgmesh
