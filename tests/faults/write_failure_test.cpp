// Output that cannot be written: every file of every program on a full disk
// (/dev/full), in a place that cannot be created, and a console that takes
// nothing; each ends the run with status 1, never 0. Memory that the machine
// does not have is refused before it is asked for.
#include "fault_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace faults_test;

namespace {

struct Output {
    const char* program;
    std::vector<std::string> args;
    const char* file; // the output that fails
    std::vector<File> (*files)();
    const char* answers = nullptr; // fixture of the console answers, if any
};

std::ostream& operator<<(std::ostream& os, const Output& o) {
    return os << o.file;
}

const std::vector<Output> outputs = {
    {"femsolve", {"one", "1", "0"}, "one.fem", femsolve_files},
    {"femsolve", {"one", "1", "0"}, "one.str", femsolve_files},
    {"femsolve", {"one", "1", "1"}, "on_.dat", femsolve_files},
    {"adapt", {"plate", "0.5"}, "plate.adp", adapt_files},
    {"adapt", {"plate", "0.5"}, "plate.err", adapt_files},
    {"adapt", {"plate", "0.5"}, "plate.me", adapt_files},
    {"adapt", {"plate", "0.5"}, "plate.gst", adapt_files},
    {"meshgen", {"plate", "1", "1"}, "plateo.dat", meshgen_files},
    {"meshgen", {"plate", "1", "1"}, "plate.inf", meshgen_files},
    {"psplot", {}, "plotout.dat", psplot_files, "psplot/grey/answers.txt"},
    {"psplot", {}, "pltf1.plt", psplot_files, "psplot/grey/answers.txt"},
};

std::string answers_of(const Output& o) {
    return o.answers ? read_file(data_dir(o.answers)) : "";
}

// psplot begins each console line with a blank.
std::string expected(const Output& o, const char* what) {
    std::string line = std::string(what) + " " + o.file;
    return std::string(o.program) == "psplot" ? " " + line : line;
}

class OutputFails : public testing::TestWithParam<Output> {};

TEST_P(OutputFails, OnAFullDiskWithCannotWrite) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const Output& o = GetParam();
    TempDir tmp;
    put_files(tmp, o.files());
    fs::create_symlink("/dev/full", tmp / o.file);
    RunResult r = run_program(tmp.path, o.program, o.args, answers_of(o));
    EXPECT_EQ(r.status, 1) << r;
    EXPECT_EQ(last_line(r.out), expected(o, "cannot write")) << r.out;
}

// A directory in the place of the file: it cannot be created, even by a
// user whom permissions do not stop.
TEST_P(OutputFails, WhereItCannotBeCreatedWithCannotOpen) {
    const Output& o = GetParam();
    TempDir tmp;
    put_files(tmp, o.files());
    fs::create_directory(tmp / o.file);
    RunResult r = run_program(tmp.path, o.program, o.args, answers_of(o));
    EXPECT_EQ(r.status, 1) << r;
    std::string line = last_line(r.out);
    // meshgen's size-file message keeps its trailing blank; none of these is that one.
    EXPECT_EQ(line, expected(o, "cannot open")) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Faults, OutputFails, testing::ValuesIn(outputs), [](const auto& info) {
    std::string n = info.param.file;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});

// A read-only working directory: nothing can be created in it.
TEST(WriteFailure, ReadOnlyDirectoryEndsEveryProgramWithCannotOpen) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop this user";
    for (const Output& o : {outputs[0], outputs[3], outputs[7], outputs[9]}) {
        TempDir tmp;
        put_files(tmp, o.files());
        fs::permissions(tmp.path, fs::perms::owner_read | fs::perms::owner_exec);
        RunResult r = run_program(tmp.path, o.program, o.args);
        fs::permissions(tmp.path, fs::perms::owner_all);
        EXPECT_EQ(r.status, 1) << o.program << ": " << r;
        EXPECT_NE(last_line(r.out).find("cannot open"), std::string::npos) << r.out;
    }
}

// Progress lines that cannot be written to the console fail the run.
TEST(WriteFailure, AConsoleThatTakesNothingEndsTheRunWithStatus1) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const Output& o : {outputs[0], outputs[3], outputs[7], outputs[9]}) {
        TempDir tmp;
        put_files(tmp, o.files());
        Command c{{program_path(o.program).string()}, tmp.path, answers_of(o)};
        c.argv.insert(c.argv.end(), o.args.begin(), o.args.end());
        c.stdout_file = "/dev/full";
        c.merge_stderr = true;
        RunResult r = run(c);
        EXPECT_EQ(r.status, 1) << o.program << ": " << r;
    }
}

// A model whose band would need far more memory than any test machine has:
// element 1 joins node 1 to node 70000, so the semi-band is 140000 wide on
// 140000 equations.
TEST(Memory, ABandBeyondTheMachineIsRefusedNamingTheMemoryNeeded) {
    long long memory = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    if (memory > 100'000'000'000LL) GTEST_SKIP() << "this machine could hold the band";
    TempDir tmp;
    // A strip of 34 999 squares, node 2k - 1 at (k - 1, 0) and 2k at (k - 1, 1),
    // held at its left end, and one more element from node 1 to the last
    // node, which makes the band as wide as the model.
    const int nn = 70000, squares = nn / 2 - 1;
    std::string dat = "band too wide\n0.0 0.0\n" + std::to_string(nn) + " " +
                      std::to_string(2 * squares + 1) + " 2 1 0 2 0 0 0 0 0\n0\n";
    for (int n = 1; n <= nn; ++n)
        dat += std::to_string(n) + " " + std::to_string((n - 1) / 2) + " " +
               std::to_string((n - 1) % 2) + " 0\n";
    for (int k = 1; k <= squares; ++k) {
        auto element = [&](int a, int b, int c) {
            dat += "0 " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                   " 1\n";
        };
        element(2 * k - 1, 2 * k + 1, 2 * k + 2);
        element(2 * k - 1, 2 * k + 2, 2 * k);
    }
    dat += "0 1 " + std::to_string(nn) + " 2 1\n1 1 0.3 1000 1 0 0\n1 1 1 0\n2 1 0 0\n";
    write_file(tmp / "band.dat", dat);
    RunResult r = run_program(tmp.path, "femsolve", {"band", "1", "0"});
    EXPECT_EQ(r.status, 1) << r;
    EXPECT_EQ(last_line(r.out).rfind(" out of core for ok: 19600000000 entries need 156.8 GB, "
                                     "this machine has ",
                                     0),
              0u)
        << r.out;
}

} // namespace
