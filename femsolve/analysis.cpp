// The analysis sequence: loads, assembly, restraints, solution, results.
#include "femsolve.hpp"

namespace femsolve {

void elem(Fem& fem) {
    std::printf("\n F E analysis started with node = %d and elements = %d\n", fem.model.nn,
                fem.model.ne);
    zero_ok(fem);
    aload_f(fem);
    std::printf("\n \n Assembling stiffness matrix \n");
    form_ok(fem);
    std::printf("applying boundary conditions\n");
    bc_ok(fem);
    std::printf("\n \n Solving stiffness matrix \n \n \n");
    if (fem.gauss != 0)
        gauss_el(fem);
    else
        jcclib(fem);
    fpr_defl(fem);
    calc_stress(fem);
}

} // namespace femsolve
