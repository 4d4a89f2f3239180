// Fuzz target: the mesh generator's answers. The input is split at its first
// NUL: before it the console (project name, refine, post-process), after it
// the three command-line arguments, split at further NULs. Only the
// dialogue runs: the project name read is never used to open a file.
#include "common.hpp"

#include "meshgen/driver.hpp"
#include "model/error.hpp"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* nul = std::find(data, data + size, 0);
    std::vector<std::string> arguments(1);
    for (const std::uint8_t* p = nul + (nul < data + size ? 1 : 0); p < data + size; ++p) {
        if (*p == 0) arguments.emplace_back();
        else arguments.back().push_back(static_cast<char>(*p));
    }
    std::vector<char*> argv = {const_cast<char*>("meshgen")};
    if (nul < data + size)
        for (std::string& a : arguments) argv.push_back(a.data());

    std::FILE* console = fuzzing::open_input(data, static_cast<std::size_t>(nul - data));
    if (!console) return 0;
    try {
        meshgen::Run run = meshgen::start(static_cast<int>(argv.size()), argv.data(), console);
        meshgen::ask_answers(run, console);
    } catch (const model::Error&) {
    }
    std::fclose(console);
    return 0;
}
