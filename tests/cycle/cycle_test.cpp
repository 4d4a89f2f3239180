// End to end: the cycle runner on the shipped cantilever, two adaptive
// cycles. The relative error falls and the tip deflection approaches the
// beam-theory value; every cycle keeps its pages and a well-formed grid.
// Its rows come as the cycles end; a failed cycle keeps the cycles before
// it; a refused argument leaves every file as it was.
#include "support/model_text.hpp"
#include "support/run_program.hpp"
#include "vtkexport/vtu_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
const std::string cantilever = (examples / "cantilever").string();

// Beam theory with shear correction for the cantilever example:
// P L^3 / (3 E I) + P L / (kappa G A), downwards.
constexpr double beam_tip = 0.5 + 0.015600;

struct Row {
    int cycle = 0, nodes = 0, elements = 0, band = 0;
    double nita = 0, seconds = 0, hmin = 0;
};

std::vector<Row> table_rows(const std::string& table) {
    std::vector<Row> rows;
    std::istringstream in(table);
    std::string line;
    std::getline(in, line); // heading
    Row r;
    while (in >> r.cycle >> r.nodes >> r.elements >> r.band >> r.nita >> r.seconds >> r.hmin)
        rows.push_back(r);
    return rows;
}

// The vertical displacement of the node at (x, y) of an analysed cycle: the
// listing numbers the nodes as in the model file femsolve wrote.
double displacement_at(const fs::path& cycle, const std::string& name, double x, double y) {
    std::istringstream model(read_file(cycle / (name + "_.dat")));
    std::string line;
    for (int k = 0; k < 4; ++k) std::getline(model, line);
    int node = 0;
    while (std::getline(model, line)) {
        int n;
        double nx, ny;
        if (std::sscanf(line.c_str(), "%d %lf %lf", &n, &nx, &ny) != 3) break;
        if (std::fabs(nx - x) < 1e-6 && std::fabs(ny - y) < 1e-6) {
            node = n;
            break;
        }
    }
    EXPECT_GT(node, 0) << "no node at (" << x << ", " << y << ") in " << cycle;
    std::istringstream listing(read_file(cycle / (name + "o.fem")));
    bool table = false;
    while (std::getline(listing, line)) {
        if (line.find("Node   x-def") != std::string::npos) {
            table = true;
            continue;
        }
        int n;
        double dx, dy;
        if (table && std::sscanf(line.c_str(), "%d %lf %lf", &n, &dx, &dy) == 3 && n == node)
            return dy;
    }
    ADD_FAILURE() << "node " << node << " is not in the listing of " << cycle;
    return NAN;
}

// Runs examples/cycle.sh in dir with the programs of this build and the
// folder run/ for its cycles; its console, standard error included unless
// kept apart.
RunResult run_cycles(const TempDir& dir, const std::vector<std::string>& args,
                     bool merge_stderr = true) {
    Command c{{"bash", (examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR, "--out", "run"},
              dir.path};
    c.argv.insert(c.argv.end(), args.begin(), args.end());
    c.merge_stderr = merge_stderr;
    return run(c);
}

// Every path under root, with the text of each file.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> t;
    for (const auto& e : fs::recursive_directory_iterator(root))
        t[fs::relative(e.path(), root).string()] =
            e.is_directory() ? "<folder>" : read_file(e.path());
    return t;
}

