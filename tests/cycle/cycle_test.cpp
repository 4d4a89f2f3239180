// End to end: the cycle runner on the shipped cantilever, two adaptive
// cycles. The relative error falls and the tip deflection approaches the
// beam-theory value; every cycle keeps its pages and a well-formed grid.
// Its rows come as the cycles end; a failed cycle keeps the cycles before
// it; a refused argument leaves every file as it was. A target stops the
// run at the first cycle that reaches it; convergence.txt holds nita against
// the nodes of every finished cycle with the least-squares rate, drawn when
// gnuplot is installed.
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
const std::string hole = (examples / "hole").string();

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

// convergence.txt: nodes and nita of each cycle, and the slope it fitted
// (NAN when its slope line says none).
struct Convergence {
    std::vector<int> cycles, nodes;
    std::vector<double> nita;
    int slope_lines = 0;
    double slope = NAN;
};

Convergence read_convergence(const fs::path& file) {
    Convergence c;
    for (const std::string& line : lines_of(read_file(file))) {
        int cycle, nodes;
        double nita;
        if (line.rfind("# slope ", 0) == 0) {
            ++c.slope_lines;
            if (line.rfind("# slope none", 0) != 0) c.slope = std::stod(line.substr(8));
        } else if (line.rfind('#', 0) == 0) {
            continue;
        } else if (std::sscanf(line.c_str(), "%d %d %lf", &cycle, &nodes, &nita) == 3) {
            c.cycles.push_back(cycle);
            c.nodes.push_back(nodes);
            c.nita.push_back(nita);
        } else {
            ADD_FAILURE() << "not a point: [" << line << "] in " << file;
        }
    }
    return c;
}

// The least-squares slope of log nita against log nodes.
double least_squares_slope(const Convergence& c) {
    const double n = static_cast<double>(c.nodes.size());
    double mx = 0, my = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        mx += std::log(c.nodes[i]) / n;
        my += std::log(c.nita[i]) / n;
    }
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        sxx += std::pow(std::log(c.nodes[i]) - mx, 2);
        sxy += (std::log(c.nodes[i]) - mx) * (std::log(c.nita[i]) - my);
    }
    return sxy / sxx;
}

// The points of convergence.txt are the table's cycles, nodes and nita (the
// table shows nita to 4 decimals).
void expect_points_of_the_table(const Convergence& c, const std::vector<Row>& rows) {
    ASSERT_EQ(c.cycles.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(c.cycles[k], rows[k].cycle);
        EXPECT_EQ(c.nodes[k], rows[k].nodes) << "cycle " << k + 1;
        EXPECT_NEAR(c.nita[k], rows[k].nita, 5e-5) << "cycle " << k + 1;
    }
    EXPECT_EQ(c.slope_lines, 1);
}

// Whether line is the runner's count of the elements a cycle's sizes ask
// for, "cycle <k>: its sizes ask for about <n> elements"; fills k and n.
bool is_prediction(const std::string& line, int& k, long long& n) {
    return std::sscanf(line.c_str(), "cycle %d: its sizes ask for about %lld", &k, &n) == 2 &&
           line == "cycle " + std::to_string(k) + ": its sizes ask for about " + std::to_string(n) +
                       " elements";
}

// The lines of a run's console without its predicted counts.
std::vector<std::string> without_predictions(const std::string& out) {
    std::vector<std::string> kept;
    int k;
    long long n;
    for (const std::string& line : lines_of(out))
        if (!is_prediction(line, k, n)) kept.push_back(line);
    return kept;
}

