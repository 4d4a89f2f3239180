// Test support for bad input and faults: a working directory filled from the
// fixtures of the other programs' tests, with single lines replaced.
#pragma once

#include "support/run_program.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace faults_test {

using namespace testing_support;

// One file of the working directory: a fixture under tests/data (`from`),
// with its line `line` (from 1) replaced by `text`, or `text` alone when
// there is no fixture.
struct File {
    std::string name;
    std::string from;
    int line = 0;
    std::string text = "";
};

inline std::string replace_line(const std::string& content, int line, const std::string& text) {
    std::istringstream in(content);
    std::string out, l;
    for (int k = 1; std::getline(in, l); ++k) out += (k == line ? text : l) + "\n";
    return out;
}

inline void put_files(const TempDir& dir, const std::vector<File>& files) {
    for (const File& f : files) {
        std::string content = f.from.empty() ? f.text : read_file(data_dir(f.from));
        if (!f.from.empty() && f.line > 0) content = replace_line(content, f.line, f.text);
        write_file(dir / f.name, content);
    }
}

// The fixtures each program runs on, and its command line on them.
inline std::vector<File> femsolve_files() {
    return {{"one.dat", "femsolve/worked/one.dat"}};
}
inline std::vector<File> adapt_files() {
    return {{"plate.dat", "adapt/three/plate.dat"}, {"plate.str", "adapt/three/plate.str"}};
}
inline std::vector<File> meshgen_files() {
    return {{"plate.dat", "meshgen/patch/plate.dat"}, {"plate.men", "meshgen/patch/plate.men"}};
}
inline std::vector<File> psplot_files() {
    return {{"input.dat", "psplot/grey/input.dat"}, {"error.dat", "psplot/grey/error.dat"}};
}

// `base` with the files of `changes` put in place of those of the same name.
inline std::vector<File> with(std::vector<File> base, const std::vector<File>& changes) {
    for (const File& c : changes) {
        bool found = false;
        for (File& b : base)
            if (b.name == c.name) {
                b = c;
                found = true;
            }
        if (!found) base.push_back(c);
    }
    return base;
}

} // namespace faults_test
