// Fuzz target: the error estimator's answers. The input is split at its first
// NUL: before it the console (project name, then hmin; the name read is
// replaced by the fixture's, so that no file outside the fuzzing directory is
// touched), after it the second command-line argument, hmin. Both forms run
// whole, their console on /dev/null.
#include "common.hpp"

#include "adapt/run.hpp"
#include "model/read.hpp"

#include <algorithm>

namespace {

std::FILE* no_answers = nullptr; // /dev/null: nothing to answer
std::FILE* console = nullptr;    // /dev/null: the runs' console lines

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* extension : {".dat", ".str"}) {
        const std::string from = std::string(PLANEFEM_TEST_DATA "/adapt/three/plate") + extension;
        const std::string text = fuzzing::read_file(from);
        fuzzing::write_file(fuzzing::work_dir() + "/plate" + extension, text.data(), text.size());
    }
    no_answers = std::fopen("/dev/null", "r");
    console = std::fopen("/dev/null", "w");
    if (!no_answers || !console) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* nul = std::find(data, data + size, 0);
    std::size_t console_size = static_cast<std::size_t>(nul - data);
    std::string argument(reinterpret_cast<const char*>(nul),
                         static_cast<std::size_t>(data + size - nul));
    if (!argument.empty()) argument.erase(0, 1);
    argument = argument.c_str(); // an argument ends at its first NUL

    const std::string project = fuzzing::work_dir() + "/plate";
    const char* argv[] = {"adapt", project.c_str(), argument.c_str()};
    adapt::run(3, argv, no_answers, console);

    // The console form: the project line is read and consumed, then hmin.
    std::FILE* in = fuzzing::open_input(data, console_size);
    if (!in) return 0;
    model::ask_project(in, console);
    std::string rest;
    for (int c; (c = std::getc(in)) != EOF;) rest.push_back(static_cast<char>(c));
    std::fclose(in);
    std::string answers = project + "\n" + rest;
    std::FILE* f = fmemopen(answers.data(), answers.size(), "r");
    if (!f) return 0;
    adapt::run(1, argv, f, console);
    std::fclose(f);
    return 0;
}
