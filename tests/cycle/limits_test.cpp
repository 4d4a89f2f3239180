// End to end: the cycle runner's solver choice and its cap on the elements.
// --solver hands femsolve the answers of the solver named; --max-elements
// stops the run before a cycle whose predicted count is above it, or whose
// mesh comes out above it, with the finished cycles, table and convergence
// kept and a last line naming the limit; the count adapt predicts of a
// cycle's sizes, printed before the cycle is meshed, is within 10 % of the
// mesh meshgen then makes.
#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
const std::string cantilever = (examples / "cantilever").string();
const std::string hole = (examples / "hole").string();
const std::string ring = (examples / "ring").string();

// Runs examples/cycle.sh in dir with the programs of `bin` and the folder
// run/ for its cycles; standard error kept apart.
RunResult run_cycles(const TempDir& dir, const std::vector<std::string>& args,
                     const std::string& bin = PLANEFEM_BIN_DIR) {
    Command c{{"bash", (examples / "cycle.sh").string(), "--bin", bin, "--out", "run"}, dir.path};
    c.argv.insert(c.argv.end(), args.begin(), args.end());
    return run(c);
}

// A row of table.txt: cycle, nodes, elements, and nita as shown.
struct Row {
    int cycle = 0, nodes = 0, elements = 0, band = 0;
    std::string nita;
};

std::vector<Row> table_rows(const fs::path& table) {
    std::vector<Row> rows;
    std::istringstream in(read_file(table));
    std::string line;
    std::getline(in, line); // heading
    while (std::getline(in, line)) {
        Row r;
        std::istringstream words(line);
        words >> r.cycle >> r.nodes >> r.elements >> r.band >> r.nita;
        rows.push_back(r);
    }
    return rows;
}

// The counts the runner printed before meshing, "cycle <k>: its sizes ask
// for about <n> elements", by cycle (0 where none was printed).
std::vector<long long> predictions(const std::string& out, std::size_t cycles) {
    std::vector<long long> p(cycles + 1, 0);
    for (const std::string& line : lines_of(out)) {
        int k;
        long long n;
        if (std::sscanf(line.c_str(), "cycle %d: its sizes ask for about %lld", &k, &n) == 2 &&
            line == "cycle " + std::to_string(k) + ": its sizes ask for about " +
                        std::to_string(n) + " elements" &&
            k >= 1 && static_cast<std::size_t>(k) <= cycles)
            p[static_cast<std::size_t>(k)] = n;
    }
    return p;
}

// The finished cycles of a capped run are those of the uncapped run: rows,
// folders, convergence points and grids, and nothing of the cycles after.
void expect_finished(const fs::path& run, const std::string& name, const std::vector<Row>& full,
                     std::size_t finished) {
    std::vector<Row> rows = table_rows(run / "table.txt");
    ASSERT_EQ(rows.size(), finished);
    for (std::size_t k = 0; k < finished; ++k) {
        EXPECT_EQ(rows[k].nodes, full[k].nodes) << "cycle " << k + 1;
        EXPECT_EQ(rows[k].elements, full[k].elements) << "cycle " << k + 1;
        EXPECT_EQ(rows[k].nita, full[k].nita) << "cycle " << k + 1;
        EXPECT_TRUE(fs::exists(run / ("cycle" + std::to_string(k + 1)) / (name + "o.vtu")));
    }
    EXPECT_FALSE(fs::exists(run / ("cycle" + std::to_string(finished + 1))));
    std::vector<std::string> points;
    for (const std::string& line : lines_of(read_file(run / "convergence.txt")))
        if (line.rfind('#', 0) != 0) points.push_back(line);
    EXPECT_EQ(points.size(), finished);
    const std::string pvd = read_file(run / (name + ".pvd"));
    EXPECT_NE(pvd.find("cycle" + std::to_string(finished) + "/" + name + "o.vtu"),
              std::string::npos);
    EXPECT_EQ(pvd.find("cycle" + std::to_string(finished + 1)), std::string::npos) << pvd;
}

