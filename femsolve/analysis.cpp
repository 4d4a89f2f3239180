// The analysis sequence: loads, assembly, restraints, solution, results.
#include "femsolve.hpp"

namespace femsolve {

void allocate_analysis(Fem& fem) {
    fem.nn2 = 2 * fem.model.nn;
    alloc_array(fem.ok, static_cast<long long>(fem.nn2) * fem.nsb, "ok");
    alloc_array(fem.f, fem.nn2, "f");
    alloc_array(fem.s, 18LL * fem.model.ne, "s");
    if (fem.ste.empty()) alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
}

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
