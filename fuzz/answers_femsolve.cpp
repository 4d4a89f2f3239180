// Fuzz target: the analysis's answers. The input is split at NULs: the first
// piece is the console (project name, solver, renumbering; the name read is
// replaced by the fixture's, so that no file outside the fuzzing directory is
// touched), the next two the solver and renumbering arguments. Each form
// then analyses the one-element fixture with the answers it gave.
#include "common.hpp"

#include "femsolve_steps.hpp"

#include <vector>

namespace {

std::string project() { return fuzzing::work_dir() + "/one"; }

// Reads the fixture and analyses it with the answers in fem.
void analyse(femsolve::Fem& fem) {
    try {
        model::rinput(fem.model, fem.project);
    } catch (const model::Error&) {
        return;
    }
    fuzzing::analyse_read_model(fem);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    std::string dat = fuzzing::read_file(std::string(PLANEFEM_TEST_DATA) + "/femsolve/worked/one.dat");
    fuzzing::write_file(project() + ".dat", dat.data(), dat.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0 && pieces.size() < 3) pieces.emplace_back();
        else pieces.back().push_back(static_cast<char>(data[k]));
    }
    pieces.resize(3);

    std::string name = project();
    std::vector<char*> argv = {const_cast<char*>("femsolve"), name.data(), pieces[1].data(),
                               pieces[2].data()};
    femsolve::Fem by_arguments;
    femsolve::take_arguments(by_arguments, 4, argv.data());
    analyse(by_arguments);

    // The console form reads standard input.
    std::string console = fuzzing::work_dir() + "/console.txt";
    fuzzing::write_file(console, pieces[0].data(), pieces[0].size());
    if (!std::freopen(console.c_str(), "r", stdin)) std::abort();
    femsolve::Fem by_console;
    femsolve::take_arguments(by_console, 1, argv.data());
    model::ask_project(stdin);
    by_console.project = name;
    analyse(by_console);
    return 0;
}