bool is_png(const fs::path& file) {
    return read_file(file).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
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
// kept apart; with a path, that is its PATH.
RunResult run_cycles(const TempDir& dir, const std::vector<std::string>& args,
                     bool merge_stderr = true, const fs::path& path = {}) {
    Command c{{"bash", (examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR, "--out", "run"},
              dir.path};
    if (!path.empty()) c.argv.insert(c.argv.begin(), {"env", "PATH=" + path.string()});
    c.argv.insert(c.argv.end(), args.begin(), args.end());
    c.merge_stderr = merge_stderr;
    return run(c);
}

// dir/path: links to every command on PATH but `name` (the first of each
// name, as PATH finds it), a PATH without that command.
fs::path path_without(const TempDir& dir, const std::string& name) {
    const fs::path bin = dir / "path";
    fs::create_directory(bin);
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(d.empty() ? "." : d, ec)) {
            const fs::path link = bin / e.path().filename();
            if (e.path().filename() != name && !fs::exists(fs::symlink_status(link)))
                fs::create_symlink(e.path(), link);
        }
    }
    return bin;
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
    std::vector<std::string> printed = without_predictions(out);
    std::vector<std::string> table = lines_of(read_file(run / "table.txt"));
    ASSERT_GE(printed.size(), table.size()) << out;
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 3), table); // printed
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
        for (const char* page : {"mesh", "error", "stress"}) {
            std::string ps = read_file(cycle / (page + std::string(".ps")));
            EXPECT_EQ(ps.rfind("%!PS-Adobe-2.0 EPSF-2.0\n%%BoundingBox: 0 0 580 829\n", 0), 0u)
                << cycle / page;
            if (have_command("gs")) EXPECT_TRUE(is_png(cycle / (page + std::string(".png"))));
        }
        // The stress page draws smax, the fourth column of the .str file:
        // psplot's last line closes with the smallest and largest value drawn.
        double lowest = INFINITY, highest = -INFINITY;
        for (const std::string& line : lines_of(read_file(cycle / "cantilevero.str"))) {
            double smax = std::stod(line.substr(39, 12));
            lowest = std::min(lowest, smax);
            highest = std::max(highest, smax);
        }
        std::vector<std::string> drawn = words(last_line(read_file(cycle / "psplot-stress.log")));
        ASSERT_EQ(drawn.size(), 4u) << cycle;
        EXPECT_NEAR(std::stod(drawn[2]), lowest, 1e-6 * std::fabs(lowest)) << cycle;
        EXPECT_NEAR(std::stod(drawn[3]), highest, 1e-6 * std::fabs(highest)) << cycle;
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
// convergence.txt holds the three points and their least-squares rate.
TEST(CycleRunner, PlateWithAHoleLowersTheErrorWithTheFactorThreeAtTheHole) {
    TempDir dir;
    RunResult r = run_cycles(dir, {hole, "3", "0.02"});
    ASSERT_EQ(r.status, 0) << r;
    std::vector<Row> rows = table_rows(read_file(dir / "run" / "table.txt"));
    ASSERT_EQ(rows.size(), 3u) << r;
    EXPECT_LT(rows[1].nita, rows[0].nita);
    EXPECT_LT(rows[2].nita, rows[1].nita);
    Convergence conv = read_convergence(dir / "run" / "convergence.txt");
    expect_points_of_the_table(conv, rows);
    const double slope = least_squares_slope(conv);
    EXPECT_LT(slope, 0); // nita falls as the nodes grow
    EXPECT_NEAR(conv.slope, slope, 5e-5);
    char key[64];
    std::snprintf(key, sizeof key, "nita ~ nodes^%.2f", slope);
    EXPECT_NE(r.out.find(std::string("convergence.txt: ") + key), std::string::npos) << r;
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
    // The target, a nita in percent above 0, is checked with the others.
    for (const char* t : {"0", "-1", "abc", "0.0", "1e400", "1,5"})
        cases.push_back({{"--target", t, cantilever, "2", "0.1"},
                         std::string("cycle.sh: --target must be a nita in percent greater than 0, "
                                     "not \"") +
                             t + "\""});
    cases.push_back(
        {{"--target", "", cantilever, "2", "0.1"}, "cycle.sh: --target needs a nita in percent"});
    cases.push_back({{"--target"}, "cycle.sh: --target needs a nita in percent"});
    // The cap on the elements, a whole number of at least 1 (leading zeros
    // allowed, no sign, no fraction, no exponent), and the solver's name.
    for (const char* n : {"-1", "+5", "1.5", "1e6", "abc", " 5", "5 ", "0x10", "1,000"})
        cases.push_back({{"--max-elements", n, cantilever, "2", "0.1"},
                         std::string("cycle.sh: --max-elements must be a whole number of at least "
                                     "1, not \"") +
                             n + "\""});
    for (const char* n : {"0", "000"})
        cases.push_back({{"--max-elements", n, cantilever, "2", "0.1"},
                         std::string("cycle.sh: --max-elements must be at least 1, not ") + n});
    cases.push_back({{"--max-elements", "", cantilever, "2", "0.1"},
                     "cycle.sh: --max-elements needs a number of elements"});
    cases.push_back({{"--max-elements"}, "cycle.sh: --max-elements needs a number of elements"});
    for (const char* s : {"lu", "Sparse", "gauss,cg", "1"})
        cases.push_back(
            {{"--solver", s, cantilever, "2", "0.1"},
             std::string("cycle.sh: --solver must be gauss, cg or sparse, not \"") + s + "\""});
    cases.push_back(
        {{"--solver", "", cantilever, "2", "0.1"}, "cycle.sh: --solver needs gauss, cg or sparse"});
    // remeshing the background needs the sizes of an accuracy
    cases.push_back(
        {{"--remesh", cantilever, "2", "0.1"}, "cycle.sh: --remesh needs --accuracy <percent>"});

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
    ASSERT_EQ(out.size(), table.size() + 6) << r;
    EXPECT_EQ(table[0], "cycle    nodes  elements  semi-band     nita %   time s     hmin");
    // the count cycle 2's sizes ask for, printed before it is meshed
    int k = 0;
    long long predicted = 0;
    EXPECT_TRUE(is_prediction(out[2], k, predicted)) << out[2];
    EXPECT_EQ(k, 2);
    EXPECT_GT(predicted, 0);
    out.erase(out.begin() + 2);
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
    EXPECT_EQ(out[7].rfind("rate:     ", 0), 0u) << out[7];
    EXPECT_NE(out[7].find("/run/convergence.txt: nita ~ nodes^-"), std::string::npos) << out[7];
}

