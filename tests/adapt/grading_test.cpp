// Sizes that may grow (--grow) on a small grid of right triangles: the
// error spread evenly over the next mesh against its closed form, the bounds
// of one cycle, the grading across shared nodes, and the command line.
#include "adapt/adapt.hpp"
#include "adapt_fixture.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace adapt_testing;

constexpr double c = 0.4330127018922193; // sqrt(3)/4, an element of size h covers c h^2

// nx by ny squares of side s, each split along its diagonal from the lower
// left corner into two triangles of area s^2 / 2, counterclockwise.
Mesh grid(int nx, int ny, double s) {
    Mesh m;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) m.xy.push_back({i * s, j * s});
    auto node = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            m.corners.push_back({node(i, j), node(i + 1, j), node(i + 1, j + 1)});
            m.corners.push_back({node(i, j), node(i + 1, j + 1), node(i, j + 1)});
        }
    return m;
}

// The estimator after the norms: err_norm as given, ||u||g^2 = ug, the
// accuracy (a fraction) and hmin.
void state(Fixture& f, const std::vector<double>& err2, double ug, double accuracy, double hmin) {
    f.a.recovery = true;
    f.a.grow = true;
    f.a.accuracy = accuracy;
    f.a.hmin = hmin;
    f.a.hmin_def = 1;
    f.a.err_norm = err2;
    f.a.disp_norm.assign(err2.size(), ug / static_cast<double>(err2.size()));
    adapt::energy_norm_g(f.a);
    adapt::u_norm_g(f.a);
}

// The largest ratio of the sizes of two elements around one node.
double worst_ratio(const Fixture& f, const std::vector<double>& sizes) {
    double worst = 1;
    for (int n = 1; n <= f.a.m.nn; ++n) {
        double lo = 1e300, hi = 0;
        for (int e : f.a.sort.row(n)) {
            lo = std::min(lo, sizes[e - 1]);
            hi = std::max(hi, sizes[e - 1]);
        }
        if (hi > 0) worst = std::max(worst, hi / lo);
    }
    return worst;
}

// With p = 1 a new element of size h in K carries (||e||K^2 / A) (h / hK)^2
// c h^2, so h = g_K e_t^(1/2) with g_K = (hK^2 A / (c ||e||K^2))^(1/4); with
// N = sum A / (c h^2) = S / e_t and e_t^2 = eta^2 / N, e_t = eta^2 / S,
// S = sum A / (c g_K^2). An error density varying by at most 4 keeps the
// sizes within 4^(1/4) = 1.41 of each other, so no bound or grading acts.
TEST(AdaptGrow, SizesSpreadTheErrorEvenlyAsTheClosedFormGivesThem) {
    Fixture f(grid(4, 4, 1.0));
    const int ne = f.a.m.ne;
    std::vector<double> err2(ne);
    for (int e = 0; e < ne; ++e) err2[e] = 6e-6 * (1 + 3.0 * e / (ne - 1)); // 1 to 4
    const double ug = 1.0, accuracy = 0.02;
    state(f, err2, ug, accuracy, 1e-6);
    const std::vector<double> h0 = f.a.hi;
    const double area = 0.5;
    double s = 0;
    for (int e = 0; e < ne; ++e) s += area / (c * std::sqrt(h0[e] * h0[e] * area / (c * err2[e])));
    const double eta2 = accuracy * accuracy * ug;
    const double et = eta2 / s; // the share of one element of the next mesh, e_t
    adapt::err_alloc_glob(f.a);
    EXPECT_NEAR(std::sqrt(f.a.grow_share), et, 2e-3 * et);
    EXPECT_NEAR(static_cast<double>(f.a.grow_elements), s / et, 0.5 + 2e-3 * s / et);
    ASSERT_EQ(f.a.sized, ne);
    int grown = 0, refined = 0;
    for (int e = 0; e < ne; ++e) {
        SCOPED_TRACE(e);
        // the rule itself, from the share it settled on: h (e_t / e^K)^(1/2)
        const double normalised = std::sqrt(c * h0[e] * h0[e] / area * err2[e]);
        const double rule = h0[e] * std::sqrt(std::sqrt(f.a.grow_share) / normalised);
        EXPECT_NEAR(f.a.he[e], rule, tight * rule);
        EXPECT_NEAR(f.a.hi[e], rule, tight * rule); // within every bound
        const double closed = std::sqrt(et * std::sqrt(h0[e] * h0[e] * area / (c * err2[e])));
        EXPECT_NEAR(f.a.hi[e], closed, 2e-3 * closed);
        grown += f.a.hi[e] > h0[e];
        refined += f.a.hi[e] < h0[e];
    }
    EXPECT_GT(grown, 0);
    EXPECT_GT(refined, 0);
    EXPECT_EQ(f.a.grown, grown);
    EXPECT_EQ(f.a.refined, refined);
    // the rule's count is the one the sizes give
    double n = 0;
    for (int e = 0; e < ne; ++e) n += area / (c * f.a.hi[e] * f.a.hi[e]);
    EXPECT_NEAR(static_cast<double>(f.a.grow_elements), n, 0.5 + 2e-3 * n); // rounded
}

