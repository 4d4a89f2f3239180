// End to end: the estimates of adapt against the true error on the four
// cycles of the shipped thick ring (the cycle runner's hmin list), whose
// closed form is that of a thick cylinder under internal pressure in plane
// stress. The true error energy of a mesh is the integral over each element
// of (s_exact - s_h)^T C (s_exact - s_h), C the compliance; its relative
// error is measured against the integral of s_exact^T C s_exact over the
// same mesh, as nita measures ||e|| against the energy of its smoothed
// stresses. Both are per unit thickness without the factor 1/2, as adapt's.
#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;

constexpr double inner = 1, outer = 2, pressure = 1, young = 1000, poisson = 0.3;
constexpr double lame_a = pressure * inner * inner / (outer * outer - inner * inner);
const char* const hmins[] = {"0.02", "0.01", "0.005", "0.003"};
// The effectivity nita / true relative error the recovery estimate keeps.
constexpr double effectivity_low = 0.95, effectivity_high = 1.05;

// The exact stress sx, sy, sxy at (x, y): sr = A (1 - b^2/r^2),
// st = A (1 + b^2/r^2), turned from polar to Cartesian axes.
void exact_stress(double x, double y, double s[3]) {
    const double r2 = x * x + y * y, c2 = x * x / r2, s2 = y * y / r2, cs = x * y / r2;
    const double sr = lame_a * (1 - outer * outer / r2), st = lame_a * (1 + outer * outer / r2);
    s[0] = sr * c2 + st * s2;
    s[1] = sr * s2 + st * c2;
    s[2] = (sr - st) * cs;
}

// s^T C s with C the compliance of plane stress.
double compliance_energy(const double s[3]) {
    return (s[0] * s[0] + s[1] * s[1] - 2 * poisson * s[0] * s[1] +
            2 * (1 + poisson) * s[2] * s[2]) /
           young;
}

// The seven-point rule of degree 5 on a triangle: barycentric a, b, b and
// weights (of the area).
struct Point {
    double a, b, w;
};
constexpr Point rule[] = {{1.0 / 3, 1.0 / 3, 0.225},
                          {0.059715871789770, 0.470142064105115, 0.132394152788506},
                          {0.797426985353087, 0.101286507323456, 0.125939180544827}};

struct Energies {
    double error = 0; // sum over the elements of the true error energy
    double exact = 0; // sum over the elements of the exact stress energy
};

// The true error energies of a mesh from its model file and the element
// stresses femsolve wrote for it.
Energies true_energies(const fs::path& model, const fs::path& stresses) {
    ModelText m = read_model_text(model);
    std::istringstream str(read_file(stresses));
    Energies sum;
    for (const auto& corners : m.elements) {
        double sh[3];
        str >> sh[0] >> sh[1] >> sh[2];
        std::string rest;
        std::getline(str, rest);
        const auto p0 = m.nodes.at(corners[0]), p1 = m.nodes.at(corners[1]),
                   p2 = m.nodes.at(corners[2]);
        const double area = 0.5 * std::fabs((p1.first - p0.first) * (p2.second - p0.second) -
                                            (p2.first - p0.first) * (p1.second - p0.second));
        for (const Point& q : rule) {
            const double bary[3][3] = {{q.a, q.b, q.b}, {q.b, q.a, q.b}, {q.b, q.b, q.a}};
            const int images = q.a == q.b ? 1 : 3;
            for (int k = 0; k < images; ++k) {
                const double* l = bary[k];
                const double x = l[0] * p0.first + l[1] * p1.first + l[2] * p2.first;
                const double y = l[0] * p0.second + l[1] * p1.second + l[2] * p2.second;
                double se[3], d[3];
                exact_stress(x, y, se);
                for (int c = 0; c < 3; ++c) d[c] = se[c] - sh[c];
                sum.error += q.w * area * compliance_energy(d);
                sum.exact += q.w * area * compliance_energy(se);
            }
        }
    }
    EXPECT_TRUE(str) << stresses << " has fewer lines than elements";
    return sum;
}

// The nita (a fraction) of an adapt console.
double nita_of(const std::string& console) {
    const std::string key = "nita (percent) from the current mesh = ";
    const auto at = console.find(key);
    EXPECT_NE(at, std::string::npos) << console;
    return at == std::string::npos ? 0 : std::stod(console.substr(at + key.size())) / 100;
}