TEST(CycleRunner, TwoCantileverCyclesLowerTheErrorAndApproachBeamTheory) {
    TempDir dir;
    RunResult r = run_cycles(dir, {(examples / "cantilever").string(), "2", "0.03,0.02"});
    ASSERT_EQ(r.status, 0) << r;
    const std::string& out = r.out;
    const fs::path run = dir / "run";
    std::vector<Row> rows = table_rows(read_file(run / "table.txt"));
    ASSERT_EQ(rows.size(), 2u) << out;
    EXPECT_NE(out.find(read_file(run / "table.txt")), std::string::npos); // printed as well
    EXPECT_EQ(rows[0].hmin, 0.03); // one hmin per cycle, from the list
    EXPECT_EQ(rows[1].hmin, 0.02);
    EXPECT_LT(rows[1].nita, 0.8 * rows[0].nita);
    EXPECT_GT(rows[1].nodes, rows[0].nodes);

    double tip[2];
    for (int k = 0; k < 2; ++k)
        tip[k] = -displacement_at(run / ("cycle" + std::to_string(k + 1)), "cantilever", 10, 1);
    // Constant-strain triangles are too stiff: below the beam value, and closer to it
    // after the refinement.
    EXPECT_LT(tip[0], tip[1]);
    EXPECT_LT(tip[1], beam_tip);
    EXPECT_GT(tip[1], 0.98 * beam_tip);
    std::printf("nita %.4f %% -> %.4f %%, tip deflection %.5f -> %.5f (beam theory %.5f)\n",
                rows[0].nita, rows[1].nita, tip[0], tip[1], beam_tip);

    for (int k = 0; k < 2; ++k) {
        const fs::path cycle = run / ("cycle" + std::to_string(k + 1));
        for (const char* page : {"mesh.ps", "error.ps"}) {
            std::string ps = read_file(cycle / page);
            EXPECT_EQ(ps.rfind("%!ps-adobe-2.0", 0), 0u) << cycle / page;
        }
        vtu_test::Grid g = vtu_test::read_vtu(read_file(cycle / "cantilevero.vtu"));
        ASSERT_EQ(g.fault, "") << cycle;
        EXPECT_EQ(g.piece.at("NumberOfPoints"), std::to_string(rows[k].nodes));
        EXPECT_EQ(g.piece.at("NumberOfCells"), std::to_string(rows[k].elements));
        for (const char* name : {"sx", "error_percent", "displacement"})
            EXPECT_NE(g.array(name), nullptr) << name;
    }
    std::string pvd = read_file(run / "cantilever.pvd");
    EXPECT_NE(pvd.find("file=\"cycle1/cantilevero.vtu\""), std::string::npos) << pvd;
    EXPECT_NE(pvd.find("file=\"cycle2/cantilevero.vtu\""), std::string::npos) << pvd;
}

// The demo of the README: three cycles on the plate with a hole. The error
// falls from cycle to cycle and the peak sigma_x at the hole stays near the
// concentration factor 3 (about 3.03 for this finite plate); every mesh
// keeps the nodes of its hole on the circle that hole.bnd names.
TEST(CycleRunner, PlateWithAHoleLowersTheErrorWithTheFactorThreeAtTheHole) {
    TempDir dir;
    RunResult r = run_cycles(dir, {(examples / "hole").string(), "3", "0.02"});
    ASSERT_EQ(r.status, 0) << r;
    std::vector<Row> rows = table_rows(read_file(dir / "run" / "table.txt"));
    ASSERT_EQ(rows.size(), 3u) << r;
    EXPECT_LT(rows[1].nita, rows[0].nita);
    EXPECT_LT(rows[2].nita, rows[1].nita);
    for (int k = 1; k <= 3; ++k) {
        ModelText m = read_model_text(dir / "run" / ("cycle" + std::to_string(k)) / "holeo.dat");
        int on_hole = 0;
        for (auto [a, b] : boundary_sides(m)) {
            auto pa = m.nodes.at(a), pb = m.nodes.at(b);
            if (std::hypot(pa.first, pa.second) > 5 || std::hypot(pb.first, pb.second) > 5 ||
                (pa.first == 0 && pb.first == 0) || (pa.second == 0 && pb.second == 0))
                continue; // the outer edges and the symmetry lines
            for (auto p : {pa, pb})
                EXPECT_NEAR(std::hypot(p.first, p.second), 1, 1e-5) << "cycle " << k;
            ++on_hole;
        }
        EXPECT_GE(on_hole, 24) << "cycle " << k; // the background polygon has 24
    }

    Command peak_script{{"bash", (examples / "hole_peak.sh").string(), (dir / "run").string()},
                        dir.path};
    peak_script.merge_stderr = true;
    RunResult peak_run = run(peak_script);
    ASSERT_EQ(peak_run.status, 0) << peak_run;
    std::istringstream peaks(peak_run.out);
    std::string line;
    std::getline(peaks, line); // heading
    int cycle = 0, elements = 0, count = 0;
    double peak = 0;
    while (peaks >> cycle >> elements >> peak) {
        ++count;
        EXPECT_EQ(elements, rows[cycle - 1].elements);
        EXPECT_GT(peak, 2.9) << "cycle " << cycle;
        EXPECT_LT(peak, 3.15) << "cycle " << cycle;
        std::printf("cycle %d: nita %.4f %%, peak sigma_x at the hole %.4f\n", cycle,
                    rows[cycle - 1].nita, peak);
    }
    EXPECT_EQ(count, 3);
}