// One error everywhere: every element gets the same size, which the bounds
// of one cycle (1/4 to 2 of its own) and hmin then hold.
TEST(AdaptGrow, OneCycleChangesASizeWithinItsBoundsAndHminBelow) {
    struct Case {
        double err2;   // every element's error energy
        double hmin;   // the lower bound
        double factor; // the new size over the current one
        int grown, refined;
    } cases[] = {
        {1e2, 1e-6, 0.25, 0, 32},                   // far above its share: a quarter
        {1e-12, 1e-6, 2.0, 32, 0},                  // far below: twice
        {0.0, 1e-6, 2.0, 32, 0},                    // no error: twice
        {1e2, 0.5, 0.5 / 1.138071187457698, 0, 32}, // a quarter is below hmin 0.5
        {1e2, 5.0, 1.0, 0, 0},                      // hmin above the size itself: kept
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.err2) + " " + std::to_string(k.hmin));
        Fixture f(grid(4, 4, 1.0));
        const int ne = f.a.m.ne;
        state(f, std::vector<double>(ne, k.err2), 1.0, 0.02, k.hmin);
        const std::vector<double> h0 = f.a.hi;
        ASSERT_NEAR(h0[0], (2 + std::sqrt(2.0)) / 3, tight);
        adapt::err_alloc_glob(f.a);
        for (int e = 0; e < ne; ++e) {
            EXPECT_NEAR(f.a.hi[e], k.factor * h0[e], tight) << e;
            EXPECT_LE(f.a.hi[e], 2 * h0[e] * (1 + tight)) << e;
            EXPECT_GE(f.a.hi[e], 0.25 * h0[e] * (1 - tight)) << e;
        }
        EXPECT_EQ(f.a.grown, k.grown);
        EXPECT_EQ(f.a.refined, k.refined);
    }
}

// Grading takes a size down to 1.5 times the smallest around a node, never
// raises one, and keeps every smallest size: one element of 0.01 among
// sizes of 1 gives 0.015 to those sharing a node with it, 0.0225 to the
// next ring, ...
TEST(AdaptGrow, GradingHoldsTheRatioAcrossEverySharedNode) {
    Fixture f(grid(6, 6, 1.0));
    const int ne = f.a.m.ne;
    std::vector<double> sizes(ne);
    for (int e = 0; e < ne; ++e) sizes[e] = 0.5 + 0.5 * ((e * 7) % 5); // 0.5 to 2.5
    const int tiny = 36;                                               // mid grid
    sizes[tiny] = 0.01;
    const std::vector<double> before = sizes;
    ASSERT_GT(worst_ratio(f, before), 1.5);
    adapt::grade_sizes(f.a, sizes);
    EXPECT_LE(worst_ratio(f, sizes), 1.5 * (1 + tight));
    for (int e = 0; e < ne; ++e) EXPECT_LE(sizes[e], before[e]) << e;
    EXPECT_EQ(sizes[tiny], 0.01);
    for (int node : model::corners(f.a.m, tiny))
        for (int e : f.a.sort.row(node))
            if (e - 1 != tiny) {
                EXPECT_NEAR(sizes[e - 1], 0.015, tight) << e;
            }
    // sizes within the ratio already are left as they are
    std::vector<double> even(ne, 0.7);
    adapt::grade_sizes(f.a, even);
    for (double h : even) EXPECT_EQ(h, 0.7);
}