// The hole with hmin 0.02 grows every cycle. A cap just below cycle 3's
// prediction stops the run before meshing cycle 3, status 0 and the limit
// named in the last line; cycle 1's mesh above the cap fails the run; a cap
// at the largest count, predicted or meshed, or beyond what bash's
// arithmetic holds, stops nothing.
TEST(MaxElements, StopsBeforeACycleWhoseSizesAskForMoreWithTheFinishedCyclesKept) {
    TempDir dir;
    RunResult r = run_cycles(dir, {hole, "3", "0.02"});
    ASSERT_EQ(r.status, 0) << r;
    const std::vector<Row> full = table_rows(dir / "run" / "table.txt");
    ASSERT_EQ(full.size(), 3u) << r;
    const std::vector<long long> predicted = predictions(r.out, 3);
    ASSERT_GT(predicted[3], full[1].elements) << r;

    const std::string before_3 = std::to_string(predicted[3] - 1);
    r = run_cycles(dir, {"--max-elements", before_3, hole, "3", "0.02"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(lines_of(r.out).back(), "cycle 3 not run: its sizes ask for about " +
                                          std::to_string(predicted[3]) +
                                          " elements, above --max-elements " + before_3)
        << r;
    expect_finished(dir / "run", "hole", full, 2);

    const std::string below_1 = std::to_string(full[0].elements - 1);
    r = run_cycles(dir, {"--max-elements", below_1, hole, "3", "0.02"});
    EXPECT_EQ(r.status, 1) << r;
    EXPECT_EQ(r.err, "cycle.sh: cycle 1: its mesh has " + std::to_string(full[0].elements) +
                         " elements, above --max-elements " + below_1 + "\n");
    EXPECT_EQ(table_rows(dir / "run" / "table.txt").size(), 0u);
    EXPECT_FALSE(fs::exists(dir / "run" / "cycle1" / "holeo.fem")) << "cycle 1 was analysed";

    // a cap at the largest count, or beyond what bash's arithmetic holds, stops nothing
    for (const std::string& cap :
         {std::to_string(std::max<long long>({full[2].elements, predicted[2], predicted[3]})),
          std::string("9223372036854775808"), std::string("99999999999999999999999999")}) {
        r = run_cycles(dir, {"--max-elements", cap, hole, "3", "0.02"});
        ASSERT_EQ(r.status, 0) << r;
        EXPECT_EQ(lines_of(r.out).back().rfind("rate:     ", 0), 0u) << r;
        EXPECT_EQ(table_rows(dir / "run" / "table.txt").size(), 3u) << cap;
    }
}

// The ring sized for an accuracy of 1 %: meshgen makes a few more elements
// of cycle 3's sizes than adapt predicted. A cap between the two (given
// with leading zeros) lets cycle 3 be meshed but not analysed: the run
// stops with status 0, cycle 3's folder removed, and the last line names
// the mesh, the limit and the prediction.
TEST(MaxElements, StopsAtAMeshAboveTheCapThatItsPredictionWasNot) {
    TempDir dir;
    const std::vector<std::string> args = {"--accuracy", "1", ring, "3", "0.001"};
    RunResult r = run_cycles(dir, args);
    ASSERT_EQ(r.status, 0) << r;
    const std::vector<Row> full = table_rows(dir / "run" / "table.txt");
    ASSERT_EQ(full.size(), 3u) << r;
    const std::vector<long long> predicted = predictions(r.out, 3);
    ASSERT_LT(predicted[3], full[2].elements) << r;
    ASSERT_LT(predicted[2], full[2].elements - 1) << r;
    ASSERT_LT(full[1].elements, full[2].elements - 1) << r;

    const std::string below_3 = std::to_string(full[2].elements - 1);
    std::vector<std::string> capped = {"--max-elements", "00" + below_3};
    capped.insert(capped.end(), args.begin(), args.end());
    r = run_cycles(dir, capped);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(lines_of(r.out).back(), "cycle 3 not analysed: its mesh has " +
                                          std::to_string(full[2].elements) +
                                          " elements, above --max-elements " + below_3 +
                                          " (predicted about " + std::to_string(predicted[3]) + ")")
        << r;
    expect_finished(dir / "run", "ring", full, 2);
}

// The count printed before each cycle is meshed is adapt's, and within 10 %
// of the elements meshgen makes: on the hole scaled to hmin, and on the ring
// sized for an accuracy of 1 %, where the mesh grows tenfold.
TEST(MaxElements, ThePredictedCountIsWithinTenPercentOfMeshgens) {
    struct Case {
        std::vector<std::string> args;
        std::string name;
    } cases[] = {
        {{hole, "3", "0.02"}, "hole"},
        {{"--accuracy", "1", ring, "3", "0.001"}, "ring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RunResult r = run_cycles(dir, c.args);
        ASSERT_EQ(r.status, 0) << r;
        const std::vector<Row> rows = table_rows(dir / "run" / "table.txt");
        ASSERT_EQ(rows.size(), 3u) << r;
        const std::vector<long long> predicted = predictions(r.out, 3);
        EXPECT_EQ(predicted[1], 0) << "no count before cycle 1, whose sizes are the project's";
        for (std::size_t k = 2; k <= 3; ++k) {
            const std::string adapt_log =
                read_file(dir / "run" / ("cycle" + std::to_string(k - 1)) / "adapt.log");
            EXPECT_NE(
                adapt_log.find(" next mesh: about " + std::to_string(predicted[k]) + " elements, "),
                std::string::npos)
                << "cycle " << k;
            const double actual = rows[k - 1].elements;
            EXPECT_NEAR(static_cast<double>(predicted[k]) / actual, 1.0, 0.10)
                << "cycle " << k << ": predicted " << predicted[k] << ", meshed " << actual;
        }
    }
}

// The refusals of the cap and of the solver, one line each before any file
// is touched, are in cycle_test.cpp's table. --solver: the runner calls
// femsolve with the answers of the solver named (a femsolve on --bin that
// logs its arguments, then runs the real one); the default is sparse. All
// give the same mesh and the same nita; only gauss
// renumbers, and its row shows the narrower band.
TEST(Solver, EachChoiceHandsFemsolveItsAnswers) {
    TempDir dir;
    const fs::path bin = dir / "bin";
    fs::create_directory(bin);
    const fs::path real = PLANEFEM_BIN_DIR;
    for (const char* p : {"meshgen", "adapt", "psplot", "vtkexport"})
        fs::create_symlink(real / p, bin / p);
    write_file(bin / "femsolve", "#!/bin/sh\necho \"$2 $3\" >> \"" + (dir / "answers").string() +
                                     "\"\nexec \"" + (real / "femsolve").string() + "\" \"$@\"\n");
    fs::permissions(bin / "femsolve", fs::perms::owner_all);
    struct Case {
        std::vector<std::string> option;
        std::string answers;
    } cases[] = {
        {{}, "2 0"},
        {{"--solver", "sparse"}, "2 0"},
        {{"--solver", "gauss"}, "1 1"},
        {{"--solver", "cg"}, "0 0"},
    };
    std::vector<Row> rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        fs::remove(dir / "answers");
        std::vector<std::string> args = c.option;
        args.insert(args.end(), {cantilever, "1", "0.03"});
        RunResult r = run_cycles(dir, args, bin.string());
        ASSERT_EQ(r.status, 0) << r;
        EXPECT_EQ(read_file(dir / "answers"), c.answers + "\n");
        rows.push_back(table_rows(dir / "run" / "table.txt").at(0));
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].elements, rows[0].elements);
        EXPECT_EQ(rows[i].nita, rows[0].nita) << cases[i].answers;
    }
    // the band of meshgen's numbering, and the renumbered one gauss works on
    EXPECT_EQ(rows[3].band, rows[0].band);
    EXPECT_LT(rows[2].band, rows[0].band / 4);
}

} // namespace

