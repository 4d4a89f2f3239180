// Test support: a temporary working directory, running a program of the
// suite in it, and reading and comparing files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace testing_support {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary folder, removed at the end.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "planefem-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        if (made) path = made;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path operator/(const std::string& name) const { return path / name; }
};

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

struct RunResult {
    int status = -1;    // exit status of the program
    std::string out;    // its standard output
};

// Runs build/bin/<program> with `args` in `dir`, feeding `input` on standard input.
inline RunResult run_program(const fs::path& dir, const std::string& program, const std::string& args,
                       const std::string& input = "") {
    write_file(dir / ".stdin", input);
    std::string cmd = "cd '" + dir.string() + "' && '" + std::string(PLANEFEM_BIN_DIR) + "/" +
                      program + "' " + args + " < .stdin > .stdout 2>&1";
    int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_file(dir / ".stdout");
    fs::remove(dir / ".stdin");
    fs::remove(dir / ".stdout");
    return r;
}

// The last line of a text, without its line end.
inline std::string last_line(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    auto pos = t.rfind('\n');
    return pos == std::string::npos ? t : t.substr(pos + 1);
}

// Replaces the figures of the elapsed-time line, which depend on the clock.
inline std::string mask_time(const std::string& text) {
    static const std::regex time_line(R"(Time for analysis = [0-9.]+ min or [0-9]+ sec)");
    return std::regex_replace(text, time_line, "Time for analysis = T min or S sec");
}

inline fs::path data_dir(const std::string& sub) { return fs::path(PLANEFEM_TEST_DATA) / sub; }

} // namespace testing_support
