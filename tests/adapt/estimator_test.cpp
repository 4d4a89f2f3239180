// The estimator's mathematics on small meshes built in memory: nodal
// averaging, element errors, the compliance, the energies and the new sizes;
// the writers given what a step filled before it failed; the whole run on
// its console streams.
#include "adapt/adapt.hpp"
#include "adapt/run.hpp"
#include "adapt_fixture.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"
#include "element/material.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

using namespace adapt_testing;
using testing_support::lines_of;
using testing_support::read_file;
using testing_support::fs::path;

// ---------------------------------------------------------------- averaging

TEST(AdaptAveraging, OneElementHasNoError) {
    Fixture f({{{0, 0}, {3, 0}, {0, 4}}, {{1, 2, 3}}, {{-120.0, 35.5, -7.25}}});
    adapt::avg(f.a);
    adapt::smooth_elements(f.a);
    const double mag[3] = {120.0, 35.5, 7.25};
    for (int n = 1; n <= 3; ++n)
        for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(f.steAN(n, c), mag[c]);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(f.avg_ste(1, c), mag[c]);
        EXPECT_EQ(f.avg_err(1, c), 0.0);
    }
}

TEST(AdaptAveraging, OppositeStressesAverageToTheirMagnitude) {
    Fixture f(square({100.0, 0, 0}, {-100.0, 0, 0}));
    adapt::avg(f.a);
    adapt::smooth_elements(f.a);
    EXPECT_EQ(f.steAN(1, 0), 100.0); // shared diagonal
    EXPECT_EQ(f.steAN(3, 0), 100.0);
    EXPECT_EQ(f.avg_err(1, 0), 0.0);
    EXPECT_EQ(f.avg_err(2, 0), 0.0);
}

TEST(AdaptAveraging, NodeInThreeElementsTakesAThirdWhateverTheSizes) {
    // Node 1 at the origin in three triangles of very different areas.
    Mesh m{{{0, 0}, {10, 0}, {0, 10}, {-0.1, 0}, {0, -1}},
           {{1, 2, 3}, {1, 3, 4}, {1, 5, 2}},
           {{3, -6, 9}, {-30, 60, -90}, {300, 600, 900}}};
    Fixture f(m);
    adapt::avg(f.a);
    EXPECT_NEAR(f.steAN(1, 0), 333.0 / 3, 333.0 * tight);
    EXPECT_NEAR(f.steAN(1, 1), 666.0 / 3, 666.0 * tight);
    EXPECT_NEAR(f.steAN(1, 2), 999.0 / 3, 999.0 * tight);
    // The element error is the distance of the own magnitude from the mean of the corners.
    adapt::smooth_elements(f.a);
    double corners = (f.steAN(1, 0) + f.steAN(5, 0) + f.steAN(2, 0)) / 3.0;
    EXPECT_DOUBLE_EQ(f.avg_err(3, 0), std::fabs(300 - corners));
}

TEST(AdaptAveraging, UnusedNodeAveragesToZeroAndIsWritten) {
    Mesh m = square({5, 6, 7}, {5, 6, 7});
    m.xy.push_back({9, 9}); // node 5, in no element
    Fixture f(m);
    adapt::avg(f.a);
    adapt::pr_steAN(f.a);
    adapt::write_gst(f.a);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.steAN(5, c), 0.0);
    auto gst = lines_of(read_file(f.dir / "unit.gst"));
    ASSERT_EQ(gst.size(), 5u);
    EXPECT_EQ(gst[4], "     9.00000      9.00000  0.00000e+00  0.00000e+00  0.00000e+00 ");
    EXPECT_NE(contents(f.a.fp2).find("  5  0.00000e+00  0.00000e+00  0.00000e+00 \n"),
              std::string::npos);
}