// Each argument the run cannot take is refused with one line on standard
// error before any file is touched: an earlier run, a project kept in one of
// its cycle folders and the rest of the folder stay as they were.
TEST(CycleRunner, RefusesWhatItCannotRun) {
    struct Case {
        std::vector<std::string> args;
        std::string message; // the whole of standard error, or the start of the usage
    };
    std::vector<Case> cases = {
        {{"nowhere/plate", "2", "0.1"}, "cycle.sh: cannot open nowhere/plate.dat"},
        {{"nosizes", "2", "0.1"}, "cycle.sh: cannot open nosizes.men or nosizes.me"},
        {{cantilever, "two", "0.1"}, "cycle.sh: <cycles> must be a whole number, not two"},
        {{cantilever, "-1", "0.1"}, "cycle.sh: <cycles> must be a whole number, not -1"},
        {{cantilever, "1.5", "0.1"}, "cycle.sh: <cycles> must be a whole number, not 1.5"},
        {{cantilever, "0", "0.1"}, "cycle.sh: <cycles> must be at least 1, not 0"},
        {{cantilever, "", "0.1"}, "cycle.sh: <cycles> is empty"},
        {{cantilever, "2", ""}, "cycle.sh: <hmin> is empty"},
        {{cantilever, "2", "0.02,,0.01"}, "cycle.sh: <hmin> item 2 of 0.02,,0.01 is empty"},
        {{cantilever, "2", "0.02,"}, "cycle.sh: <hmin> item 2 of 0.02, is empty"},
        {{cantilever, "2", ",0.02"}, "cycle.sh: <hmin> item 1 of ,0.02 is empty"},
        {{cantilever, "2", "0.02,abc"},
         "cycle.sh: <hmin> item 2 of 0.02,abc must be a number greater than 0, not \"abc\""},
        {{cantilever, "2", "0.02\n0.01"},
         "cycle.sh: <hmin> must be a number greater than 0, not \"0.02\\n0.01\""},
        {{"--bin", "nobin", cantilever, "2", "0.1"},
         "cycle.sh: cannot find the program meshgen (give --bin <dir>)"},
        {{"--bin", "nowhere", cantilever, "2", "0.1"},
         "cycle.sh: cannot find the folder nowhere of --bin"},
        {{"--out", "afile", cantilever, "2", "0.1"},
         "cycle.sh: the run folder afile is not a folder"},
        {{"run/cycle1/cantilever", "2", "0.1"},
         "cycle.sh: run/cycle1/cantilever.dat is in a cycle folder of run, which the run clears"},
        {{"--frob", cantilever, "2", "0.1"},
         "cycle.sh: unknown option --frob (see cycle.sh --help)"},
        {{"--out"}, "cycle.sh: --out needs a folder"},
        {{"plate", "2"}, "usage: cycle.sh"},
    };
    // Not a number, not above 0, or not a finite double (1e400 overflows, 1e-400 underflows).
    for (const char* h :
         {"abc", "0", "-1", "nan", "inf", "0x10", ".", "1e", "0e5", " 0.1", "1e400", "1e-400"})
        cases.push_back(
            {{cantilever, "2", h},
             std::string("cycle.sh: <hmin> must be a number greater than 0, not \"") + h + "\""});

    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += " [" + a + "]";
        SCOPED_TRACE(shown);
        TempDir dir;
        fs::create_directories(dir / "run" / "cycle1");
        write_file(dir / "run" / "cycle1" / "keep.txt", "an earlier cycle\n");
        write_file(dir / "run" / "table.txt", "an earlier table\n");
        for (const char* ext : {".dat", ".men"})
            fs::copy_file(examples / ("cantilever" + std::string(ext)),
                          dir / "run" / "cycle1" / ("cantilever" + std::string(ext)));
        fs::copy_file(examples / "cantilever.dat", dir / "nosizes.dat");
        fs::create_directory(dir / "nobin");
        write_file(dir / "afile", "");
        const auto before = tree(dir.path);

        RunResult r = run_cycles(dir, c.args, false);
        EXPECT_EQ(r.status, 1) << r;
        EXPECT_EQ(r.out, "");
        if (c.message.rfind("cycle.sh: ", 0) == 0)
            EXPECT_EQ(r.err, c.message + "\n");
        else
            EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(tree(dir.path), before);
    }
}

