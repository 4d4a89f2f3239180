// Test support: a temporary working directory, whole files read and written,
// texts split into lines and words, the fixtures' folders, and the clock
// lines of the programs' output masked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary folder, removed with
// everything in it at the end.
struct TempDir {
    fs::path path;
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path operator/(const std::string& name) const { return path / name; }
};

// The whole file; empty when it cannot be read.
std::string read_file(const fs::path& p);
// Replaces the file by `text`.
void write_file(const fs::path& p, const std::string& text);

// Copies the regular files of `from` into `to`, replacing files of the same
// name; with a `prefix`, only those whose names start with it.
void copy_files(const fs::path& from, const fs::path& to, const std::string& prefix = "");

// The lines of a text without their line ends; a last line without one counts.
std::vector<std::string> lines_of(const std::string& text);
// The last line of a text, without its line end.
std::string last_line(const std::string& text);
// The blank-separated words of a text (a command line kept in a fixture).
std::vector<std::string> words(const std::string& text);

// tests/data/<sub>, the root of the fixtures.
fs::path data_dir(const std::string& sub);

// Replaces the figures of the lines that depend on the clock: femsolve's
// "Time for analysis = <m> min or <s> sec" and meshgen's "Time taken for
// mesh generation = <m> min".
std::string mask_time(const std::string& text);

} // namespace testing_support