TEST(AdaptAveraging, NodeInMoreThanTwentyElementsAveragesOverAll) {
    // A fan of 24 triangles around node 1; element k carries sx = k.
    Mesh m;
    m.xy.push_back({0, 0});
    const int fan = 24;
    for (int k = 0; k < fan; ++k) {
        double t = 2 * M_PI * k / fan;
        m.xy.push_back({std::cos(t), std::sin(t)});
    }
    for (int k = 0; k < fan; ++k) {
        m.corners.push_back({1, 2 + k, 2 + (k + 1) % fan});
        m.stresses.push_back({static_cast<double>(k + 1), 0, 0});
    }
    Fixture f(m);
    ASSERT_EQ(f.a.sort.row(1).size(), static_cast<std::size_t>(fan));
    adapt::avg(f.a);
    EXPECT_DOUBLE_EQ(f.steAN(1, 0), 12.5); // (1 + ... + 24) / 24
}

// ------------------------------------------------------ compliance and area

TEST(AdaptInversion, ConstitutiveMatrixTimesItsInverseIsTheIdentity) {
    for (double nu : {0.0, 0.3, -0.45, 0.49}) {
        double d[9], c[9];
        element::form_D(nu, 2.1e5, d);
        std::copy(d, d + 9, c);
        ASSERT_EQ(adapt::inv(3, c), -1) << "nu " << nu;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                for (int k = 0; k < 3; ++k) s += d[3 * i + k] * c[3 * k + j];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << "nu " << nu;
            }
    }
}

TEST(AdaptInversion, ZeroPoissonComplianceIsDiagonal) {
    double d[9];
    element::form_D(0.0, 1000.0, d);
    ASSERT_EQ(adapt::inv(3, d), -1);
    const double want[9] = {1e-3, 0, 0, 0, 1e-3, 0, 0, 0, 2e-3};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(d[k], want[k], 1e-18);
}

TEST(AdaptInversion, ExactZeroPivotStopsAndLeavesTheMatrix) {
    const std::array<double, 9> cases[] = {
        {0, 1, 0, 1, 0, 0, 0, 0, 1}, // invertible, but no row exchange is made
        {1, 2, 0, 2, 4, 0, 0, 0, 1}, // singular: the second pivot vanishes
        {0, 0, 0, 0, 0, 0, 0, 0, 0}, // D of E = 0
    };
    for (const auto& m : cases) {
        auto a = m;
        EXPECT_EQ(adapt::inv(3, a.data()), 1);
        EXPECT_EQ(a, m);
    }
}

TEST(AdaptInversion, SmallerOrderUsesOnlyItsCorner) {
    std::array<double, 9> a = {2, 1, 7, 1, 1, 7, 7, 7, 7};
    ASSERT_EQ(adapt::inv(2, a.data()), -1);
    const std::array<double, 9> want = {1, -1, 7, -1, 2, 7, 7, 7, 7};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], want[k], 1e-15);
}

TEST(AdaptArea, SignFollowsTheCornerOrder) {
    Fixture f({{{1, 1}, {4, 1}, {1, 3}}, {{1, 2, 3}, {1, 3, 2}}, {}});
    double ccw = 0, cw = 0;
    adapt::elem_area(f.a, 0, ccw);
    adapt::elem_area(f.a, 1, cw);
    EXPECT_DOUBLE_EQ(ccw, 3.0);
    EXPECT_DOUBLE_EQ(cw, -3.0);
}

// ----------------------------------------------------------------- energies

TEST(AdaptNorms, UniaxialErrorWithZeroPoissonIsAreaSigmaSquaredOverE) {
    Fixture f(square({}, {}));
    f.a.avg_err = {40.0, 0, 0, 0, 0, 0};
    f.a.avg_ste = {40.0, 20.0, 10.0, 0, 0, 0};
    adapt::energy_disp_norm(f.a);
    EXPECT_NEAR(f.a.err_norm[0], 2.0 * 1600 / 1000, 3.2 * tight);
    // sx^2/E + sy^2/E + 2 sxy^2/E, times the area 2
    EXPECT_NEAR(f.a.disp_norm[0], 2.0 * (1600 + 400 + 200) / 1000, 4.4 * tight);
    EXPECT_EQ(f.a.err_norm[1], 0.0);
    EXPECT_EQ(f.a.disp_norm[1], 0.0);
}

