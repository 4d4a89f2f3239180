// The estimate's options on small meshes built in memory: the recovery-based
// estimate (signed nodal means, the error of the linear field integrated
// over each element) and the sizes for a requested accuracy; the command
// line that gives them.
#include "adapt/adapt.hpp"
#include "adapt_fixture.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace adapt_testing;

// The recovery estimate over the whole mesh, up to the new sizes.
void recover(Fixture& f, double hmin) {
    f.a.recovery = true;
    f.a.hmin = hmin;
    f.a.hmin_def = 1;
    adapt::err(f.a);
}

// ---------------------------------------------------------------- recovery

TEST(AdaptRecovery, UniformStressFieldHasNoErrorAndItsExactEnergy) {
    Mesh m = square({-50, 20, 5}, {-50, 20, 5});
    m.nu = 0.3;
    Fixture f(m);
    recover(f, 0.5);
    // s^T C s = (sx^2 + sy^2 - 2 nu sx sy + 2 (1 + nu) sxy^2) / E over the area 2.
    const double density = (2500.0 + 400.0 + 2 * 0.3 * 1000.0 + 2 * 1.3 * 25.0) / 1000.0;
    for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(f.a.err_norm[e], 0.0, tight);
        EXPECT_NEAR(f.a.disp_norm[e], 2 * density, tight * density);
    }
    EXPECT_EQ(f.a.nita, 0.0);
}

