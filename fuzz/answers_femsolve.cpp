// Fuzz target: the analysis's answers. The input is split at NULs: the first
// piece is the console (project name, solver, renumbering; its first line,
// the name, is replaced by the fixture's, so that no file outside the
// fuzzing directory is touched), the next two the solver and renumbering
// arguments. Each form then runs the analysis of the one-element fixture
// with the answers it gave, on a quiet console.
#include "common.hpp"

#include "femsolve/run.hpp"

#include <vector>

namespace {

std::string project() {
    return fuzzing::work_dir() + "/one";
}

// A console that swallows what the run writes.
// femsolve::run with `args` after the program's name and `answers` on its
// console.
void run(std::vector<std::string> args, const std::string& answers) {
    std::vector<const char*> argv{"femsolve"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::FILE* in = std::tmpfile();
    if (!in || !fuzzing::null_console()) std::abort();
    if (!answers.empty() && std::fwrite(answers.data(), 1, answers.size(), in) != answers.size())
        std::abort();
    std::rewind(in);
    femsolve::run(static_cast<int>(argv.size()), argv.data(), in, fuzzing::null_console());
    std::fclose(in);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dat =
        fuzzing::read_file(std::string(PLANEFEM_TEST_DATA) + "/femsolve/worked/one.dat");
    fuzzing::write_file(project() + ".dat", dat.data(), dat.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0 && pieces.size() < 3)
            pieces.emplace_back();
        else
            pieces.back().push_back(static_cast<char>(data[k]));
    }
    pieces.resize(3);

    run({project(), pieces[1], pieces[2]}, "");

    // The console form: the name line replaced, the answers after it as given.
    const std::string& console = pieces[0];
    const std::size_t name_end = console.find('\n');
    const std::string answers = name_end == std::string::npos ? "" : console.substr(name_end + 1);
    run({}, project() + "\n" + answers);
    return 0;
}