TEST(AdaptNorms, EnergyIsTheQuadraticFormOfTheCompliance) {
    Mesh m = square({}, {});
    m.nu = 0.25;
    m.e = 800.0;
    Fixture f(m);
    f.a.avg_err = {3, 2, 1, 0, 0, 0};
    f.a.avg_ste = {3, 2, 1, 0, 0, 0};
    adapt::energy_disp_norm(f.a);
    // (ex^2 + ey^2 - 2 nu ex ey) / E + 2 (1 + nu) exy^2 / E, times the area 2
    double want = 2.0 * ((9 + 4 - 2 * 0.25 * 6) + 2 * 1.25 * 1) / 800;
    EXPECT_NEAR(f.a.err_norm[0], want, want * 1e-14);
    EXPECT_NEAR(f.a.disp_norm[0], want, want * 1e-14);
}

TEST(AdaptNorms, MaterialOneWithoutInverseIsListedAsStopped) {
    Fixture f(square({}, {}));
    f.a.m.amat.insert(f.a.m.amat.begin(), model::Material{1, 0.3, 0.0, 1.0, 0, 0});
    for (std::size_t e = 0; e < 2; ++e) { // elements use material 2
        const auto c = model::corners(f.a.m, e);
        model::set_element(f.a.m.nod, e, c[0], c[1], c[2], 2);
    }
    f.a.m.nm = 2;
    f.a.avg_err = {1, 0, 0, 0, 0, 0};
    f.a.avg_ste = {1, 0, 0, 1, 0, 0};
    adapt::energy_disp_norm(f.a);
    adapt::pr_norms(f.a);
    adapt::pr_singular(f.a);
    EXPECT_EQ(contents(f.a.out), ""); // the elements' material has an inverse
    std::string adp = contents(f.a.fp2);
    const std::string zero_d = "\n \n D Matrix \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " inversion stopped \n";
    EXPECT_EQ(adp.substr(0, zero_d.size()), zero_d);
    EXPECT_NEAR(f.a.err_norm[0], 2.0 / 1000, 1e-15); // material 2: E = 1000, nu = 0
}

// The smallest modulus leaves D without its shear term: the elements of
// that material are named on the console, and their energies are measured
// with D itself.
TEST(AdaptNorms, ElementsWhoseMaterialHasNoInverseAreNamedOnTheConsole) {
    Mesh m = square({}, {});
    m.nu = 0.3;
    m.e = std::numeric_limits<double>::denorm_min();
    Fixture f(m);
    f.a.avg_err = {1, 0, 0, 0, 0, 0};
    f.a.avg_ste = {1, 0, 0, 1, 0, 0};
    adapt::energy_disp_norm(f.a);
    adapt::pr_singular(f.a);
    EXPECT_EQ(f.a.singular, (std::vector<int>{1, 2}));
    EXPECT_EQ(contents(f.a.out),
              "inversion stopped at element no = 1 \ninversion stopped at element no = 2 \n");
    EXPECT_FALSE(f.a.c1_inverted);
    EXPECT_EQ(f.a.err_norm[0], 2.0 * f.a.d1[0]); // area 2 times D's first entry
}

// ---------------------------------------------------------------- new sizes

// err_alloc_glob on given energies and current sizes with hmin from the command line.
struct Sizes {
    std::vector<double> new_hi;
    std::string adp, err, me;
};

Sizes new_sizes(std::vector<double> err_norm, std::vector<double> disp_norm, std::vector<double> hi,
                double hmin) {
    Mesh m;
    for (std::size_t k = 0; k < hi.size(); ++k) {
        m.xy.push_back({0, 0});
        m.corners.push_back({1, 1, 1}); // geometry is not used here
    }
    Fixture f(m);
    f.a.hmin = hmin;
    f.a.hmin_def = 1;
    f.a.err_norm = err_norm;
    f.a.disp_norm = disp_norm;
    f.a.hi = hi;
    adapt::energy_norm_g(f.a);
    adapt::u_norm_g(f.a);
    adapt::err_alloc_glob(f.a);
    return {f.a.hi, contents(f.a.fp2), contents(f.a.fp4), contents(f.a.fp6)};
}

