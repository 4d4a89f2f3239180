// The analysis sequence: arrays, loads, assembly, restraints, solution,
// stresses.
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
// own while the arrays are allocated and the stiffness assembled (by the
// caller's thread when no thread is to be had).
struct Ordering {
    std::vector<long long> order; // node_order's
    std::exception_ptr failed;    // its failure, the run's once it is waited for
    std::jthread worker;
};

void start(Ordering& o, const model::Model& m) {
    try {
        o.worker = std::jthread([&o, &m] {
            try {
                node_order(m, o.order);
            } catch (...) {
                o.failed = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        node_order(m, o.order);
    }
}

const std::vector<long long>& finished(Ordering& o) {
    if (o.worker.joinable()) o.worker.join();
    if (o.failed) std::rethrow_exception(o.failed);
    return o.order;
}

void elem(Fem& fem) {
    Ordering ordering;
    if (solver_form(fem.gauss) == Form::sparse) start(ordering, fem.model);
    allocate_analysis(fem);
    std::fprintf(fem.out, "\n F E analysis started with node = %d and elements = %d\n",
                 fem.model.nn, fem.model.ne);
    assemble(fem);
    std::fprintf(fem.out, "\n \n Solving stiffness matrix \n \n \n");
    if (fem.k.form == Form::band)
        gauss_el(fem.k, fem.f, fem.old_node);
    else if (fem.k.form == Form::sparse)
        cholesky(fem.k, fem.f, fem.old_node, finished(ordering));
    else
        fem.iter = jcclib(fem.k, fem.f, fem.out);
    check_displacements(fem);
    calc_stress(fem);
}

} // namespace femsolve