namespace {

// --remesh: every cycle after the first meshes the project's own background
// again with the mesh before and adapt's sizes for it as the size mesh;
// the count printed before meshing, that of adapt's graded sizes, is within
// 30 % of meshgen's mesh (it runs low: meshgen takes a node's size as the
// mean of its elements'), and the run reaches the accuracy asked for.
TEST(Remesh, MeshesTheProjectsBackgroundAgainWithTheSizesOfTheMeshBefore) {
    TempDir dir;
    const RunResult r =
        run_cycles(dir, {"--accuracy", "1", "--target", "1", "--remesh", hole, "4", "0.0005"});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path run = dir / "run";
    const std::vector<Row> rows = table_rows(run / "table.txt");
    ASSERT_GE(rows.size(), 2u);
    const std::vector<long long> p = predictions(r.out, rows.size());
    for (std::size_t k = 2; k <= rows.size(); ++k) {
        const fs::path c = run / ("cycle" + std::to_string(k));
        SCOPED_TRACE("cycle " + std::to_string(k));
        EXPECT_EQ(read_file(c / "hole.dat"), read_file(examples / "hole.dat"));
        EXPECT_EQ(read_file(c / "size.dat"),
                  read_file(run / ("cycle" + std::to_string(k - 1)) / "holeo.dat"));
        EXPECT_EQ(read_file(c / "size.me"),
                  read_file(run / ("cycle" + std::to_string(k - 1)) / "holeo.me"));
        ASSERT_GT(p[k], 0);
        EXPECT_LT(std::abs(static_cast<double>(p[k]) - rows[k - 1].elements),
                  0.3 * rows[k - 1].elements);
    }
    EXPECT_LE(std::stod(rows.back().nita), 1.0);
    EXPECT_NE(r.out.find("target nita 1 % reached at cycle"), std::string::npos) << r.out;
}

} // namespace
