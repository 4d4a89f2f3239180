// Consistent nodal forces of the tractions and pressures of the boundary file.
#include "edge_loads.hpp"

#include "curved.hpp"
#include "geometry.hpp"
#include "outer_sides.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace meshgen {

namespace {

// A boundary edge of the generated mesh, a -> b counterclockwise about its element.
struct Edge {
    int a = 0, b = 0;
    double t = 0; // thickness of its element
};

// Keeps the corner order of the element, which the inward normal in edge_loads depends on.
std::vector<Edge> boundary_edges(const model::Model& m) {
    const std::vector<char> boundary = outer_sides(m.nod, m.ne);
    std::vector<Edge> edges;
    for (int e = 0; e < m.ne; ++e)
        for (int j = 0; j < 3; ++j) {
            const auto c = model::corners(m, e);
            int a = c[j], b = c[(j + 1) % 3];
            if (!boundary[3 * e + j]) continue;
            int mat = model::material_of(m, e);
            // A material number outside the table gives thickness 0, so the edge is still found
            // but adds no force.
            double t = mat >= 1 && mat <= static_cast<int>(m.amat.size()) ? m.amat[mat - 1].t : 0;
            edges.push_back({a, b, t});
        }
    return edges;
}

bool on_part(const EdgeLoad& l, Point p, double tol) {
    return l.on_arc ? on_circle(l.circle, p, tol) : to_segment(p, l.a, l.b) <= tol;
}

} // namespace

void edge_loads(model::Model& m, const BoundaryFile& bnd, double unit) {
    if (bnd.loads.empty()) return;
    const std::vector<Edge> edges = boundary_edges(m);
    // An ordered map gives the ascending node order of the final list, and a node's first use
    // starts it at zero.
    std::map<int, std::array<double, 3>> force;
    std::vector<char> loaded(static_cast<std::size_t>(m.nn) + 1, 0);
    for (const EdgeLoad& l : bnd.loads)
        for (const Edge& g : edges) {
            Point a = nodecord(m, g.a), b = nodecord(m, g.b);
            if (!on_part(l, a, bnd.tol) || !on_part(l, b, bnd.tol)) continue;
            // Two nodes on the circle can also be joined by an edge that is not part of the arc,
            // such as a diameter; curves turns that away.
            if (l.on_arc && !curves(l.circle, a, b, bnd.tol)) continue;
            loaded[g.a] = loaded[g.b] = 1;
            // the inward normal times the length is (-(b.y - a.y), b.x - a.x)
            // lengths in the model's units
            const double u = unit;
            // For pressure 3 on the edge (0, 0) to (2, 0) with unit 1 the force is (0, 6); with
            // thickness 0.5 each end gets 0.5 * 6 * 0.5 = 1.5, pointing into the element. An edge
            // covered by two loads gets both.
            double fx = l.pressure ? -l.p * ((b.y - a.y) / u) : l.tx * (seglen(a, b) / u);
            double fy = l.pressure ? l.p * ((b.x - a.x) / u) : l.ty * (seglen(a, b) / u);
            for (int n : {g.a, g.b}) {
                force[n][0] += 0.5 * fx * g.t;
                force[n][1] += 0.5 * fy * g.t;
            }
        }
    for (const model::Load& l : m.ncload) {
        int n = l.node;
        // Transferred loads at a loaded node are dropped whole, f3 included; elsewhere, several
        // records at one node are summed into one.
        if (n >= 1 && n <= m.nn && loaded[n]) continue;
        std::array<double, 3>& f = force[n];
        f[0] += l.fx;
        f[1] += l.fy;
        f[2] += l.f3;
    }
    m.ncload.clear();
    for (const auto& [n, f] : force) m.ncload.push_back({n, f[0], f[1], f[2]});
    // Raised only from 0, when the boundary file brings loads to a mesh whose count was empty; a
    // count already there stands.
    if (m.iln == 0 && !m.ncload.empty()) m.iln = 1;
}

} // namespace meshgen
