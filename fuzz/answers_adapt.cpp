// Fuzz target: the error estimator's answers. The input is split at its first
// NUL: before it the console (project name, then hmin; the name read is
// replaced by the fixture's, so that no file outside the fuzzing directory is
// touched), after it the second command-line argument, hmin.
#include "adapt_run.hpp"

#include "model/read.hpp"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    fuzzing::copy_adapt_fixture(".dat");
    fuzzing::copy_adapt_fixture(".str");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* nul = std::find(data, data + size, 0);
    std::size_t console_size = static_cast<std::size_t>(nul - data);
    std::string argument(reinterpret_cast<const char*>(nul), static_cast<std::size_t>(data + size - nul));
    if (!argument.empty()) argument.erase(0, 1);
    argument = argument.c_str(); // an argument ends at its first NUL

    std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::run_adapt({"adapt", project.c_str(), argument.c_str()}, nullptr);

    // The console form: the project line is read and consumed, then hmin.
    std::FILE* console = fuzzing::open_input(data, console_size);
    if (!console) return 0;
    model::ask_project(console);
    std::string rest;
    for (int c; (c = std::getc(console)) != EOF;) rest.push_back(static_cast<char>(c));
    std::fclose(console);
    std::string answers = project + "\n" + rest;
    std::FILE* f = fuzzing::open_input(reinterpret_cast<const std::uint8_t*>(answers.data()), answers.size());
    if (!f) return 0;
    fuzzing::run_adapt({"adapt"}, f);
    std::fclose(f);
    return 0;
}
