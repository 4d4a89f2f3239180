// Fuzz target: a whole analysis of the fuzz input as a model file: reading,
// renumbering, assembly, solution by either solver, stresses and the result
// files. The input's length picks the solver and the renumbering; models of
// more than 300 nodes are only read, so that every run stays short.
#include "common.hpp"

#include "femsolve/femsolve.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

#include <numeric>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    femsolve::Fem fem;
    fem.project = fuzzing::work_dir() + "/fuzz1";
    fem.arg_def = 1;
    fem.gauss = static_cast<int>(size % 2);
    fem.renumber = static_cast<int>(size / 2 % 2);
    fuzzing::write_file(fem.project + ".dat", data, size);
    try {
        model::rinput(fem.model, fem.project);
        if (fem.model.nn > 300) return 0;
        femsolve::openfile_fp2(fem);
        femsolve::alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
        femsolve::openfile_fp3(fem);
        femsolve::semi_band(fem);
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
    return 0;
}