// Cycle k of a ring run in dir/cycle<k>: the shipped background and sizes,
// or the mesh of the cycle before with the sizes adapt wrote for it; the
// mesh generated and analysed. Returns the cycle's folder.
fs::path mesh_and_solve(const TempDir& dir, int k) {
    const fs::path cycle = dir / ("cycle" + std::to_string(k));
    fs::create_directories(cycle);
    if (k == 1) {
        for (const char* ext : {".dat", ".men", ".bnd"})
            write_file(cycle / ("ring" + std::string(ext)),
                       read_file(examples / ("ring" + std::string(ext))));
    } else {
        const fs::path before = dir / ("cycle" + std::to_string(k - 1));
        for (const char* ext : {".dat", ".me", ".bnd"})
            write_file(cycle / ("ring" + std::string(ext)),
                       read_file(before / ("ringo" + std::string(ext))));
    }
    RunResult r = run_program(cycle, "meshgen", {"ring", "1", "1"});
    EXPECT_EQ(r.status, 0) << r;
    r = run_program(cycle, "femsolve", {"ringo", "1", "1"});
    EXPECT_EQ(r.status, 0) << r;
    return cycle;
}

// The true relative error of a cycle's mesh.
double true_relative(const fs::path& cycle) {
    const Energies truth = true_energies(cycle / "ringo.dat", cycle / "ringo.str");
    return std::sqrt(truth.error / truth.exact);
}

TEST(Effectivity, TheRecoveryEstimateMatchesTheTrueErrorOnEveryRingCycle) {
    TempDir dir;
    std::printf("cycle elements  true %%   nita %% default  eff   nita %% recovery  eff\n");
    for (int k = 1; k <= 4; ++k) {
        const fs::path cycle = mesh_and_solve(dir, k);
        ASSERT_FALSE(HasFailure());
        const double truth = true_relative(cycle);
        RunResult recovered = run_program(cycle, "adapt", {"ringo", hmins[k - 1], "--recovery"});
        ASSERT_EQ(recovered.status, 0) << recovered;
        // The default runs last: its sizes make the next mesh, as the cycle runner's.
        RunResult standard = run_program(cycle, "adapt", {"ringo", hmins[k - 1]});
        ASSERT_EQ(standard.status, 0) << standard;
        const double eff_recovered = nita_of(recovered.out) / truth;
        const double eff_standard = nita_of(standard.out) / truth;
        std::printf("%5d %8zu %8.4f %10.4f %9.3f %12.4f %9.3f\n", k,
                    read_model_text(cycle / "ringo.dat").elements.size(), 100 * truth,
                    100 * nita_of(standard.out), eff_standard, 100 * nita_of(recovered.out),
                    eff_recovered);
        EXPECT_GT(eff_recovered, effectivity_low) << "cycle " << k;
        EXPECT_LT(eff_recovered, effectivity_high) << "cycle " << k;
    }
}

// Sizes for 1 %: the cycles reach a nita of 1 % within five, and the true
// error of that mesh is at most the accuracy within the effectivity's bound.
TEST(Effectivity, SizesForOnePercentReachItOnTheRingWithinFiveCycles) {
    TempDir dir;
    constexpr double accuracy = 0.01;
    int reached = 0;
    for (int k = 1; k <= 5 && reached == 0; ++k) {
        const fs::path cycle = mesh_and_solve(dir, k);
        ASSERT_FALSE(HasFailure());
        RunResult r =
            run_program(cycle, "adapt", {"ringo", "0.002", "--recovery", "--accuracy", "1"});
        ASSERT_EQ(r.status, 0) << r;
        const double nita = nita_of(r.out), truth = true_relative(cycle);
        std::printf("cycle %d: %zu elements, nita %.4f %%, true error %.4f %%\n", k,
                    read_model_text(cycle / "ringo.dat").elements.size(), 100 * nita, 100 * truth);
        if (nita <= accuracy) {
            reached = k;
            EXPECT_LT(truth, accuracy / effectivity_low);
        }
    }
    EXPECT_GT(reached, 0) << "nita above 1 % after five cycles";
}

// The cycle runner takes an accuracy as it takes a target: refused before
// any file is touched, or handed to adapt with the recovery estimate.
TEST(Effectivity, TheCycleRunnerRefusesABadAccuracyAndHandsAGoodOneToAdapt) {
    const std::string ring = (examples / "ring").string();
    for (const char* bad : {"0", "100", "-1", "1%", "abc"}) {
        TempDir dir;
        Command c{{"bash", (examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR, "--out",
                   "run", "--accuracy", bad, ring, "1", "0.01"},
                  dir.path};
        c.merge_stderr = true;
        RunResult r = run(c);
        EXPECT_EQ(r.status, 1) << r;
        EXPECT_EQ(r.out, "cycle.sh: --accuracy must be a percent greater than 0 and below 100, "
                         "not \"" +
                             std::string(bad) + "\"\n");
        EXPECT_FALSE(fs::exists(dir / "run")) << bad;
    }
    TempDir dir;
    Command c{{"bash", (examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR, "--out", "run",
               "--accuracy", "2", ring, "1", "0.01"},
              dir.path};
    c.merge_stderr = true;
    RunResult r = run(c);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(read_file(dir / "run" / "cycle1" / "adapt.log").find("accuracy 2.000000 %"),
              std::string::npos);
}

} // namespace
