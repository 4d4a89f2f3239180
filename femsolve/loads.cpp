// Nodal loads into the load vector, restraints onto the stiffness.
#include "femsolve.hpp"

namespace femsolve {

// Walks the load list up to the first record beyond the last node; later
// records for a node replace earlier ones.
void aload_f(Fem& fem) {
    const model::Model& m = fem.model;
    if (m.iln <= 0) return;
    std::fprintf(fem.out, "iln = %d\n", m.iln);
    for (int k = 0; k < m.iln && k < static_cast<int>(m.ncload.size()); ++k) {
        const model::Load& l = m.ncload[k];
        if (l.node > m.nn) break;
        fem.f[2 * (l.node - 1)] = l.fx;
        fem.f[2 * (l.node - 1) + 1] = l.fy;
    }
}

// A restrained direction gets the penalty diagonal and a zero right-hand side.
void bc_ok(Fem& fem) {
    for (const model::Restraint& r : fem.model.nco) {
        const int row = 2 * (r.node - 1);
        if (r.fx > 0) {
            restrain(fem.k, row);
            fem.f[static_cast<std::size_t>(row)] = 0.0;
        }
        if (r.fy > 0) {
            restrain(fem.k, row + 1);
            fem.f[static_cast<std::size_t>(row) + 1] = 0.0;
        }
    }
}

} // namespace femsolve
