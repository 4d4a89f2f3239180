// End to end: the examples from their geometry files. bgmesh makes the
// background of each, and adaptive cycles (meshgen, femsolve with
// renumbering, adapt) reach the answers of the hand-made backgrounds: the
// plate with a hole its averaged sigma_x at (0, 1) within 1 % of the
// reference 3.086, the thick ring its inner radial displacement within
// 0.1 % of the closed form, the L-shaped plate a falling nita with its
// largest element error at the re-entrant corner.
#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/results_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
constexpr double written = 1e-5; // coordinates are written with 5 decimals

// Runs bgmesh on examples/<name>.geom in dir, then one cycle per hmin, cycle
// k in dir/cycle<k> as the cycle runner lays them out. The nita of each cycle.
std::vector<double> cycles(const TempDir& dir, const std::string& name,
                           const std::vector<std::string>& hmins) {
    fs::copy_file(examples / (name + ".geom"), dir / (name + ".geom"));
    RunResult r = run_program(dir.path, "bgmesh", {name});
    EXPECT_EQ(r.status, 0) << r;
    std::vector<double> nita;
    fs::path before = dir.path;
    for (std::size_t k = 1; k <= hmins.size() && r.status == 0; ++k) {
        fs::path here = dir / ("cycle" + std::to_string(k));
        fs::create_directory(here);
        const bool first = k == 1;
        fs::copy_file(before / (first ? name + ".dat" : name + "o.dat"), here / (name + ".dat"));
        fs::copy_file(before / (first ? name + ".men" : name + "o.me"),
                      here / (name + (first ? ".men" : ".me")));
        fs::copy_file(before / (first ? name + ".bnd" : name + "o.bnd"), here / (name + ".bnd"));
        for (const std::vector<std::string>& step :
             {std::vector<std::string>{"meshgen", name, "1", "1"},
              std::vector<std::string>{"femsolve", name + "o", "1", "1"},
              std::vector<std::string>{"adapt", name + "o", hmins[k - 1]}}) {
            r = run_program(here, step[0], {step.begin() + 1, step.end()});
            EXPECT_EQ(r.status, 0) << "cycle " << k << ": " << r;
            if (r.status != 0) return nita;
        }
        std::size_t at = r.out.find("nita (percent) from the current mesh =");
        EXPECT_NE(at, std::string::npos) << r.out;
        nita.push_back(std::atof(r.out.c_str() + at + 38));
        before = here;
    }
    return nita;
}

void expect_falling(const std::vector<double>& nita, std::size_t count) {
    ASSERT_EQ(nita.size(), count);
    for (std::size_t k = 1; k < nita.size(); ++k)
        EXPECT_LT(nita[k], nita[k - 1]) << "cycle " << k + 1;
}

TEST(GeometryExamples, ThePlateWithAHoleReachesTheReferenceStressAtTheHole) {
    TempDir dir;
    std::vector<double> nita =
        cycles(dir, "hole", {"0.025", "0.015", "0.01", "0.006", "0.004", "0.003"});
    expect_falling(nita, 6);
    const double sigma = nodal_sigma_x(dir / "cycle6" / "holeo.gst", 0, 1, written);
    EXPECT_NEAR(sigma, 3.086, 0.01 * 3.086);
    std::printf("sigma_x at (0, 1) after six cycles: %.4f\n", sigma);
}