// A failed cycle ends the run with one line naming the cycle, the program and
// its last line; the cycles before it keep their folders, rows and grids.
// With hmin 1e-5 adapt asks sizes whose mesh needs more memory than any
// machine has, so meshgen of cycle 2 refuses them at once.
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
    // the heading and the row of cycle 1, printed as it ended, then the
    // count cycle 2's sizes ask for
    EXPECT_EQ(without_predictions(r.out), lines_of(table));
    int k = 0;
    long long predicted = 0;
    EXPECT_TRUE(is_prediction(lines_of(r.out).back(), k, predicted)) << r;
    EXPECT_EQ(k, 2);
    EXPECT_GT(predicted, 1000000000LL); // far more than any memory holds
    std::vector<Row> rows = table_rows(table);
    ASSERT_EQ(rows.size(), 1u) << table;
    EXPECT_EQ(rows[0].cycle, 1);
    for (const char* f : {"cantilevero.vtu", "mesh.ps", "error.ps", "stress.ps", "cantilevero.me"})
        EXPECT_TRUE(fs::exists(run / "cycle1" / f)) << f;
    Convergence conv = read_convergence(run / "convergence.txt");
    expect_points_of_the_table(conv, rows); // cycle 1, and no slope from one point
    EXPECT_TRUE(std::isnan(conv.slope));
    EXPECT_FALSE(fs::exists(run / "cycle3"));
    std::string pvd = read_file(run / "cantilever.pvd");
    EXPECT_NE(pvd.find("file=\"cycle1/cantilevero.vtu\""), std::string::npos) << pvd;
    EXPECT_EQ(pvd.find("cycle2"), std::string::npos) << pvd;
    EXPECT_TRUE(pvd.ends_with("</VTKFile>\n")) << pvd;
}

