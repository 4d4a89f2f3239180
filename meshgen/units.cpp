// Meshing a small model in larger units, and back.
#include "units.hpp"

#include "size_mesh.hpp"

#include "model/write.hpp"

#include <algorithm>

namespace meshgen {

double background_extent(const model::Model& bg) {
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int n = 1; n <= bg.nn; ++n)
        for (int k = 0; k < 2; ++k) {
            double v = bg.cord[2 * (n - 1) + k];
            // The first node seeds the box, so the origin counts only where a node lies: x from 10
            // to 12 gives 2, not 12. Without nodes the extent is 0.
            lo[k] = n == 1 ? v : std::min(lo[k], v);
            hi[k] = n == 1 ? v : std::max(hi[k], v);
        }
    return std::max(hi[0] - lo[0], hi[1] - lo[1]);
}

void to_mesh_units(Run& run, model::Model& bg) {
    // Measured before the loop below scales cord: a plate of 0.1 gets unit 100 and is meshed 10
    // wide.
    run.unit = model::extent_unit(background_extent(bg));
    if (run.unit == 1) return;
    const double u = run.unit;
    for (int n = 0; n < bg.nn; ++n) {
        for (int k = 0; k < 2; ++k) bg.cord[2 * n + k] *= u;
        // z is either empty or indexed by node, one value each.
        if (!bg.z.empty()) bg.z[n] *= u;
    }
    for (double& h : run.hhi) h *= u;
    if (run.sizes.used) scale_size_mesh(run.sizes, u);
    auto scale = [u](Point& p) { p = {p.x * u, p.y * u}; };
    for (Arc& a : run.bnd.arcs) {
        scale(a.c);
        a.r *= u;
    }
    for (EdgeLoad& l : run.bnd.loads) {
        scale(l.a);
        scale(l.b);
        scale(l.circle.c);
        l.circle.r *= u;
    }
    run.bnd.tol *= u;
}

void to_model_units(model::Model& m, double unit) {
    if (unit == 1) return;
    for (int n = 0; n < m.nn; ++n) {
        // Dividing by 100 rounds once; multiplying by 0.01, which no double holds exactly, would
        // add a second error.
        for (int k = 0; k < 2; ++k) m.cord[2 * n + k] /= unit;
        if (!m.z.empty()) m.z[n] /= unit;
    }
}

} // namespace meshgen
