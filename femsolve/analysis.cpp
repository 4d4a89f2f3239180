// The analysis sequence: loads, assembly, restraints, solution, stresses.
#include "femsolve.hpp"

#include <exception>
#include <system_error>
#include <thread>

namespace femsolve {

// The form of K that the solver answer's solver takes.
Form solver_form(int gauss) {
    if (gauss == 0) return Form::csr;
    return gauss == sparse_answer ? Form::sparse : Form::band;
}

// Gaussian elimination factors the band; conjugate gradients and the sparse
// factorisation take the rows.
void allocate_analysis(Fem& fem) {
    fem.nn2 = 2 * fem.model.nn;
    shape(fem.k, solver_form(fem.gauss), fem.model);
    alloc_array(fem.f, fem.nn2, "f");
    alloc_array(fem.s, 18LL * fem.model.ne, "s");
    if (fem.ste.empty()) alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
    alloc_array(fem.principal, 3LL * fem.model.ne, "principal");
}

// The arrays as allocate_analysis leaves them: zero, so that the band is
// touched once before the elimination, by the assembly itself.
void assemble(Fem& fem) {
    aload_f(fem);
    std::fprintf(fem.out, "\n \n Assembling stiffness matrix \n");
    form_ok(fem);
    std::fprintf(fem.out, "applying boundary conditions\n");
    bc_ok(fem);
    finish(fem.k);
}

// The sparse factor's node order, found from the elements on a thread of its
// own while the stiffness is assembled (here, without a thread); its failure
// is the run's once the assembly is done.
void assemble_and_order(Fem& fem, std::vector<long long>& order) {
    std::exception_ptr failed;
    std::jthread ordering;
    try {
        ordering = std::jthread([&] {
            try {
                node_order(fem.model, order);
            } catch (...) {
                failed = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        node_order(fem.model, order);
    }
    assemble(fem);
    if (ordering.joinable()) ordering.join();
    if (failed) std::rethrow_exception(failed);
}

void elem(Fem& fem) {
    std::fprintf(fem.out, "\n F E analysis started with node = %d and elements = %d\n",
                 fem.model.nn, fem.model.ne);
    std::vector<long long> order; // the sparse factor's node order
    if (fem.k.form == Form::sparse)
        assemble_and_order(fem, order);
    else
        assemble(fem);
    std::fprintf(fem.out, "\n \n Solving stiffness matrix \n \n \n");
    if (fem.k.form == Form::band)
        gauss_el(fem.k, fem.f, fem.old_node);
    else if (fem.k.form == Form::sparse)
        cholesky(fem.k, fem.f, fem.old_node, order);
    else
        fem.iter = jcclib(fem.k, fem.f, fem.out);
    check_displacements(fem);
    calc_stress(fem);
}

} // namespace femsolve