// A target stops the run after the first cycle whose nita, as its row shows
// it, is at or below it, with cycles to spare: the hole with hmin 0.02 is
// above 1.2 % at cycle 1 and below it at cycle 2 of 5. The line saying so
// follows the row; the closing lines and the files are those of the cycles run.
// A target equal to the nita of cycle 1's row stops at cycle 1.
TEST(CycleRunner, StopsAtTheFirstCycleThatReachesTheTarget) {
    TempDir dir;
    RunResult r = run_cycles(dir, {"--target", "1.2", hole, "5", "0.02"}, false);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.err, "");
    const fs::path run = dir / "run";
    std::vector<Row> rows = table_rows(read_file(run / "table.txt"));
    ASSERT_GE(rows.size(), 2u) << r;
    ASSERT_LT(rows.size(), 5u) << r;
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) EXPECT_GT(rows[k].nita, 1.2) << r;
    EXPECT_LE(rows.back().nita, 1.2) << r;
    const std::size_t last = rows.size();
    std::vector<std::string> out = without_predictions(r.out);
    ASSERT_EQ(lines_of(r.out).size(), out.size() + last - 1) << r; // one before each cycle > 1
    ASSERT_EQ(out.size(), last + 7) << r; // heading, rows, target, blank, four closing lines
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + last + 1),
              lines_of(read_file(run / "table.txt")));
    EXPECT_EQ(out[last + 1],
              "target nita 1.2 % reached at cycle " + std::to_string(last) + " of 5");
    EXPECT_EQ(out[last + 2], "");
    EXPECT_EQ(out.back().rfind("rate:     ", 0), 0u) << r;
    EXPECT_FALSE(fs::exists(run / ("cycle" + std::to_string(last + 1))));
    expect_points_of_the_table(read_convergence(run / "convergence.txt"), rows);
    std::string pvd = read_file(run / "hole.pvd");
    EXPECT_NE(pvd.find("file=\"cycle" + std::to_string(last) + "/holeo.vtu\""), std::string::npos);
    EXPECT_EQ(pvd.find("cycle" + std::to_string(last + 1)), std::string::npos) << pvd;

    char first[32];
    std::snprintf(first, sizeof first, "%.4f", rows[0].nita);
    r = run_cycles(dir, {"--target", first, hole, "5", "0.02"}, false);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(table_rows(read_file(run / "table.txt")).size(), 1u) << r;
    EXPECT_NE(r.out.find(std::string("target nita ") + first + " % reached at cycle 1 of 5\n"),
              std::string::npos)
        << r;
}

// A target the last cycle ends above is told in the last line, status 0;
// without gnuplot convergence.txt is written and the rate line says no
// picture was drawn; one cycle fits no rate.
TEST(CycleRunner, AMissedTargetAndNoGnuplotAreToldInTheClosingLines) {
    TempDir dir;
    const fs::path path = path_without(dir, "gnuplot");
    RunResult r = run_cycles(dir, {"--target", "0.5", cantilever, "1", "0.03"}, false, path);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.err, "");
    const fs::path run = dir / "run";
    std::vector<Row> rows = table_rows(read_file(run / "table.txt"));
    ASSERT_EQ(rows.size(), 1u) << r;
    ASSERT_GT(rows[0].nita, 0.5) << r;
    std::vector<std::string> out = lines_of(r.out);
    ASSERT_EQ(out.size(), 8u) << r; // heading, row, blank, four closing lines, target
    char missed[96];
    std::snprintf(missed, sizeof missed, "target nita 0.5 %% not reached: cycle 1 ended at %.4f %%",
                  rows[0].nita);
    EXPECT_EQ(out[7], missed);
    EXPECT_EQ(out[6], "rate:     " + (run / "convergence.txt").string() +
                          ": no rate fitted (fewer than two node counts with nita above 0)"
                          " (no gnuplot here: no convergence.png drawn)");
    Convergence conv = read_convergence(run / "convergence.txt");
    expect_points_of_the_table(conv, rows);
    EXPECT_TRUE(std::isnan(conv.slope));
    EXPECT_FALSE(fs::exists(run / "convergence.png"));
}

// With gnuplot the run draws convergence.png and says so; gnuplot's log goes.
TEST(CycleRunner, DrawsTheConvergenceWithGnuplot) {
    if (!have_command("gnuplot")) GTEST_SKIP() << "no gnuplot here";
    TempDir dir;
    RunResult r = run_cycles(dir, {cantilever, "2", "0.03,0.02"}, false);
    ASSERT_EQ(r.status, 0) << r;
    const fs::path run = dir / "run";
    EXPECT_TRUE(is_png(run / "convergence.png"));
    EXPECT_FALSE(fs::exists(run / "gnuplot.log"));
    Convergence conv = read_convergence(run / "convergence.txt");
    expect_points_of_the_table(conv, table_rows(read_file(run / "table.txt")));
    char rate[128];
    std::snprintf(rate, sizeof rate, ": nita ~ nodes^%.2f, drawn in convergence.png", conv.slope);
    EXPECT_TRUE(lines_of(r.out).back().ends_with(rate)) << r;
}

} // namespace
