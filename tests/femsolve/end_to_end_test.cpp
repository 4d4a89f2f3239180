// femsolve as a user runs it: result files byte for byte, the console
// dialogue, and every kind of bad input refused with its own message.
#include "femsolve/run_support.hpp"
#include "support/run_program.hpp"
#include "support/same_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace testing_support;
using femsolve_testing::displacements;
using femsolve_testing::stress_rows;

namespace {

// Largest magnitude, used to scale tolerances. An empty list gives 0, and a NaN is passed over
// because std::max then keeps m.
double largest(const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

TEST(FemsolveRun, WorkedOneElementCaseGivesItsFilesExactly) {
    TempDir dir;
    fs::path data = data_dir("femsolve/worked");
    fs::copy_file(data / "one.dat", dir / "one.dat");
    RunResult r = run_program(dir.path, "femsolve", {"one", "1", "0"});
    ASSERT_EQ(r.status, 0) << r;
    // Console and listing contain a time that differs from run to run, so both sides are masked;
    // the stress and model files are compared unmasked.
    EXPECT_TRUE(same_text(mask_time(r.out), mask_time(read_file(data / "expected.stdout"))));
    EXPECT_TRUE(same_text(mask_time(read_file(dir / "one.fem")),
                          mask_time(read_file(data / "expected.fem"))));
    EXPECT_TRUE(same_file(dir / "one.str", data / "expected.str"));
    // The model file takes the project name with its last character replaced by an underscore, and
    // is written even though the answer 0 declines renumbering.
    EXPECT_TRUE(same_file(dir / "on_.dat", data / "expected_on_.dat"));

    // The figures the hand calculation gives: u = 2 at node 2, sigma_x = 2, angle 90.
    std::vector<double> u = displacements(read_file(dir / "one.fem"));
    // Two displacements per node for three nodes, so u[2] and u[3] are x and y of node 2.
    ASSERT_EQ(u.size(), 6u);
    EXPECT_DOUBLE_EQ(u[2], 2.0);
    EXPECT_LT(std::fabs(u[3]), 1e-30);
    auto st = stress_rows(read_file(dir / "one.str"));
    ASSERT_EQ(st.size(), 1u);
    EXPECT_DOUBLE_EQ(st[0][0], 2.0);
    EXPECT_NE(read_file(dir / "one.fem").find(" 9.0000e+01\n"), std::string::npos);
}

// Two arguments are one too few, so all three answers come from standard input, including the
// project name and solver already given as arguments.
TEST(FemsolveRun, ConsoleDialogueAsksAllThreeAnswersWhenNotGivenThree) {
    TempDir dir;
    fs::copy_file(data_dir("femsolve/worked") / "one.dat", dir / "one.dat");
    RunResult r = run_program(dir.path, "femsolve", {"one", "1"}, "one\n1\nyes\n");
    ASSERT_EQ(r.status, 0) << r;
    const char* order[] = {"Enter the input file (.dat assumed)\n",
                           "one element worked case\n",
                           "0.000000 0.000000 \n",
                           "Guass [1]  JCC [0]\n",
                           "\nSemi-Band-Width before = 6\n",
                           "\n Semi-Band-Width reduction Yes[1] No[0]\n",
                           "\nSemi-Band-Width after = 6\n",
                           "*** no of iterations = 0 ***\n"};
    // Each search starts where the previous text was found, so a text that occurs only earlier in
    // the output counts as missing.
    std::size_t at = 0;
    for (const char* text : order) {
        std::size_t found = r.out.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text << "\n" << r.out;
        at = found;
    }
    // "yes" is not a number: no renumbering.
    EXPECT_EQ(r.out.find("MINMAX"), std::string::npos);
}

TEST(FemsolveRun, SolverAnswerThatIsNotANumberSelectsConjugateGradients) {
    TempDir dir;
    fs::copy_file(data_dir("femsolve/worked") / "one.dat", dir / "one.dat");
    RunResult r = run_program(dir.path, "femsolve", {"one", "x", "0"});
    ASSERT_EQ(r.status, 0) << r;
    // Elimination reports zero iterations, as the dialogue test expects, so the absence of this
    // line shows that the other solver ran.
    EXPECT_EQ(r.out.find("*** no of iterations = 0 ***"), std::string::npos);
    std::vector<double> u = displacements(read_file(dir / "one.fem"));
    ASSERT_EQ(u.size(), 6u);
    EXPECT_NEAR(u[2], 2.0, 1e-9);
}

TEST(FemsolveRun, LongProjectNamesWork) {
    TempDir dir;
    // The name has 60 characters; the model file keeps the first 59 and ends in an underscore.
    std::string name(60, 'p');
    fs::copy_file(data_dir("femsolve/worked") / "one.dat", dir / (name + ".dat"));
    RunResult r = run_program(dir.path, "femsolve", {name, "1", "0"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_TRUE(fs::exists(dir / (name + ".fem")));
    EXPECT_TRUE(fs::exists(dir / (name.substr(0, 59) + "_.dat")));
}

TEST(FemsolveRun, ConjugateGradientsAgreeWithGaussOnTheCantilever) {
    TempDir dir;
    fs::copy_file(fs::path(PLANEFEM_EXAMPLES) / "cantilever.dat", dir / "cantilever.dat");
    ASSERT_EQ(run_program(dir.path, "femsolve", {"cantilever", "1", "0"}).status, 0);
    // Both runs write cantilever.fem, so the elimination's displacements must be read before the
    // second run replaces them.
    std::vector<double> gauss = displacements(read_file(dir / "cantilever.fem"));
    RunResult cg = run_program(dir.path, "femsolve", {"cantilever", "0", "0"});
    ASSERT_EQ(cg.status, 0) << cg;
    std::vector<double> iter = displacements(read_file(dir / "cantilever.fem"));
    // 738 values are two for each of 369 nodes.
    ASSERT_EQ(gauss.size(), 738u);
    ASSERT_EQ(iter.size(), gauss.size());
    // The tolerance follows the largest displacement, not each value, because entries near zero
    // have no meaningful relative error.
    double scale = largest(gauss);
    for (std::size_t i = 0; i < gauss.size(); ++i)
        EXPECT_NEAR(iter[i], gauss[i], 1e-7 * scale) << i;
    // This progress line proves that the solver went through at least ten iterations instead of
    // falling back to elimination.
    EXPECT_NE(cg.out.find("*** cg.iteration.no 10\n"), std::string::npos);
    // Tip deflection of the 8-layer constant-strain mesh: 94 % of the beam value 0.5156.
    EXPECT_NEAR(gauss[2 * 360 + 1], -0.48705, 1e-5);
}

TEST(FemsolveRun, ConjugateGradientsDoNotStopEarlyOnSmallLoads) {
    // The same cantilever with loads of a millionth: every displacement scales.
    TempDir dir;
    // The problem is linear, so scaling the loads scales the solution. A stopping test on an
    // absolute residual could accept a poor result here, which the comparison with elimination
    // would reveal.
    std::string text = read_file(fs::path(PLANEFEM_EXAMPLES) / "cantilever.dat");
    std::string small;
    std::istringstream in(text);
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        ++row;
        // Rows 1024 to 1032 are rewritten and the others copied as they are. The condition relies
        // on the example having 1032 lines with the loads last, so a change in its length must be
        // carried over here.
        if (row > 1032 - 9) { // the nine load records
            int n;
            double fx, fy, f3;
            std::sscanf(line.c_str(), "%d %lf %lf %lf", &n, &fx, &fy, &f3);
            char buf[128];
            std::snprintf(buf, sizeof buf, "%5d %.10e %.10e %.10e", n, fx * 1e-6, fy * 1e-6, f3);
            line = buf;
        }
        small += line + "\n";
    }
    write_file(dir / "small.dat", small);
    ASSERT_EQ(run_program(dir.path, "femsolve", {"small", "1", "0"}).status, 0);
    std::vector<double> gauss = displacements(read_file(dir / "small.fem"));
    ASSERT_EQ(run_program(dir.path, "femsolve", {"small", "0", "0"}).status, 0);
    std::vector<double> iter = displacements(read_file(dir / "small.fem"));
    ASSERT_EQ(iter.size(), gauss.size());
    double scale = largest(gauss);
    // Guards the comparison below: the unscaled tip moves by about 0.487, so a millionth of the
    // load must give at least about 4.9e-7. A solution of zeros would otherwise make the tolerance
    // zero and let two empty answers agree.
    ASSERT_GT(scale, 1e-7);
    for (std::size_t i = 0; i < gauss.size(); ++i)
        EXPECT_NEAR(iter[i], gauss[i], 1e-7 * scale) << i;
}

struct BadCase {
    const char* name;    // fixture tests/data/femsolve/bad/<name>.dat
    const char* message; // the one line femsolve answers with
    bool before_results; // refused before the result files are created
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class FemsolveBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(FemsolveBadInput, IsRefusedWithItsMessageAndStatus1) {
    const BadCase& c = GetParam();
    TempDir dir;
    std::string file = std::string(c.name) + ".dat";
    // The case "missing" has no fixture on purpose, so the program itself must report the absent
    // file. A mistyped name in another row also skips the copy, and then fails on its message.
    if (fs::exists(data_dir("femsolve/bad") / file))
        fs::copy_file(data_dir("femsolve/bad") / file, dir / file);
    RunResult r = run_program(dir.path, "femsolve", {c.name, "1", "0"});
    EXPECT_EQ(r.status, 1) << r;
    // Only the last line is compared, so progress output before the refusal is allowed.
    EXPECT_EQ(last_line(r.out), c.message);
    // A refusal before the results must leave no listing behind; a case with the flag false would
    // require the listing to exist.
    EXPECT_EQ(fs::exists(dir / (std::string(c.name) + ".fem")), !c.before_results);
    // No model file may appear either: for "truncated" the name checked is truncate_.dat.
    EXPECT_FALSE(fs::exists(
        dir / (std::string(c.name).substr(0, std::string(c.name).size() - 1) + "_.dat")));
}

// Each name serves as fixture file, project name and test name, so it must be unique and use only
// letters, digits and underscores. Most messages quote a line of the fixture, so inserting or
// removing lines there changes the expected text. The two restraint cases quote no line, as they
// concern the mesh as a whole: with x alone held, the message moves on from x to y.
INSTANTIATE_TEST_SUITE_P(
    Table, FemsolveBadInput,
    ::testing::Values(
        BadCase{"truncated", "truncated.dat: the file ends after line 6, before node record 3",
                true},
        BadCase{"short_element",
                "short_element.dat, line 9: element record 1 needs 5 values, found 4", true},
        BadCase{"not_number", "not_number.dat, line 6: node record 2: \"1,0\" is not a number",
                true},
        BadCase{"nan_coordinate",
                "nan_coordinate.dat, line 6: node record 2: \"nan\" is not a number", true},
        BadCase{"real_for_integer",
                "real_for_integer.dat, line 9: element record 1: \"3.5\" is not an integer", true},
        BadCase{"negative_count", "negative_count.dat, line 3: negative count ne = -2", true},
        BadCase{"corner_range",
                "corner_range.dat, line 9: element record 1: corner node 7 is outside 1..4", true},
        BadCase{"material_range",
                "material_range.dat, line 10: element record 2: material 2 is outside 1..1", true},
        BadCase{"restraint_range",
                "restraint_range.dat, line 13: restraint record 2: node 9 is outside 1..4", true},
        BadCase{"load_range", "load_range.dat, line 14: load record 1: node 0 is outside 1..4",
                true},
        BadCase{"no_terminator",
                "no_terminator.dat: the file ends after line 15, before the load list ends (a load "
                "record for node 4 or above)",
                true},
        BadCase{"zero_modulus",
                "zero_modulus.dat, line 11: material 1 (used by element 1): Young's modulus E must "
                "be > 0",
                true},
        BadCase{"negative_thickness",
                "negative_thickness.dat, line 11: material 1 (used by element 1): thickness t must "
                "be > 0",
                true},
        BadCase{"poisson_one",
                "poisson_one.dat, line 11: material 1 (used by element 1): Poisson's ratio must "
                "lie between -1 and 1",
                true},
        BadCase{"clockwise",
                "clockwise.dat, line 10: element 2 (nodes 1 4 3) runs clockwise; corners must run "
                "counterclockwise",
                true},
        BadCase{"zero_area", "zero_area.dat, line 10: element 2 (nodes 1 3 3) has zero area", true},
        BadCase{"missing", "cannot open missing.dat", true},
        BadCase{"unrestrained",
                "the part of the mesh with node 1 is free to move along x: restrain it against "
                "both translations and the rotation",
                true},
        BadCase{"x_restrained_only",
                "the part of the mesh with node 1 is free to move along y: restrain it against "
                "both translations and the rotation",
                true}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });
