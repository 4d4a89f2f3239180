// Fuzz target: a whole analysis of the fuzz input as a model file: reading,
// renumbering, assembly, solution by either solver, stresses and the result
// files. The input's length picks the solver and the renumbering; models of
// more than 300 nodes are only read, so that every run stays short.
#include "common.hpp"

#include "femsolve_steps.hpp"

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
    } catch (const model::Error&) {
        return 0;
    }
    if (fem.model.nn > 300) return 0;
    fuzzing::analyse_read_model(fem);
    return 0;
}