// The lines of the report after `heading`, up to the next blank line.
std::vector<std::string> section(const std::string& adp, const std::string& heading) {
    std::size_t at = adp.find(heading);
    if (at == std::string::npos) return {};
    std::vector<std::string> rows;
    for (const auto& l : lines_of(adp.substr(at + heading.size()))) {
        if (l.empty()) break;
        rows.push_back(l);
    }
    return rows;
}

TEST(AdaptNewSizes, FourTimesTheErrorEnergyHalvesTheSize) {
    Sizes s = new_sizes({1.0, 4.0}, {10.0, 10.0}, {0.7, 0.7}, 1.0);
    EXPECT_DOUBLE_EQ(s.new_hi[0], 2.0);
    EXPECT_DOUBLE_EQ(s.new_hi[1], 1.0);
    EXPECT_EQ(s.me, " 1   2.000000 \n 2   1.000000 \n");
}

TEST(AdaptNewSizes, ElementErrorInPercentIsFiveTimesTheRatio) {
    std::vector<double> e = {0.3, 1.7, 0.02, 5.0, 0.9}, u = {4, 9, 1, 16, 2};
    Sizes s = new_sizes(e, u, {1, 2, 3, 4, 5}, 0.1);
    auto rows = section(s.adp, "nita_i % \n");
    auto errs = lines_of(s.err);
    ASSERT_EQ(rows.size(), e.size());
    ASSERT_EQ(errs.size(), e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        int n = 0;
        double en = 0, un = 0, exi = 0, hi = 0, nita_i = 0;
        ASSERT_EQ(std::sscanf(rows[i].c_str(), "%d %lf %lf %lf %lf %lf", &n, &en, &un, &exi, &hi,
                              &nita_i),
                  6);
        double listed = std::stod(errs[i]);
        EXPECT_NEAR(listed, 5 * exi, 5 * exi * 1e-5) << rows[i]; // exi has 6 digits
        EXPECT_NEAR(nita_i, listed, 0.05);
    }
}

TEST(AdaptNewSizes, RelativeErrorIsAFractionInTheReport) {
    Sizes s = new_sizes({2.0, 6.0}, {100.0, 100.0}, {1, 1}, 1.0); // nita = sqrt(8/200)
    EXPECT_NE(s.adp.find(" nita = 0.200000 \n"), std::string::npos);
    EXPECT_NE(s.adp.find(" em = 0.500000 \n"), std::string::npos); // 0.05 sqrt(200/2)
}

TEST(AdaptNewSizes, ElementWithoutErrorTakesTheLargestBoundedSize) {
    Sizes s = new_sizes({1.0, 0.0, 4.0}, {1, 1, 1}, {1, 1, 1}, 1.0);
    // predicted: 1 / xi = (1, unbounded, 0.5); he_max = 1, he_min = 0.5 at element 3
    EXPECT_DOUBLE_EQ(s.new_hi[0], 2.0);
    EXPECT_DOUBLE_EQ(s.new_hi[1], 2.0);
    EXPECT_DOUBLE_EQ(s.new_hi[2], 1.0);
    EXPECT_NE(s.adp.find("\n he_min = "), std::string::npos);
    EXPECT_NE(s.adp.find(" el.no = 3\n"), std::string::npos);
    auto err = lines_of(s.err);
    ASSERT_EQ(err.size(), 3u);
    EXPECT_EQ(err[1], "     0.00000 ");
}

TEST(AdaptNewSizes, UniformFieldScalesTheCurrentSizesToHmin) {
    Sizes s = new_sizes({0, 0, 0}, {5, 5, 5}, {3.0, 2.0, 4.0}, 0.5);
    EXPECT_DOUBLE_EQ(s.new_hi[0], 0.75);
    EXPECT_DOUBLE_EQ(s.new_hi[1], 0.5);
    EXPECT_DOUBLE_EQ(s.new_hi[2], 1.0);
    EXPECT_NE(s.adp.find(" nita = 0.000000 \n"), std::string::npos);
    EXPECT_NE(s.adp.find("\n he_min = 2.000000 el.no = 2\n"), std::string::npos);
    EXPECT_EQ(s.err, "     0.00000 \n     0.00000 \n     0.00000 \n");
}