// The table's heading, then each cycle's row as the cycle ends, in the
// order of the cycles, then the closing lines. The hmin list takes the forms
// a user writes, and each row shows its hmin as given.
TEST(CycleRunner, PrintsTheRowsInTheOrderOfTheCycles) {
    TempDir dir;
    RunResult r = run_cycles(dir, {cantilever, "2", ".03,2E-2,2e-3,1E-2"}, false);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> table = lines_of(read_file(dir / "run" / "table.txt"));
    std::vector<std::string> out = lines_of(r.out);
    ASSERT_EQ(table.size(), 3u) << r;
    ASSERT_EQ(out.size(), table.size() + 4) << r;
    EXPECT_EQ(table[0], "cycle    nodes  elements  semi-band     nita %   time s     hmin");
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 3), table);
    for (int k = 1; k <= 2; ++k) {
        std::vector<std::string> row = words(table[k]);
        ASSERT_EQ(row.size(), 7u) << table[k];
        EXPECT_EQ(row.front(), std::to_string(k));
        EXPECT_EQ(row.back(), k == 1 ? ".03" : "2E-2");
    }
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[4].rfind("table:    ", 0), 0u) << out[4];
    EXPECT_TRUE(out[4].ends_with("/run/table.txt")) << out[4];
    EXPECT_EQ(out[5].rfind("pictures: ", 0), 0u) << out[5];
    EXPECT_EQ(out[6].rfind("grids:    ", 0), 0u) << out[6];
    EXPECT_TRUE(out[6].ends_with("/run/cantilever.pvd (one .vtu per cycle, for ParaView)"))
        << out[6];
}

// A failed cycle ends the run with one line naming the cycle, the program and
// its last line; the cycles before it keep their folders, rows and grids.
// With hmin 1e-5 adapt asks sizes that need more side points than meshgen
// holds, so meshgen of cycle 2 fails at once.
TEST(CycleRunner, AFailedCycleKeepsTheCyclesBeforeIt) {
    TempDir dir;
    RunResult r = run_cycles(dir, {cantilever, "3", "1e-5"}, false);
    EXPECT_EQ(r.status, 1) << r;
    const fs::path run = dir / "run";
    const std::string meshgen_line = last_line(read_file(run / "cycle2" / "meshgen.log"));
    EXPECT_FALSE(meshgen_line.empty());
    EXPECT_EQ(r.err.rfind("cycle.sh: cycle 2: meshgen cantilever 1 1 failed in ", 0), 0u) << r;
    EXPECT_TRUE(r.err.ends_with("/run/cycle2: " + meshgen_line + "\n")) << r;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r;

    const std::string table = read_file(run / "table.txt");
    EXPECT_EQ(r.out, table); // the heading and the row of cycle 1, printed as it ended
    std::vector<Row> rows = table_rows(table);
    ASSERT_EQ(rows.size(), 1u) << table;
    EXPECT_EQ(rows[0].cycle, 1);
    for (const char* f : {"cantilevero.vtu", "mesh.ps", "error.ps", "cantilevero.me"})
        EXPECT_TRUE(fs::exists(run / "cycle1" / f)) << f;
    EXPECT_FALSE(fs::exists(run / "cycle3"));
    std::string pvd = read_file(run / "cantilever.pvd");
    EXPECT_NE(pvd.find("file=\"cycle1/cantilevero.vtu\""), std::string::npos) << pvd;
    EXPECT_EQ(pvd.find("cycle2"), std::string::npos) << pvd;
    EXPECT_TRUE(pvd.ends_with("</VTKFile>\n")) << pvd;
}

} // namespace
