// Test support: running a program of the suite, a script or a tool as a
// child process, without a shell: in a given directory, with given standard
// input, its output captured, ended at a timeout so that a hanging program
// fails its test instead of holding up the run.
#pragma once

#include "support/files.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// Longer than any run of the suite takes on a slow machine under the
// sanitizers; only a program that hangs reaches it.
constexpr int default_timeout_seconds = 600;

struct Command {
    std::vector<std::string> argv; // argv[0]: a path, or a name looked up on PATH
    fs::path dir;                  // working directory
    std::string input;             // standard input, then its end
    bool merge_stderr = false;     // standard error where standard output goes, as 2>&1
    fs::path stdout_file;          // when set, standard output goes to this file, not to `out`
    int timeout_seconds = default_timeout_seconds;

    explicit Command(std::vector<std::string> words, fs::path in_dir = ".", std::string text = "")
        : argv(std::move(words)), dir(std::move(in_dir)), input(std::move(text)) {}
};

struct RunResult {
    int status = -1;        // exit status; -1 when the process did not exit by itself
    int signal = 0;         // the signal that ended it, 0 when it exited
    bool timed_out = false; // killed, with its process group, at the timeout
    std::string out;        // standard output (and standard error when merged)
    std::string err;        // standard error when not merged
};

// How the run ended, then what it wrote: for failure messages.
std::ostream& operator<<(std::ostream& os, const RunResult& r);

// Runs the command to its end, or to its timeout (a test failure). A command
// that cannot be started is a test failure too, with status -1.
RunResult run(const Command& c);

// Runs <build>/bin/<program> with `args` in `dir`, feeding `input`; its
// console (standard output and standard error) in `out`.
RunResult run_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const std::string& input = "");

// <build>/bin/<program>, and whether it is built.
fs::path program_path(const std::string& program);
bool have_program(const std::string& program);

// Whether `name` is an executable on PATH (gs, xmllint).
bool have_command(const std::string& name);

} // namespace testing_support
