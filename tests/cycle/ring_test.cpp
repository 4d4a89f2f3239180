// End to end: one cycle of the shipped thick ring (meshgen, then femsolve)
// against the closed form of a thick cylinder under internal pressure in
// plane stress. The generated mesh keeps its curved sides on the circles and
// the pressure's resultant on the quarter arc; the inner radial displacement
// is that of the closed form within what this mesh reaches.
#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/results_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;

constexpr double inner = 1, outer = 2, pressure = 1, young = 1000, poisson = 0.3, thickness = 1;
// The radial displacement at the inner radius, from the closed form
// u(r) = (A / E) ((1 - nu) r + (1 + nu) b^2 / r), A = p a^2 / (b^2 - a^2).
constexpr double lame_a = pressure * inner * inner / (outer * outer - inner * inner);
constexpr double inner_exact =
    lame_a / young * ((1 - poisson) * inner + (1 + poisson) * outer * outer / inner);
// The relative error the first mesh of ring.men reaches at the inner radius.
constexpr double inner_tolerance = 0.005;
// Coordinates are written with 5 decimals.
constexpr double written = 1e-5;

double radius(const std::pair<double, double>& p) {
    return std::hypot(p.first, p.second);
}

class Ring : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        for (const char* ext : {".dat", ".men", ".bnd"})
            write_file(*dir / ("ring" + std::string(ext)),
                       read_file(examples / ("ring" + std::string(ext))));
        RunResult r = run_program(dir->path, "meshgen", {"ring", "1", "1"});
        ASSERT_EQ(r.status, 0) << r;
        r = run_program(dir->path, "femsolve", {"ringo", "1", "1"});
        ASSERT_EQ(r.status, 0) << r;
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static TempDir* dir;
};
TempDir* Ring::dir = nullptr;

TEST_F(Ring, EveryCurvedBoundaryNodeLiesOnItsCircle) {
    ModelText m = read_model_text(*dir / "ringo.dat");
    ASSERT_FALSE(m.elements.empty());
    auto on_axis = [&](int a, int b, bool x) {
        auto pa = m.nodes.at(a), pb = m.nodes.at(b);
        return x ? std::fabs(pa.first) < written && std::fabs(pb.first) < written
                 : std::fabs(pa.second) < written && std::fabs(pb.second) < written;
    };
    int curved[2] = {0, 0};
    for (auto [a, b] : boundary_sides(m)) {
        if (on_axis(a, b, true) || on_axis(a, b, false)) continue; // a symmetry line
        for (int n : {a, b}) {
            double r = radius(m.nodes.at(n));
            double circle = r < (inner + outer) / 2 ? inner : outer;
            EXPECT_NEAR(r, circle, written) << "node " << n;
        }
        ++curved[radius(m.nodes.at(a)) < (inner + outer) / 2 ? 0 : 1];
    }
    // Both quarter arcs are split into many sides, not left as the background's chords.
    EXPECT_GT(curved[0], 12);
    EXPECT_GT(curved[1], 12);
}

TEST_F(Ring, TheLoadsAreTheResultantOfThePressureOnTheQuarterArc) {
    ModelText m = read_model_text(*dir / "ringo.dat");
    EXPECT_NEAR(m.fx, pressure * inner * thickness, written * 2);
    EXPECT_NEAR(m.fy, pressure * inner * thickness, written * 2);
}

TEST_F(Ring, TheInnerRadialDisplacementIsTheClosedForm) {
    // The listing numbers the nodes as in the model file femsolve wrote.
    ModelText m = read_model_text(*dir / "ring_.dat");
    auto d = listing_displacements(*dir / "ringo.fem");
    int count = 0;
    double worst = 0;
    for (const auto& [n, p] : m.nodes) {
        double r = radius(p);
        if (std::fabs(r - inner) > written) continue;
        ASSERT_TRUE(d.count(n)) << "node " << n << " is not in the listing";
        double ur = (d[n].first * p.first + d[n].second * p.second) / r;
        worst = std::max(worst, std::fabs(ur - inner_exact) / inner_exact);
        ++count;
    }
    EXPECT_GT(count, 12);
    EXPECT_LT(worst, inner_tolerance);
    std::printf("inner radial displacement within %.4f %% of %.6e at %d nodes\n", 100 * worst,
                inner_exact, count);
}

} // namespace
