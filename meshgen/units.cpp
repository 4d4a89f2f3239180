// Meshing a small model in larger units, and back.
#include "units.hpp"

#include "model/write.hpp"

#include <algorithm>

namespace meshgen {

double background_extent(const Mesh& m) {
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int n = 1; n <= m.nn; ++n)
        for (int k = 0; k < 2; ++k) {
            double v = m.cord[3 * (n - 1) + k];
            // The first node sets the box, so a model far from the origin is not stretched to
            // (0,0): x from 100 to 104 and y from 50 to 52 give 4. Without nodes the result is 0.
            lo[k] = n == 1 ? v : std::min(lo[k], v);
            hi[k] = n == 1 ? v : std::max(hi[k], v);
        }
    return std::max(hi[0] - lo[0], hi[1] - lo[1]);
}

// Must run while cord still holds the background. Tractions and pressures are left as they are.
void to_mesh_units(Mesh& m) {
    m.unit = model::extent_unit(background_extent(m));
    if (m.unit == 1) return;
    const double u = m.unit;
    for (int n = 0; n < m.nn; ++n)
        for (int k = 0; k < 3; ++k) m.cord[3 * n + k] *= u;
    for (double& h : m.hhi) h *= u;
    auto scale = [u](Point& p) { p = {p.x * u, p.y * u}; };
    for (Arc& a : m.bnd.arcs) {
        scale(a.c);
        a.r *= u;
    }
    for (EdgeLoad& l : m.bnd.loads) {
        scale(l.a);
        scale(l.b);
        scale(l.circle.c);
        l.circle.r *= u;
    }
    m.bnd.tol *= u;
}

// m.unit keeps its value, so a second call would divide again.
void to_model_units(Mesh& m) {
    if (m.unit == 1) return;
    for (int n = 0; n < m.nn; ++n)
        for (int k = 0; k < 3; ++k) m.cord[3 * n + k] /= m.unit;
}

} // namespace meshgen
