// Bad input of every kind, for every reader of every program: each is
// answered with one line and status 1 (or, where the input is merely
// unusual, with a correct run), never with a crash, a hang or a success.
#include "fault_support.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace faults_test;

namespace {

struct BadInput {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    std::vector<File> files;
    const char* message; // the last console line, exactly
    int status = 1;
    const char* answers = nullptr; // fixture of the console answers, if any
};

std::ostream& operator<<(std::ostream& os, const BadInput& c) {
    return os << c.name;
}

// Line numbers of the fixtures: one.dat (femsolve/worked) has the counts on
// line 3, node 2 on line 6, the element on 8, the material on 9 and the
// first load on 12; plate.dat of adapt/three has its counts on line 3.
std::vector<BadInput> cases() {
    const std::string femsolve_dat = "femsolve/worked/one.dat";
    auto fem = [&](int line, const char* text) {
        return with(femsolve_files(), {{"one.dat", femsolve_dat, line, text}});
    };
    auto str = [](int line, const char* text) {
        return with(adapt_files(), {{"plate.str", "adapt/three/plate.str", line, text}});
    };
    auto men = [](int line, const char* text) {
        return with(meshgen_files(), {{"plate.men", "meshgen/patch/plate.men", line, text}});
    };
    const File beyond{"counts.dat", "femsolve/fuzz/counts_beyond_file.dat"};
    return {
        // Counts and numbers far beyond what the file holds or an int can carry.
        {"count_beyond_file_femsolve",
         "femsolve",
         {"counts", "1", "0"},
         {beyond},
         "counts.dat, line 4: the counts (nn 999999999, ne 1, nl 0, nq 0, nm 1, nb 0, nstr 0) call "
         "for 1000000001 records, but only 8 characters follow"},
        {"count_beyond_file_adapt",
         "adapt",
         {"counts", "0.5"},
         {beyond},
         "counts.dat, line 4: the counts (nn 999999999, ne 1, nl 0, nq 0, nm 1, nb 0, nstr 0) call "
         "for 1000000001 records, but only 8 characters follow"},
        {"count_beyond_file_meshgen",
         "meshgen",
         {"counts", "1", "1"},
         {beyond},
         "counts.dat, line 4: the counts (nn 999999999, ne 1, nl 0, nq 0, nm 1, nb 0, nstr 0) call "
         "for 1000000001 records, but only 8 characters follow"},
        {"node_two_billion",
         "femsolve",
         {"one", "1", "0"},
         fem(8, "1 1 2 2000000000 1"),
         "one.dat, line 8: element record 1: corner node 2000000000 is outside 1..3"},
        {"number_beyond_int",
         "femsolve",
         {"one", "1", "0"},
         fem(8, "1 1 2 3000000000 1"),
         "one.dat, line 8: element record 1: \"3000000000\" is out of range"},
        // Values that are not finite numbers, in every input.
        {"infinite_load",
         "femsolve",
         {"one", "1", "0"},
         fem(12, "2 inf 0.0 0.0"),
         "one.dat, line 12: load record 1: \"inf\" is not a number"},
        {"nan_coordinate_adapt",
         "adapt",
         {"plate", "0.5"},
         with(adapt_files(), {{"plate.dat", "adapt/three/plate.dat", 6, "    2 nan 0 0"}}),
         "plate.dat, line 6: node record 2: \"nan\" is not a number"},
        {"nan_stress",
         "adapt",
         {"plate", "0.5"},
         str(2, "nan 0 0 0 0"),
         "plate.str, line 2: stress record 2: \"nan\" is not a number"},
        {"infinite_stress",
         "adapt",
         {"plate", "0.5"},
         str(3, "1 2 -inf 0 0"),
         "plate.str, line 3: stress record 3: \"-inf\" is not a number"},
        {"nan_nodal_size",
         "meshgen",
         {"plate", "1", "1"},
         men(3, "3 nan"),
         "plate.men, line 3: the size of node 3: \"nan\" is not a number"},
        {"infinite_element_size",
         "meshgen",
         {"plate", "1", "1"},
         {{"plate.dat", "meshgen/patch_me/plate.dat"},
          {"plate.me", "meshgen/patch_me/plate.me", 2, "    2      inf"}},
         "plate.me, line 2: the size of element 2: \"inf\" is not a number"},
        {"nan_hmin",
         "adapt",
         {"plate", "nan"},
         adapt_files(),
         "hmin must be a number greater than 0, not \"nan\""},
        {"infinite_hmin",
         "adapt",
         {"plate", "inf"},
         adapt_files(),
         "hmin must be a number greater than 0, not \"inf\""},
        // Finite values too large for the arithmetic of the analysis.
        {"coordinates_overflow",
         "femsolve",
         {"one", "1", "0"},
         fem(6, "2 1e300 0.0 0.0"),
         "one.dat, line 8: element 1 (nodes 1 2 3): its sides are too long for the arithmetic "
         "(their squares overflow)"},
        {"stiffness_overflow",
         "femsolve",
         {"one", "0", "0"},
         fem(9, "1 1 0.0 1e300 1e300 0.0 0.0"),
         "one.dat, line 9: material 1 (used by element 1): E t / (1 - nu^2) must stay below "
         "1e300, or the stiffness overflows"},
        {"displacements_overflow",
         "femsolve",
         {"one", "1", "0"},
         fem(12, "2 1e308 0.0 0.0"),
         "the displacement of node 1 is not a finite number: the model's coordinates, moduli, "
         "thicknesses or loads overflow the arithmetic"},
        {"conjugate_gradients_overflow",
         "femsolve",
         {"one", "0", "0"},
         fem(12, "2 1e200 0.0 0.0"),
         "the loads give no displacement at all: the solution broke down (loads too large for "
         "the arithmetic against the stiffness, or no stiffness along them)"},
        {"stress_energy_overflow",
         "adapt",
         {"plate", "0.5"},
         str(1, "1e200 1e200 1e200 0 0"),
         "plate.str: the energy of the stresses is not a finite number (||e||g**2 = inf, "
         "||u||g**2 = inf): the stresses are too large for the arithmetic"},
        {"new_size_overflow",
         "adapt",
         {"plate", "1e308"},
         adapt_files(),
         "element 1: the new size inf (hmin 1e+308 times 1.4) is not a finite size > 0"},
        {"new_size_too_small",
         "adapt",
         {"plate", "1e-7"},
         adapt_files(),
         "element 1: the new size 1.4e-07 is below 5e-07, the smallest that plate.me can hold"},
        // Sizes far too small or far too large for the background mesh.
        {"tiny_sizes",
         "meshgen",
         {"plate", "1", "1"},
         with(meshgen_files(), {{"plate.men", "", 0,
                                 "1 1e-9\n2 1e-9\n3 1e-9\n4 1e-9\n5 1e-9\n6 1e-9\n7 1e-9\n"
                                 "8 1e-9\n9 1e-9\n"}}),
         " out of core for the generated mesh: the sizes ask for some 9.24e+18 triangles, which "
         "need 5.91e+11 GB of memory"},
        {"huge_sizes",
         "meshgen",
         {"plate", "1", "1"},
         with(meshgen_files(), {{"plate.men", "", 0,
                                 "1 1e300\n2 1e300\n3 1e300\n4 1e300\n5 1e300\n6 1e300\n"
                                 "7 1e300\n8 1e300\n9 1e300\n"}}),
         "*** Neural net training data saved in plate.inf ***",
         0},
        // Console answers beyond the range of int are read as the largest
        // int of their sign, which is not the 1 of a yes: no refinement.
        {"answers_beyond_int",
         "meshgen",
         {},
         meshgen_files(),
         "*** File plateo.dat with 9 nodes & 8 elements has been generated ***",
         0,
         "faults/answers_beyond_int.txt"},
        // Empty and garbled files.
        {"empty_model",
         "femsolve",
         {"one", "1", "0"},
         {{"one.dat", "", 0, ""}},
         "one.dat: the file ends after line 0, before the title line"},
        {"garbled_model",
         "adapt",
         {"plate", "0.5"},
         with(adapt_files(), {{"plate.dat", "", 0, "\x01\xff\xfe title\n\x7f\x80 0.0\n"}}),
         "plate.dat, line 2: the time-step line: \"\x7f\x80\" is not a number"},
        // The plotter's fixed-column files.
        {"nan_plot_coordinate",
         "psplot",
         {},
         with(psplot_files(), {{"input.dat", "psplot/grey/input.dat", 6,
                                "    2            nan        1.00000        0.00000"}}),
         " input.dat, line 6, columns 6-20: \"            nan\" is not a real (coordinate)",
         1,
         "psplot/grey/answers.txt"},
        {"infinite_plot_error",
         "psplot",
         {},
         with(psplot_files(), {{"error.dat", "psplot/grey/error.dat", 2, "   inf"}}),
         " error.dat, line 2: \"inf\" is not a number (the error of every element)",
         1,
         "psplot/grey/answers.txt"},
        {"nan_plot_stress",
         "psplot",
         {},
         {{"input.dat", "psplot/stress/input.dat"},
          {"stress.dat", "psplot/stress/stress.dat", 2,
           "         nan -4.25000e+01  4.00000e+00 -4.22450e+01 -1.05255e+02 "}},
         " stress.dat, line 2, columns 1-12: \"         nan\" is not a real (stress)",
         1,
         "psplot/stress/answers.txt"},
    };
}

class BadInputRun : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputRun, EndsWithItsLineAndStatus) {
    const BadInput& c = GetParam();
    TempDir tmp;
    put_files(tmp, c.files);
    std::string input = c.answers ? read_file(data_dir(c.answers)) : "";
    RunResult r = run_program(tmp.path, c.program, c.args, input);
    EXPECT_EQ(r.status, c.status) << r;
    EXPECT_EQ(last_line(r.out), c.message) << r;
}

INSTANTIATE_TEST_SUITE_P(Faults, BadInputRun, testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative Poisson's ratio fills all 12 columns of its field and touches
// the material type before it; the written model file still reads back.
TEST(WrittenModel, ValuesThatFillTheirFieldReadBack) {
    TempDir tmp;
    put_files(tmp, {{"one.dat", "femsolve/worked/one.dat", 9, "1 1 -0.3 1.0 1.0 -2.5 0.0"}});
    RunResult first = run_program(tmp.path, "femsolve", {"one", "1", "0"});
    ASSERT_EQ(first.status, 0) << first;
    std::string written = read_file(tmp / "on_.dat");
    ASSERT_NE(written.find("    1    1-3.00000e-01"), std::string::npos) << written;
    std::string stresses = read_file(tmp / "one.str");
    write_file(tmp / "two.dat", written);
    RunResult second = run_program(tmp.path, "femsolve", {"two", "1", "0"});
    ASSERT_EQ(second.status, 0) << second;
    EXPECT_EQ(read_file(tmp / "two.str"), stresses);
}

} // namespace