TEST(AdaptNewSizes, ZeroStressEverywhereStaysFinite) {
    Sizes s = new_sizes({0, 0}, {0, 0}, {1.0, 2.0}, 1.0);
    EXPECT_DOUBLE_EQ(s.new_hi[0], 1.0);
    EXPECT_DOUBLE_EQ(s.new_hi[1], 2.0);
    EXPECT_EQ(s.adp.find("nan"), std::string::npos);
    EXPECT_EQ(s.err.find("nan"), std::string::npos);
}

TEST(AdaptNewSizes, EqualRatiosGiveHminEverywhereAndNameTheFirst) {
    // size / error norm = 1 / 1 = 2 / 2 = 3 / 3
    Sizes s = new_sizes({1, 4, 9}, {1, 1, 1}, {1, 2, 3}, 0.25);
    for (double h : s.new_hi) EXPECT_DOUBLE_EQ(h, 0.25);
    EXPECT_NE(s.adp.find(" el.no = 1\n"), std::string::npos);
}

TEST(AdaptNewSizes, ScansKeepTheFirstAndStartFromTheirBounds) {
    double v = 0;
    int i = -1;
    const std::vector<double> ties = {3, 1, 5, 1, 5};
    adapt::min_he(ties, v, i);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(i, 2);
    adapt::max_he(ties, v, i);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(i, 3);
    adapt::min_he(std::vector<double>{0, 0}, v, i); // 0 marks an unbounded size
    EXPECT_EQ(v, 1e30);
    EXPECT_EQ(i, 0);
    adapt::max_he(std::vector<double>{0, 0}, v, i);
    EXPECT_EQ(v, 1e-30);
    EXPECT_EQ(i, 0);
}

TEST(AdaptEstimate, UniformStressFieldHasNoError) {
    Mesh m = square({-50, 20, 5}, {-50, 20, 5});
    m.nu = 0.3;
    Fixture f(m);
    f.a.hmin = 0.5;
    f.a.hmin_def = 1;
    adapt::err(f.a);
    EXPECT_EQ(f.a.err_norm[0], 0.0);
    EXPECT_EQ(f.a.err_norm[1], 0.0);
    EXPECT_GT(f.a.disp_norm[0], 0.0);
    // Both current sizes are (2 + 2 + 2 sqrt 2) / 3: both new sizes are hmin.
    EXPECT_DOUBLE_EQ(f.a.hi[0], 0.5);
    EXPECT_DOUBLE_EQ(f.a.hi[1], 0.5);
    EXPECT_EQ(contents(f.a.fp4), "     0.00000 \n     0.00000 \n");
}

TEST(AdaptAllocation, FailureNamesTheArray) {
    std::vector<double> v;
    try {
        common::alloc_array(v, 1LL << 61, "avg_err");
        ADD_FAILURE() << "an impossible allocation succeeded";
    } catch (const common::Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(" out of core for avg_err", 0), 0u) << e.what();
    }
    common::alloc_array(v, 4, "hi");
    EXPECT_EQ(v, std::vector<double>(4, 0.0));
}

// ------------------------------------------------- a step that fails part way

// The stresses read before a bad record are echoed before the failure.
TEST(AdaptPartial, StressesReadBeforeABadRecordAreEchoed) {
    Fixture f(square({}, {}));
    f.a.fp3 = std::tmpfile();
    std::fputs(" 1.5 -2 3e2 9 9\n 4 5\n", f.a.fp3);
    std::rewind(f.a.fp3);
    f.a.buf_s = "unit";
    try {
        adapt::r_stress(f.a);
        ADD_FAILURE() << "a record of two numbers was taken";
    } catch (const common::Error& e) {
        EXPECT_STREQ(e.what(), "unit.str, line 2: stress record 2 needs 3 values, found 2");
    }
    EXPECT_EQ(f.a.ste_read, 1);
    EXPECT_EQ(contents(f.a.out), " 1.50000e+00 -2.00000e+00  3.00000e+02\n");
}

