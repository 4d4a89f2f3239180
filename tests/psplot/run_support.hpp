// Test support for the plotter's end-to-end tests: a working directory with
// the plate fixtures copied in, psplot run there on console answers, and
// Ghostscript run on the pages it writes.
#pragma once

#include "support/run_program.hpp"

#include <string>
#include <vector>

namespace psplot_test {

using namespace testing_support;

inline const fs::path data_root = data_dir("psplot");

// What every page file holds before a run, so that a page not drawn is seen.
inline const char* const untouched = "a page of an earlier run\n";

// A fresh working directory, removed at the end.
struct Workdir {
    TempDir tmp;
    const fs::path& dir = tmp.path;
    std::string console; // the console of the last run
    // Runs psplot with these console answers; its exit status.
    int psplot(const std::string& answers) {
        RunResult r = run_program(dir, "psplot", {}, answers);
        console = r.out;
        return r.status;
    }
    // Runs Ghostscript on a page; its exit status, its messages in `log`.
    int gs(const std::vector<std::string>& args, std::string& log) {
        Command c{{"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE"}, dir};
        c.argv.insert(c.argv.end(), args.begin(), args.end());
        c.merge_stderr = true;
        RunResult r = run(c);
        log = r.out;
        return r.status;
    }
};

// Copies a case's input files into w, with earlier contents in every page
// file; the case's console answers.
inline std::string prepare(Workdir& w, const std::string& name) {
    for (const char* f : {"input.dat", "error.dat", "stress.dat"})
        if (fs::exists(data_root / name / f)) fs::copy_file(data_root / name / f, w.dir / f);
    for (int v = 1; v <= 4; ++v)
        write_file(w.dir / ("pltf" + std::to_string(v) + ".plt"), untouched);
    return read_file(data_root / name / "answers.txt");
}

inline bool have_ghostscript() {
    return have_command("gs");
}

// "pltf<v>.plt"
inline std::string page_name(int v) {
    return "pltf" + std::to_string(v) + ".plt";
}

} // namespace psplot_test