// A hot spot of error in one corner of the grid: the written sizes hold the
// ratio around every node and the growth bound; the report and the console
// name the rule, and the next mesh's line is there.
TEST(AdaptGrow, AHotSpotRefinesAroundItGradedAndTheRestGrows) {
    Fixture f(grid(8, 8, 1.0));
    const int ne = f.a.m.ne;
    std::vector<double> err2(ne, 1e-9);
    err2[0] = err2[1] = 1.0;
    state(f, err2, 1.0, 0.05, 1e-6);
    const std::vector<double> h0 = f.a.hi;
    adapt::err_alloc_glob(f.a);
    EXPECT_LE(worst_ratio(f, f.a.hi), 1.5 * (1 + tight));
    for (int e = 0; e < ne; ++e) EXPECT_LE(f.a.hi[e], 2 * h0[e] * (1 + tight)) << e;
    EXPECT_NEAR(f.a.hi[0], 0.25 * h0[0], tight);
    EXPECT_NEAR(f.a.hi[ne - 1], 2 * h0[ne - 1], tight);
    EXPECT_GT(f.a.grown, 0);
    EXPECT_GT(f.a.next_elements, 0);
    const std::string report = contents(f.a.fp2);
    EXPECT_NE(report.find(" size rule: the error spread evenly over the next mesh"),
              std::string::npos);
    EXPECT_NE(report.find(" elements grown = "), std::string::npos);
    EXPECT_NE(report.find(" next mesh: about "), std::string::npos);
    const std::string console = contents(f.a.out);
    EXPECT_NE(console.find(" grow: "), std::string::npos);
}

// --grow is taken only with --recovery and --accuracy, in any order, once.
TEST(AdaptGrow, TakenOnlyWithRecoveryAndAnAccuracy) {
    struct Case {
        std::vector<const char*> argv;
        const char* refusal; // the message, or nullptr when taken
    } cases[] = {
        {{"adapt", "p", "0.1", "--recovery", "--accuracy", "1", "--grow"}, nullptr},
        {{"adapt", "p", "0.1", "--grow", "--accuracy", "1", "--recovery"}, nullptr},
        {{"adapt", "p", "0.1", "--grow"}, "--grow needs --recovery and --accuracy <percent>"},
        {{"adapt", "p", "0.1", "--grow", "--recovery"},
         "--grow needs --recovery and --accuracy <percent>"},
        {{"adapt", "p", "0.1", "--accuracy", "1", "--grow"},
         "--grow needs --recovery and --accuracy <percent>"},
        {{"adapt", "p", "0.1", "--recovery", "--accuracy", "1", "--grow", "--grow"},
         "unknown or repeated option \"--grow\" (see adapt --help)"},
    };
    for (const Case& k : cases) {
        Adapt a;
        const int argc = static_cast<int>(k.argv.size());
        if (k.refusal) {
            try {
                adapt::command_line(a, argc, k.argv.data());
                ADD_FAILURE() << "taken: " << k.refusal;
            } catch (const common::Error& e) {
                EXPECT_STREQ(e.what(), k.refusal);
            }
            continue;
        }
        adapt::command_line(a, argc, k.argv.data());
        EXPECT_TRUE(a.grow);
        EXPECT_TRUE(a.recovery);
        EXPECT_DOUBLE_EQ(a.accuracy, 0.01);
    }
}

} // namespace