// An hmin so small that the second element's new size is below what the
// size file holds: the first element's size is in the report and in .me,
// the second's in neither, and the console has the magnification.
TEST(AdaptPartial, NewSizesBeforeOneTooSmallAreWritten) {
    Mesh m;
    for (int k = 0; k < 3; ++k) {
        m.xy.push_back({0, 0});
        m.corners.push_back({1, 1, 1});
    }
    Fixture f(m);
    f.a.buf_s = "unit";
    f.a.hmin_def = 1;
    f.a.err_norm = {1.0, 4.0, 1.0}; // em = 0.05: predicted sizes 0.05, 0.025, 0.05
    f.a.disp_norm = {1, 1, 1};
    f.a.hi = {1, 1, 1};
    f.a.hmin = 3e-7; // new sizes 6e-7, 3e-7, 6e-7
    adapt::energy_norm_g(f.a);
    adapt::u_norm_g(f.a);
    try {
        adapt::err_alloc_glob(f.a);
        ADD_FAILURE() << "a size below 5e-7 was taken";
    } catch (const common::Error& e) {
        EXPECT_STREQ(e.what(), "element 2: the new size 3e-07 is below 5e-07, the smallest "
                               "that unit.me can hold");
    }
    EXPECT_EQ(f.a.sized, 1);
    EXPECT_EQ(contents(f.a.fp6), " 1   0.000001 \n");
    EXPECT_EQ(section(contents(f.a.fp2), "\n elem    hi[]_actual     hi[]  \n"),
              std::vector<std::string>{"     1    5.00000e-02    6.00000e-07 "});
    EXPECT_EQ(testing_support::last_line(contents(f.a.out)),
              "Magnification =   0.0 (hmin =   0.0)");
}

// --------------------------------------------------------- the next mesh

// The count of the next mesh on the square of two triangles (sides 2, 2 and
// the diagonal 2.83, area 2 each), given the new sizes: an element is
// copied when each side is shorter than twice the smaller size at its ends
// (a node's size the mean of its elements'), and any other gives its area
// over sqrt(3)/4 h^2, the mean of that count at its corners, or, when more,
// the points its divided sides put on its boundary less 2.
TEST(AdaptNextMesh, CopiesWhatMeshgenCopiesAndFillsTheRestByArea) {
    const double c = std::sqrt(3.0) / 4;
    struct Case {
        double h1, h2;   // the new sizes of elements 1 and 2
        long long count; // the elements predicted
        int copied;      // of the two, copied unchanged
    } cases[] = {
        {10, 10, 2, 2},                              // every side well inside
        {1.5, 1.5, 2, 2},                            // the diagonal 2.83 < 2 x 1.5
        {1.4, 1.4, std::llround(4 / (c * 1.96)), 0}, // the diagonal not: both filled
        // a side of exactly twice the size is filled: 2 pieces on each side,
        // 3 on the diagonal, 7 points and 5 triangles, more than 2 / c
        {1, 1, 10, 0},
        {0.01, 0.01, std::llround(4 / (c * 1e-4)), 0},
        // nodes 1 and 3 take 5.05, node 2 10 and node 4 0.1: element 1 is
        // copied, element 2 filled by the mean of its corners' counts
        {10, 0.1, 1 + std::llround(2 / c * (2 / (5.05 * 5.05) + 1 / (0.1 * 0.1)) / 3), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.h1) + " " + std::to_string(k.h2));
        Fixture f(square({0, 0, 0}, {0, 0, 0}));
        f.a.hi = {k.h1, k.h2};
        adapt::predict_next_mesh(f.a);
        EXPECT_EQ(f.a.next_elements, k.count);
        EXPECT_EQ(f.a.next_copied, k.copied);
    }
}

// -------------------------------------------------------------------- hmin

