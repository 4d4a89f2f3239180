// Constant-strain triangle matrices and their assembly into the stiffness.
#include "femsolve.hpp"

#include "element/triangle.hpp"

#include <algorithm>

namespace femsolve {

void zero_ok(Fem& fem) {
    std::fill(fem.s.begin(), fem.s.end(), 0.0);
    zero(fem.k);
    std::fill(fem.f.begin(), fem.f.end(), 0.0);
}

// Element e (from 0): stress matrix S = D B into s, stiffness t A B^T D B
// into est. A is the signed area, positive for counterclockwise corners.
void fst(Fem& fem, int e) {
    element::cst_matrices(fem.model, e, &fem.s[18 * static_cast<std::size_t>(e)], fem.est);
}

// Element after element; the element's equations are the x and y
// displacements of its corners in corner order.
void form_ok(Fem& fem) {
    for (int e = 0; e < fem.model.ne; ++e) {
        fst(fem, e);
        const auto c = model::corners(fem.model, e);
        const int eq[6] = {2 * (c[0] - 1),     2 * (c[0] - 1) + 1, 2 * (c[1] - 1),
                           2 * (c[1] - 1) + 1, 2 * (c[2] - 1),     2 * (c[2] - 1) + 1};
        add(fem.k, eq, fem.est);
    }
}

} // namespace femsolve
