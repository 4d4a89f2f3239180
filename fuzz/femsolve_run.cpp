// Fuzz target: a whole analysis of the fuzz input as a model file: reading,
// renumbering, assembly, solution by either solver, stresses and the result
// files, on a quiet console. The input's length picks the solver and the
// renumbering; models of more than 300 nodes are only read, so that every
// run stays short.
#include "common.hpp"

#include "common/error.hpp"
#include "femsolve/run.hpp"
#include "model/read.hpp"

#include <string>

namespace {

// The node count of the model file's head; 0 when the head is refused.
int nodes(const std::string& project) {
    try {
        model::ModelFile file(project);
        model::Model m;
        model::read_head(file.in, m);
        return m.nn;
    } catch (const common::Error&) {
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!fuzzing::null_console()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string project = fuzzing::work_dir() + "/fuzz1";
    fuzzing::write_file(project + ".dat", data, size);
    if (nodes(project) > 300) {
        model::Model m;
        try {
            model::rinput(m, project);
        } catch (const common::Error&) {
        }
        return 0;
    }
    const std::string gauss = std::to_string(size % 2), renumber = std::to_string(size / 2 % 2);
    const char* argv[] = {"femsolve", project.c_str(), gauss.c_str(), renumber.c_str()};
    femsolve::run(4, argv, fuzzing::no_answers(), fuzzing::null_console());
    return 0;
}