TEST(AdaptHmin, OnlyAFiniteSizeAboveZeroIsTaken) {
    struct Case {
        const char* text;
        bool taken;
        double value;
    } cases[] = {
        {"0.5", true, 0.5}, {"2", true, 2.0},  {"1e-3", true, 1e-3}, {" 0.25 more", true, 0.25},
        {"0", false, 0},    {"-1", false, 0},  {"-0", false, 0},     {"abc", false, 0},
        {"", false, 0},     {"nan", false, 0}, {"inf", false, 0},    {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        double hmin = 7.0;
        EXPECT_EQ(adapt::parse_hmin(c.text, hmin), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(hmin, c.taken ? c.value : 7.0) << '"' << c.text << '"';
    }
}

// Answers and what they give: the first number of the line, without its line
// end; a NUL ends the answer.
TEST(AdaptHmin, AskedOnTheConsoleWhenNotGiven) {
    struct Case {
        std::string answers;
        double hmin;         // 0: refused
        const char* refused; // the answer the message quotes
    } cases[] = {
        {"0.125 is my answer\n", 0.125, ""},
        {"0.5\r\n7\n", 0.5, ""},
        {"3", 3.0, ""},
        {"none\n", 0, "none"},
        {"none\r\r\n", 0, "none"},
        {"", 0, ""},
        {"\n0.5\n", 0, ""},
        {std::string("x\0y\r\n", 5), 0, "x"},
    };
    for (const Case& c : cases) {
        Fixture f(square({}, {}));
        f.a.hmin_def = 0;
        f.a.in = std::tmpfile();
        std::fwrite(c.answers.data(), 1, c.answers.size(), f.a.in);
        std::rewind(f.a.in);
        try {
            adapt::ask_hmin(f.a);
            EXPECT_EQ(f.a.hmin, c.hmin) << c.answers;
        } catch (const common::Error& e) {
            EXPECT_EQ(c.hmin, 0) << c.answers << ": " << e.what();
            EXPECT_EQ(e.what(), "hmin must be a number greater than 0, not \"" +
                                    std::string(c.refused) + "\"");
        }
        EXPECT_EQ(contents(f.a.out), "Enter your own hmin \n");
        std::fclose(f.a.in);
    }
}

// ------------------------------------------------------------- the whole run

// The working directory of a test, and back at its end.
struct InDirectory {
    path before = testing_support::fs::current_path();
    explicit InDirectory(const path& p) { testing_support::fs::current_path(p); }
    ~InDirectory() { testing_support::fs::current_path(before); }
};

// The run asks and tells on the streams it is given: the project and hmin
// from `in`, every console line, the last failure too, on `out`.
TEST(AdaptRun, ConsoleIsTheStreamsGiven) {
    const path three = testing_support::data_dir("adapt") / "three";
    const std::string want_out =
        "Enter the input file (.dat assumed)\n" + read_file(three / "expected/stdout");
    struct Case {
        std::string answers;
        int status;
        std::string out; // the whole console, or its last line after a failure
    } cases[] = {
        {"plate\n0.5\n", 0, ""},
        {"plate\nsmall\n", 1, "hmin must be a number greater than 0, not \"small\""},
        {"missing\n", 1, "cannot open missing.dat"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        testing_support::copy_files(three, dir.path);
        InDirectory here(dir.path);
        std::FILE* in = fmemopen(const_cast<char*>(c.answers.data()), c.answers.size(), "r");
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&text, &size);
        const char* argv[] = {"adapt"};
        int status = adapt::run(1, argv, in, out);
        std::fclose(in);
        std::fclose(out);
        const std::string console(text, size);
        std::free(text);
        EXPECT_EQ(status, c.status) << console;
        if (c.status == 0) {
            std::string want = want_out;
            const std::string sizes = " he_min = 0.412586  he_max = 1.444050\n";
            want.insert(want.find(sizes) + sizes.size(), "Enter your own hmin \n");
            EXPECT_EQ(console, want);
            for (const char* name : {"plate.adp", "plate.err", "plate.me", "plate.gst"})
                EXPECT_EQ(read_file(dir / name), read_file(three / "expected" / name)) << name;
        } else {
            EXPECT_EQ(testing_support::last_line(console), c.out);
        }
    }
}

} // namespace