// Opposite stresses: the magnitudes average to 100 everywhere and see no
// error; the signed means are 0 on the shared diagonal and +-100 at the
// corners off it, so each element's error field is linear through its
// corners: (-100, 0, -100) in element 1, (100, 100, 0) in element 2.
TEST(AdaptRecovery, OppositeStressesGiveTheIntegralOfTheLinearError) {
    Fixture f(square({100.0, 0, 0}, {-100.0, 0, 0}));
    adapt::avg_signed(f.a);
    EXPECT_DOUBLE_EQ(f.steAN(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(f.steAN(2, 0), 100.0);
    EXPECT_DOUBLE_EQ(f.steAN(3, 0), 0.0);
    EXPECT_DOUBLE_EQ(f.steAN(4, 0), -100.0);
    // The centroid difference goes to the report's avg_err, signed.
    adapt::smooth_signed(f.a);
    EXPECT_DOUBLE_EQ(f.avg_err(1, 0), 100.0 / 3 - 100.0);
    EXPECT_DOUBLE_EQ(f.avg_err(2, 0), -100.0 / 3 + 100.0);
    // Element 1: f = (-100, 0, -100) at its corners; the integral of a linear
    // f^2 is A / 12 ((f1 + f2 + f3)^2 + f1^2 + f2^2 + f3^2) = 2 / 12 (40000 +
    // 20000) = 10000, over E = 1000 with nu = 0. Element 2 is its mirror.
    adapt::recovered_norms(f.a);
    EXPECT_NEAR(f.a.err_norm[0], 10.0, 10 * tight);
    EXPECT_NEAR(f.a.err_norm[1], 10.0, 10 * tight);
    // The smoothed field is (0, 100, 0) and (0, 0, -100): 2 / 12 (10000 + 10000) / 1000.
    EXPECT_NEAR(f.a.disp_norm[0], 10.0 / 3, tight);
    adapt::energy_norm_g(f.a);
    adapt::u_norm_g(f.a);
    adapt::error_ratios(f.a);
    EXPECT_NEAR(f.a.nita, std::sqrt(3.0), tight);
}

TEST(AdaptRecovery, ErrorFallsUnderRefinementOfALinearField) {
    // A strip [0, L] x [0, 1] in n squares of two triangles each, loaded by
    // sx = x (the constant-strain stress of each element its centroid value):
    // the error energy per unit length falls as h^2.
    auto estimate = [](int n) {
        Mesh m;
        const double h = 4.0 / n;
        for (int i = 0; i <= n; ++i) {
            m.xy.push_back({i * h, 0});
            m.xy.push_back({i * h, 1});
        }
        for (int i = 0; i < n; ++i) {
            const int a = 2 * i + 1, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 4;
            m.corners.push_back({a, c, d});
            m.corners.push_back({a, d, b});
            const double x1 = (i * h + 2 * (i + 1) * h) / 3, x2 = (2 * i * h + (i + 1) * h) / 3;
            m.stresses.push_back({x1, 0, 0});
            m.stresses.push_back({x2, 0, 0});
        }
        Fixture f(m);
        recover(f, 0.01);
        return f.a.eg;
    };
    const double coarse = estimate(8), fine = estimate(16);
    EXPECT_GT(coarse, 0.0);
    EXPECT_LT(fine, coarse / 3);
}

// ------------------------------------------------------ sizes for an accuracy

struct Accuracy {
    std::vector<double> err_norm, disp_norm, hi;
    double accuracy, hmin;
    std::vector<double> new_hi;
    int refined;
};

// ug = 100 over two elements at 10 % gives em^2 = 0.01 100 / 2 = 0.5.
const Accuracy accuracy_cases[] = {
    // twice em halves the size (p = 1); below em the size stays
    {{2.0, 0.125}, {50, 50}, {0.8, 0.8}, 0.10, 0.01, {0.4, 0.8}, 1},
    // 1.1 em would be hi / 1.1: at most half, which meshgen remeshes
    {{0.605, 0.5}, {50, 50}, {0.8, 0.8}, 0.10, 0.01, {0.4, 0.8}, 1},
    // four times em is a quarter of the size, bounded below by hmin
    {{8.0, 0.5}, {50, 50}, {0.8, 0.8}, 0.10, 0.3, {0.3, 0.8}, 1},
    // an element already smaller than hmin keeps its size, and no element grows
    {{8.0, 0.0}, {50, 50}, {0.2, 0.8}, 0.10, 0.3, {0.2, 0.8}, 0},
};

TEST(AdaptAccuracySizes, EachElementFromItsOwnErrorNeverGrowing) {
    for (const Accuracy& c : accuracy_cases) {
        Mesh m;
        for (std::size_t k = 0; k < c.hi.size(); ++k) {
            m.xy.push_back({0, 0});
            m.corners.push_back({1, 1, 1}); // geometry is not used here
        }
        m.xy.push_back({1, 0}); // an extent of 1: sizes with 6 decimals
        Fixture f(m);
        f.a.hmin = c.hmin;
        f.a.hmin_def = 1;
        f.a.accuracy = c.accuracy;
        f.a.err_norm = c.err_norm;
        f.a.disp_norm = c.disp_norm;
        f.a.hi = c.hi;
        adapt::energy_norm_g(f.a);
        adapt::u_norm_g(f.a);
        adapt::err_alloc_glob(f.a);
        EXPECT_DOUBLE_EQ(f.a.em, std::sqrt(0.5));
        ASSERT_EQ(f.a.sized, 2);
        for (int e = 0; e < 2; ++e) EXPECT_NEAR(f.a.hi[e], c.new_hi[e], tight) << e;
        EXPECT_EQ(f.a.refined, c.refined);
        // exi is the element's error against its share em.
        EXPECT_NEAR(f.a.exi[0], std::sqrt(c.err_norm[0] / 0.5), tight);
    }
}

// ------------------------------------------------------------ command line

struct Line {
    std::vector<const char*> argv;
    bool recovery;
    double accuracy;     // a fraction
    const char* refusal; // the message, or nullptr when taken
};

const Line lines[] = {
    {{"adapt", "p", "0.1"}, false, 0, nullptr},
    {{"adapt", "p", "0.1", "--recovery"}, true, 0, nullptr},
    {{"adapt", "p", "0.1", "--accuracy", "1"}, false, 0.01, nullptr},
    {{"adapt", "p", "0.1", "--accuracy", "2.5", "--recovery"}, true, 0.025, nullptr},
    {{"adapt", "p", "0.1", "--recovery", "--recovery"},
     false,
     0,
     "unknown or repeated option \"--recovery\" (see adapt --help)"},
    {{"adapt", "p", "0.1", "--fast"},
     false,
     0,
     "unknown or repeated option \"--fast\" (see adapt --help)"},
    {{"adapt", "p", "0.1", "--accuracy"},
     false,
     0,
     "--accuracy needs the relative error wanted, in percent"},
    {{"adapt", "p", "0.1", "--accuracy", "0"},
     false,
     0,
     "--accuracy must be a percent above 0 and below 100, not \"0\""},
    {{"adapt", "p", "0.1", "--accuracy", "100"},
     false,
     0,
     "--accuracy must be a percent above 0 and below 100, not \"100\""},
    {{"adapt", "p", "0.1", "--accuracy", "1%"},
     false,
     0,
     "--accuracy must be a percent above 0 and below 100, not \"1%\""},
    {{"adapt", "p", "0.1", "--accuracy", "nan"},
     false,
     0,
     "--accuracy must be a percent above 0 and below 100, not \"nan\""},
    {{"adapt", "p", "-1", "--recovery"},
     false,
     0,
     "hmin must be a number greater than 0, not \"-1\""},
};

TEST(AdaptOptions, TakenAfterProjectAndHminOrRefusedWithTheirLine) {
    for (const Line& l : lines) {
        Adapt a;
        const int argc = static_cast<int>(l.argv.size());
        if (l.refusal) {
            try {
                adapt::command_line(a, argc, l.argv.data());
                ADD_FAILURE() << "taken: " << l.refusal;
            } catch (const common::Error& e) {
                EXPECT_STREQ(e.what(), l.refusal);
            }
            continue;
        }
        adapt::command_line(a, argc, l.argv.data());
        EXPECT_EQ(a.hmin_def, 1);
        EXPECT_EQ(a.recovery, l.recovery) << argc;
        EXPECT_DOUBLE_EQ(a.accuracy, l.accuracy) << argc;
    }
}

TEST(AdaptOptions, AWordAfterHminThatIsNoOptionLeavesTheRunToAsk) {
    Adapt a;
    const char* argv[] = {"adapt", "p", "0.1", "more"};
    adapt::command_line(a, 4, argv);
    EXPECT_EQ(a.hmin_def, 0);
}

} // namespace
