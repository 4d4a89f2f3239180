// The steps of the analysis's run after the model file has been read, with
// the steps of its main; both result files are closed afterwards, whatever
// the outcome. With answers from the command line the two questions ask nothing.
#pragma once

#include "femsolve/femsolve.hpp"
#include "model/error.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

#include <cstdio>
#include <numeric>

namespace fuzzing {

// Runs the analysis of the model in fem.model; a failure ends it quietly.
inline void analyse_read_model(femsolve::Fem& fem) {
    try {
        femsolve::ask_solver(fem);
        femsolve::openfile_fp2(fem);
        femsolve::alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
        femsolve::openfile_fp3(fem);
        femsolve::semi_band(fem);
        femsolve::ask_renumbering(fem);
        fem.old_node.resize(static_cast<std::size_t>(fem.model.nn));
        std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
        if (fem.renumber != 0) femsolve::setup(fem);
        femsolve::semi_band(fem);
        femsolve::allocate_analysis(fem);
        femsolve::elem(fem);
        femsolve::write_timing(fem);
        model::routput(fem.model, model::renumbered_name(fem.project));
        femsolve::close_results(fem);
    } catch (const model::Error&) {
    }
    if (fem.fp2) std::fclose(fem.fp2);
    if (fem.fp3) std::fclose(fem.fp3);
    fem.fp2 = fem.fp3 = nullptr;
}

} // namespace fuzzing
