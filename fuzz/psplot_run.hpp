// A whole plotter run in the fuzzing directory (it reads and writes fixed
// file names there), through the program's run with a quiet console.
#pragma once

#include "common.hpp"

#include "psplot/run.hpp"

#include <unistd.h>

namespace fuzzing {

constexpr const char* plot_cases[] = {"mesh", "grey", "colour", "domain", "stress"};
constexpr int plot_case_count = 5;

// Makes the fuzzing directory the working directory (once).
inline void enter_work_dir() {
    static const bool entered = chdir(work_dir().c_str()) == 0;
    if (!entered) std::abort();
}

// The text of fixture file tests/data/psplot/<case>/<file>, empty when absent.
inline std::string plot_fixture(const char* plot_case, const char* file) {
    std::string path = std::string(PLANEFEM_TEST_DATA) + "/psplot/" + plot_case + "/" + file;
    if (access(path.c_str(), R_OK) != 0) return {};
    return read_file(path);
}

// Writes `text` as the plotter file `name` of the working directory.
inline void put_plot_file(const char* name, const std::string& text) {
    write_file(name, text.data(), text.size());
}

// Runs the plotter on the files of the working directory with console answers `answers`.
inline void run_psplot(const std::string& answers) {
    std::FILE* in =
        open_input(reinterpret_cast<const std::uint8_t*>(answers.data()), answers.size());
    if (!in) return;
    const char* const argv[] = {"psplot", nullptr};
    psplot::run(1, argv, in, null_console());
    std::fclose(in);
}

// Writes every file of one fixture case; `fuzzed` is left to the caller.
inline void put_plot_case(const char* plot_case, const char* fuzzed) {
    for (const char* file : {"input.dat", "error.dat", "stress.dat"}) {
        if (std::string(file) == fuzzed) continue;
        put_plot_file(file, plot_fixture(plot_case, file));
    }
}

} // namespace fuzzing
