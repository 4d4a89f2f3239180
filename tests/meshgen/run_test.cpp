// The mesh generator run as a program: files byte for byte on the
// equilateral element, the command-line and console forms, a run without
// refinement, the transfer seen in the written file, the analysis of
// generated meshes, and the refusals of bad models and size files. The
// expected files of the fixtures are rewritten from this build with
// PLANEFEM_REGENERATE=1.
#include "model/read.hpp"

#include "support/run_program.hpp"
#include "support/same_text.hpp"
#include "support/stored.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

const fs::path data = data_dir("meshgen");

// Copies the files of fixture `dir` whose names start with `project` into tmp.
void copy_fixture(const fs::path& dir, const std::string& project, const TempDir& tmp) {
    copy_files(dir, tmp.path, project + ".");
}

TEST(MeshgenRun, EquilateralElementFilesAndConsoleByteForByte) {
    TempDir tmp;
    copy_fixture(data / "equilateral", "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", {"plate", "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    fs::path want = data / "equilateral" / "expected";
    EXPECT_TRUE(same_stored_file(tmp / "plateo.dat", want / "plateo.dat"));
    EXPECT_TRUE(same_stored_file(tmp / "plate.inf", want / "plate.inf"));
    EXPECT_TRUE(same_stored_text(mask_time(r.out), want / "stdout.txt"));
}

// Eight elements that the literal front meshes: the retry never runs, and the
// files are those of the literal algorithm.
TEST(MeshgenRun, PatchOfEightElementsByteForByte) {
    TempDir tmp;
    copy_fixture(data / "patch", "plate", tmp);
    ASSERT_EQ(run_program(tmp.path, "meshgen", {"plate", "1", "1"}).status, 0);
    EXPECT_TRUE(same_stored_file(tmp / "plateo.dat", data / "patch" / "expected" / "plateo.dat"));
    EXPECT_TRUE(same_stored_file(tmp / "plate.inf", data / "patch" / "expected" / "plate.inf"));
}

TEST(MeshgenRun, NodalSizesWinOverElementSizes) {
    TempDir tmp;
    copy_fixture(data / "patch", "plate", tmp);
    write_file(tmp / "plate.me", "not read\n");
    ASSERT_EQ(run_program(tmp.path, "meshgen", {"plate", "1", "1"}).status, 0);
    EXPECT_TRUE(same_stored_file(tmp / "plateo.dat", data / "patch" / "expected" / "plateo.dat"));
}

TEST(MeshgenRun, MissingSizeFilesStopTheRunBeforeTheQuestions) {
    TempDir tmp;
    copy_fixture(data / "bad" / "no_sizes", "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", {}, "plate\n0\n0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("Enter [1]"), std::string::npos);
    EXPECT_NE(
        r.out.find(
            "opening plate.men for reading \ncannot open plate.men  opening plate.me for read\n"),
        std::string::npos);
    EXPECT_EQ(last_line(r.out), "cannot open plate.me ");
}

TEST(MeshgenRun, ProjectNamesOfAnyLength) {
    TempDir tmp;
    std::string name(60, 'p');
    for (const char* ext : {".dat", ".men"})
        fs::copy_file(data / "patch" / (std::string("plate") + ext), tmp / (name + ext));
    RunResult r = run_program(tmp.path, "meshgen", {name, "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_TRUE(
        same_stored_file(tmp / (name + "o.dat"), data / "patch" / "expected" / "plateo.dat"));
    EXPECT_EQ(last_line(r.out), "*** Neural net training data saved in " + name + ".inf ***");
}

// A console line is kept to its first 255 characters, however long it runs.
TEST(MeshgenRun, AnEndlessConsoleLineIsCutAt255Characters) {
    TempDir tmp;
    RunResult r = run_program(tmp.path, "meshgen", {}, std::string(1 << 20, 'p'));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(last_line(r.out), "cannot open " + std::string(255, 'p') + ".dat");
}

// Progress lines that cannot reach the console fail the run, though every
// file is written.
TEST(MeshgenRun, AConsoleThatTakesNothingEndsTheRunWithStatus1) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir tmp;
    copy_fixture(data / "patch", "plate", tmp);
    Command c{{program_path("meshgen").string(), "plate", "1", "1"}, tmp.path};
    c.stdout_file = "/dev/full";
    c.merge_stderr = true;
    RunResult r = run(c);
    EXPECT_EQ(r.status, 1) << r;
    EXPECT_TRUE(same_stored_file(tmp / "plateo.dat", data / "patch" / "expected" / "plateo.dat"));
}

TEST(MeshgenRun, AnswersOnTheCommandLineAreNotInterpreted) {
    TempDir one, zero;
    copy_fixture(data / "patch", "plate", one);
    copy_fixture(data / "patch", "plate", zero);
    ASSERT_EQ(run_program(one.path, "meshgen", {"plate", "1", "1"}).status, 0);
    ASSERT_EQ(run_program(zero.path, "meshgen", {"plate", "0", "0"}).status, 0);
    EXPECT_TRUE(same_file(one / "plateo.dat", zero / "plateo.dat"));
    EXPECT_TRUE(same_file(one / "plate.inf", zero / "plate.inf"));
}

TEST(MeshgenRun, ConsoleFormAsksNameAndAnswers) {
    TempDir cmd, con;
    copy_fixture(data / "patch", "plate", cmd);
    copy_fixture(data / "patch", "plate", con);
    ASSERT_EQ(run_program(cmd.path, "meshgen", {"plate", "1", "1"}).status, 0);
    RunResult r = run_program(con.path, "meshgen", {}, "plate\n1\n1\n");
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(r.out.find("Enter the project file name (without extension)\n"), std::string::npos);
    EXPECT_NE(r.out.find("Enter [1] if coarse background mesh is to be refined\n"
                         "Enter [1] if mesh post-processing required\n"),
              std::string::npos);
    EXPECT_TRUE(same_file(cmd / "plateo.dat", con / "plateo.dat"));
    // without post-processing the mesh differs, but has the same counts
    TempDir raw;
    copy_fixture(data / "patch", "plate", raw);
    ASSERT_EQ(run_program(raw.path, "meshgen", {}, "plate\n1\nno\n").status, 0);
    EXPECT_NE(read_file(raw / "plateo.dat"), read_file(con / "plateo.dat"));
    EXPECT_TRUE(same_file(raw / "plate.inf", con / "plate.inf"));
}

TEST(MeshgenRun, WithoutRefinementTheBackgroundIsWrittenInTheMeshLayout) {
    TempDir tmp;
    copy_fixture(data / "patch", "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", {}, "plate\n0\n1\n");
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_TRUE(
        same_stored_file(tmp / "plateo.dat", data / "patch" / "expected" / "unrefined.dat"));
    EXPECT_FALSE(fs::exists(tmp / "plate.inf"));
    EXPECT_EQ(r.out.find("Neural net"), std::string::npos);
    EXPECT_EQ(last_line(r.out),
              "*** File plateo.dat with 9 nodes & 8 elements has been generated ***");
}

TEST(MeshgenRun, ElementsSmallEnoughAreCopiedInOrderWithoutTrainingRecords) {
    TempDir tmp;
    copy_fixture(data / "copied", "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", {"plate", "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(r.out.find("\n The No. of p_stack elems = 4\n"), std::string::npos);
    EXPECT_EQ(read_file(tmp / "plate.inf"), "");
    EXPECT_TRUE(same_stored_file(tmp / "plateo.dat", data / "copied" / "expected" / "plateo.dat"));
}

TEST(MeshgenRun, RestraintsAndLoadsAreTransferred) {
    TempDir tmp;
    copy_fixture(data / "patch", "plate", tmp);
    ASSERT_EQ(run_program(tmp.path, "meshgen", {"plate", "1", "1"}).status, 0);
    model::Model m;
    model::rinput(m, (tmp.path / "plateo").string());
    // every generated node on the clamped left edge is clamped, no other node is
    int on_edge = 0;
    for (int n = 1; n <= m.nn; ++n)
        if (m.cord[2 * (n - 1)] == 0) ++on_edge;
    ASSERT_EQ(m.nb, on_edge);
    for (const auto& r : m.nco) {
        EXPECT_EQ(m.cord[2 * (r.node - 1)], 0.0);
        EXPECT_EQ(r.fx, 1);
        EXPECT_EQ(r.fy, 1);
        EXPECT_EQ(r.f3, 0);
    }
    EXPECT_GT(on_edge, 3);
    // the load at the top right corner, then the closing record
    ASSERT_EQ(m.ncload.size(), 2u);
    int n = m.ncload[0].node;
    EXPECT_EQ(m.cord[2 * (n - 1)], 2.0);
    EXPECT_EQ(m.cord[2 * (n - 1) + 1], 2.0);
    EXPECT_EQ(m.ncload[0].fy, -1.0);
    EXPECT_EQ(m.ncload[1].node, 50000);
}

// Background node 5 at (1, 1) lies inside the plate and carries a point
// load (2.5, -4) and a y restraint. With and without post-processing the
// generated node there keeps its place and receives both; smoothing moves
// the other interior nodes.
TEST(MeshgenRun, AnInteriorLoadAndRestraintStayWithTheirNodeThroughSmoothing) {
    for (const char* answers : {"plate\n1\n1\n", "plate\n1\n0\n"}) {
        SCOPED_TRACE(answers);
        TempDir tmp;
        copy_fixture(data / "interior_load", "plate", tmp);
        ASSERT_EQ(run_program(tmp.path, "meshgen", {}, answers).status, 0);
        model::Model m;
        model::rinput(m, (tmp.path / "plateo").string());
        ASSERT_EQ(m.ncload.size(), 3u); // the corner's closing record of the background, then 50000
        int n = m.ncload[0].node;
        EXPECT_EQ(m.cord[2 * (n - 1)], 1.0);
        EXPECT_EQ(m.cord[2 * (n - 1) + 1], 1.0);
        EXPECT_EQ(m.ncload[0].fx, 2.5);
        EXPECT_EQ(m.ncload[0].fy, -4.0);
        int restrained = 0;
        for (const auto& r : m.nco)
            if (r.node == n) {
                ++restrained;
                EXPECT_EQ(r.fx, 0);
                EXPECT_EQ(r.fy, 1);
            }
        EXPECT_EQ(restrained, 1);
    }
}

// Coordinates near 1e16 lie beyond the range of the appender's grid cells;
// with sizes far above the sides every element is copied unchanged, and the
// shared corners still merge into the background's nine nodes (whether the
// model file can hold such coordinates is the writer's affair).
TEST(MeshgenRun, CoordinatesBeyondTheGridOfTheAppenderMerge) {
    TempDir tmp;
    copy_fixture(data / "huge_coordinates", "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", {"plate", "1", "1"});
    EXPECT_NE(r.out.find("*** Mesh Compiled with 9 Nodes and 8 Element ***"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("runtime error"), std::string::npos) << r.out;
}

struct Analysed {
    std::string name;
    fs::path dir;
    std::string project;
};

void PrintTo(const Analysed& c, std::ostream* os) {
    *os << c.name;
}

class MeshgenAnalysis : public ::testing::TestWithParam<Analysed> {};

TEST_P(MeshgenAnalysis, FemsolveAnalysesTheGeneratedMesh) {
    const Analysed& c = GetParam();
    if (!fs::exists(fs::path(PLANEFEM_BIN_DIR) / "femsolve")) GTEST_SKIP() << "femsolve not built";
    TempDir tmp;
    copy_fixture(c.dir, c.project, tmp);
    RunResult r = run_program(tmp.path, "meshgen", {c.project, "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    RunResult f = run_program(tmp.path, "femsolve", {c.project + "o", "1", "0"});
    EXPECT_EQ(f.status, 0) << f;
    EXPECT_TRUE(fs::exists(tmp / (c.project + "o.str")));
}

INSTANTIATE_TEST_SUITE_P(Meshgen, MeshgenAnalysis,
                         ::testing::Values(Analysed{"patch", data / "patch", "plate"},
                                           Analysed{"rect", data / "rect", "plate"},
                                           Analysed{"rect_small", data / "rect_small", "plate"},
                                           Analysed{"cantilever", PLANEFEM_EXAMPLES, "cantilever"},
                                           Analysed{"corner", PLANEFEM_EXAMPLES, "corner"}),
                         [](const auto& info) { return info.param.name; });

// One adaptive cycle on the corner example: the estimator's element sizes
// of the analysed mesh drive the next refinement, which is analysed again.
TEST(MeshgenRun, AdaptiveCycleRefinesTheAnalysedMesh) {
    for (const char* program : {"femsolve", "adapt"})
        if (!fs::exists(fs::path(PLANEFEM_BIN_DIR) / program))
            GTEST_SKIP() << program << " not built";
    TempDir tmp;
    copy_fixture(PLANEFEM_EXAMPLES, "corner", tmp);
    ASSERT_EQ(run_program(tmp.path, "meshgen", {"corner", "1", "1"}).status, 0);
    ASSERT_EQ(run_program(tmp.path, "femsolve", {"cornero", "1", "0"}).status, 0);
    RunResult a = run_program(tmp.path, "adapt", {"cornero", "0.004"});
    ASSERT_EQ(a.status, 0) << a;
    RunResult r = run_program(tmp.path, "meshgen", {"cornero", "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(r.out.find("cannot open cornero.men  opening cornero.me for read\n"),
              std::string::npos);
    model::Model first, second;
    model::rinput(first, (tmp.path / "cornero").string());
    model::rinput(second, (tmp.path / "corneroo").string());
    EXPECT_GT(second.ne, first.ne);
    EXPECT_EQ(run_program(tmp.path, "femsolve", {"corneroo", "1", "0"}).status, 0);
}

struct Refusal {
    std::string name;              // folder under bad/, also the test name
    std::vector<std::string> args; // command line
    std::string message;           // the last line printed
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class MeshgenRefused : public ::testing::TestWithParam<Refusal> {};

const std::vector<std::string> refine = {"plate", "1", "1"};

TEST_P(MeshgenRefused, PrintsItsMessageAndEndsWithStatus1) {
    const Refusal& c = GetParam();
    TempDir tmp;
    fs::path dir = data / "bad" / c.name;
    if (fs::exists(dir)) copy_fixture(dir, "plate", tmp);
    RunResult r = run_program(tmp.path, "meshgen", c.args);
    EXPECT_EQ(r.status, 1) << r;
    EXPECT_EQ(last_line(r.out), c.message);
    // a size field is refused before the training file is created
    if (c.name.rfind("size_", 0) == 0) {
        EXPECT_FALSE(fs::exists(tmp / "plate.inf"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meshgen, MeshgenRefused,
    ::testing::Values(
        Refusal{"usage_one", {"plate"}, "usage filename 1 1 "},
        Refusal{"usage_two", {"plate", "1"}, "usage filename 1 1 "},
        Refusal{"no_model", refine, "cannot open plate.dat"},
        Refusal{"no_sizes", refine, "cannot open plate.me "},
        Refusal{"size_file_short", refine,
                "plate.men: the file ends after line 2, before the size of node 3"},
        Refusal{"size_missing", refine,
                "plate.men, line 2: the size of node 2 needs 2 values, found 1"},
        Refusal{"size_not_a_number", refine,
                "plate.men, line 3: the size of node 3: \"abc\" is not a number"},
        Refusal{"size_zero", refine,
                "node 2 has size 0: a corner of background element 1, which is to be meshed, needs "
                "a finite size > 0"},
        Refusal{"size_comment", refine,
                "node 3 has size 0: a corner of background element 1, which is to be meshed, needs "
                "a finite size > 0"},
        Refusal{"size_negative", refine,
                "node 1 has size -0.5: a corner of background element 1, which is to be meshed, "
                "needs a finite size > 0"},
        Refusal{"element_sizes_short", refine,
                "plate.me: the file ends after line 1, before the size of element 2"},
        Refusal{"clockwise", refine,
                "plate.dat, line 9: element 1 (nodes 1 3 2) runs clockwise; corners must run "
                "counterclockwise"},
        Refusal{
            "bad_material", refine,
            "plate.dat, line 11: material 1 (used by element 1): Young's modulus E must be > 0"}),
    [](const auto& info) { return info.param.name; });

} // namespace