TEST(GeometryExamples, TheRingReachesTheClosedFormAtItsInnerRadius) {
    TempDir dir;
    std::vector<double> nita = cycles(dir, "ring", {"0.02", "0.01", "0.005"});
    expect_falling(nita, 3);
    // u(a) = (A / E) ((1 - nu) a + (1 + nu) b^2 / a), A = p a^2 / (b^2 - a^2)
    constexpr double a = 1, b = 2, p = 1, young = 1000, nu = 0.3;
    constexpr double lame = p * a * a / (b * b - a * a);
    constexpr double exact = lame / young * ((1 - nu) * a + (1 + nu) * b * b / a);
    // The listing numbers the nodes as in the model file femsolve wrote.
    ModelText m = read_model_text(dir / "cycle3" / "ring_.dat");
    auto d = listing_displacements(dir / "cycle3" / "ringo.fem");
    int count = 0;
    double worst = 0;
    for (const auto& [n, q] : m.nodes) {
        double r = std::hypot(q.first, q.second);
        if (std::fabs(r - a) > written) continue;
        ASSERT_TRUE(d.count(n)) << "node " << n;
        double ur = (d[n].first * q.first + d[n].second * q.second) / r;
        worst = std::max(worst, std::fabs(ur - exact) / exact);
        ++count;
    }
    EXPECT_GT(count, 24);
    EXPECT_LT(worst, 0.001);
    std::printf("inner radial displacement within %.4f %% after three cycles\n", 100 * worst);
}

TEST(GeometryExamples, TheLShapedPlateRefinesAtItsReEntrantCorner) {
    TempDir dir;
    std::vector<double> nita = cycles(dir, "lshape", {"0.005", "0.002", "0.001", "0.0005"});
    expect_falling(nita, 4);
    for (int k = 1; k <= 4; ++k) {
        const fs::path here = dir / ("cycle" + std::to_string(k));
        ModelText m = read_model_text(here / "lshapeo.dat");
        std::istringstream err(read_file(here / "lshapeo.err"));
        double e, worst = -1;
        std::size_t at = 0;
        for (std::size_t j = 0; err >> e; ++j)
            if (e > worst) worst = e, at = j;
        ASSERT_LT(at, m.elements.size());
        bool corner = false;
        for (int n : m.elements[at]) {
            auto [x, y] = m.nodes.at(n);
            corner = corner || (std::fabs(x - 1) <= written && std::fabs(y - 1) <= written);
        }
        EXPECT_TRUE(corner) << "cycle " << k << ": the largest error is in element " << at + 1;
    }
}

RunResult runner(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv{(examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR};
    argv.insert(argv.end(), args.begin(), args.end());
    Command c{argv, dir.path};
    c.merge_stderr = true;
    return run(c);
}

// The runner given a geometry file makes the project in the run folder with
// bgmesh and cycles on it; a geometry file that bgmesh refuses ends the run
// before anything is created.
TEST(GeometryExamples, TheCycleRunnerStartsFromAGeometryFile) {
    TempDir dir;
    fs::copy_file(examples / "ring.geom", dir / "ring.geom");
    RunResult r = runner(dir, {"ring.geom", "1", "0.02"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(r.out.rfind("bgmesh: ring.dat: ", 0), 0u) << r.out;
    for (const char* f :
         {"ring.geom", "ring.dat", "ring.men", "ring.bnd", "bgmesh.log", "cycle1/ring.dat",
          "cycle1/ring.men", "cycle1/ring.bnd", "cycle1/ringo.vtu", "table.txt"})
        EXPECT_TRUE(fs::exists(dir / "ring-cycles" / f)) << f;
    EXPECT_EQ(read_file(dir / "ring-cycles" / "cycle1" / "ring.dat"),
              read_file(dir / "ring-cycles" / "ring.dat"));

    write_file(dir / "bad.geom", "outline\nstart 0 0\nline a 1 0\n");
    r = runner(dir, {"bad.geom", "1", "0.02"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "cycle.sh: bgmesh bad failed: bad.geom, line 3: the outline does not close: "
                     "its last piece a ends at (1, 0), not at its start (0, 0)\n");
    r = runner(dir, {"none.geom", "1", "0.02"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "cycle.sh: cannot open none.geom\n");
    EXPECT_FALSE(fs::exists(dir / "bad-cycles"));
    EXPECT_FALSE(fs::exists(dir / "none-cycles"));
}

} // namespace
