// Fuzz target: the mesh generator's answers. The input is split at its first
// NUL: before it the console (project name, refine, post-process), after it
// the three command-line arguments, split at further NULs. The whole run goes
// on in the working directory, which holds the patch fixture as project
// "plate"; an input with a "/" is skipped, so that no project name reaches
// a file outside it.
#include "common.hpp"

#include "meshgen/run.hpp"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = fuzzing::work_dir();
    for (const char* ext : {".dat", ".men"}) {
        std::string text =
            fuzzing::read_file(std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate" + ext);
        fuzzing::write_file(dir + "/plate" + ext, text.data(), text.size());
    }
    if (chdir(dir.c_str()) != 0 || !fuzzing::null_console()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::find(data, data + size, '/') != data + size) return 0;
    const std::uint8_t* nul = std::find(data, data + size, 0);
    std::vector<std::string> arguments(1);
    for (const std::uint8_t* p = nul + (nul < data + size ? 1 : 0); p < data + size; ++p) {
        if (*p == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(*p));
    }
    std::vector<const char*> argv = {"meshgen"};
    if (nul < data + size)
        for (const std::string& a : arguments) argv.push_back(a.c_str());

    std::FILE* console = fuzzing::open_input(data, static_cast<std::size_t>(nul - data));
    if (!console) return 0;
    meshgen::run(static_cast<int>(argv.size()), argv.data(), console, fuzzing::null_console());
    std::fclose(console);
    return 0;
}
