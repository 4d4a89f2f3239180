// Running the real programs in a scratch directory, and reading their files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace adapt_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A fresh directory, removed with everything in it at the end of the test.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "adapt_test_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path operator/(const std::string& name) const { return path / name; }
    // Copies every file of a fixture folder in.
    void copy_from(const fs::path& folder) const {
        for (const auto& f : fs::directory_iterator(folder))
            if (f.is_regular_file()) fs::copy_file(f.path(), path / f.path().filename());
    }
};

struct Outcome {
    int status = -1;
    std::string out; // standard output
};

// Runs `program args` in dir with `answers` on standard input.
inline Outcome run_program(const ScratchDir& dir, const std::string& program,
                           const std::string& args, const std::string& answers = "") {
    write_file(dir / ".answers", answers);
    std::string cmd = "cd '" + dir.path.string() + "' && '" + std::string(PLANEFEM_BIN_DIR) + "/" +
                      program + "' " + args + " < .answers > .stdout 2> .stderr";
    int rc = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(dir / ".stdout");
    return r;
}

inline bool have_program(const std::string& program) {
    return fs::exists(fs::path(PLANEFEM_BIN_DIR) / program);
}

} // namespace adapt_test
