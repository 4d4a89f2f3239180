// The estimator's mathematics on small meshes built in memory: nodal
// averaging, element errors, the compliance, the energies and the new sizes.
#include "adapt/adapt.hpp"
#include "adapt/alloc.hpp"

#include "model/error.hpp"
#include "model/material.hpp"
#include "run_helpers.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

using adapt::Adapt;
using namespace adapt_test;

constexpr double tight = 1e-12; // relative tolerance of exact arithmetic up to rounding

struct Mesh {
    std::vector<std::array<double, 2>> xy;       // node coordinates
    std::vector<std::array<int, 3>> corners;     // counterclockwise, from 1
    std::vector<std::array<double, 3>> stresses; // sx, sy, sxy per element
    double nu = 0.0;
    double e = 1000.0;
};

std::string contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

// The program's state after reading the mesh and its stresses: sizes,
// node-element table, report and result files as scratch files.
struct Fixture {
    ScratchDir dir;
    Adapt a;

    explicit Fixture(const Mesh& mesh) {
        a.buf_s = (dir / "unit").string();
        model::Model& m = a.m;
        m.nn = static_cast<int>(mesh.xy.size());
        m.ne = static_cast<int>(mesh.corners.size());
        m.nm = 1;
        for (auto [x, y] : mesh.xy) m.cord.insert(m.cord.end(), {x, y});
        for (auto c : mesh.corners) m.nod.insert(m.nod.end(), {c[0], c[1], c[2], 1});
        m.amat.push_back({1, mesh.nu, mesh.e, 1.0, 0.0, 0.0});
        adapt::alloc_sort(a);
        adapt::allocate(a);
        adapt::elem_size_calc(a);
        for (int e = 0; e < m.ne && e < static_cast<int>(mesh.stresses.size()); ++e)
            for (int c = 0; c < 3; ++c) a.ste[3 * e + c] = mesh.stresses[e][c];
        adapt::search_node(a);
        a.fp2 = std::tmpfile();
        a.fp4 = std::tmpfile();
        a.fp6 = std::tmpfile();
    }
    ~Fixture() {
        for (std::FILE* f : {a.fp2, a.fp4, a.fp6})
            if (f) std::fclose(f);
    }
    double steAN(int node, int c) const { return a.steAN[3 * (node - 1) + c]; }
    double avg_ste(int elem, int c) const { return a.avg_ste[3 * (elem - 1) + c]; }
    double avg_err(int elem, int c) const { return a.avg_err[3 * (elem - 1) + c]; }
};

// Two triangles over the square (0,0)-(2,2), sharing the diagonal 1-3.
Mesh square(std::array<double, 3> s1, std::array<double, 3> s2) {
    return {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 2, 3}, {1, 3, 4}}, {s1, s2}};
}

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
        model::form_D(nu, 2.1e5, d);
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
    model::form_D(0.0, 1000.0, d);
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
    adapt::energy_disp__norm(f.a);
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
    adapt::energy_disp__norm(f.a);
    // (ex^2 + ey^2 - 2 nu ex ey) / E + 2 (1 + nu) exy^2 / E, times the area 2
    double want = 2.0 * ((9 + 4 - 2 * 0.25 * 6) + 2 * 1.25 * 1) / 800;
    EXPECT_NEAR(f.a.err_norm[0], want, want * 1e-14);
    EXPECT_NEAR(f.a.disp_norm[0], want, want * 1e-14);
}

TEST(AdaptNorms, MaterialOneWithoutInverseIsListedAsStopped) {
    Fixture f(square({}, {}));
    f.a.m.amat.insert(f.a.m.amat.begin(), model::Material{1, 0.3, 0.0, 1.0, 0, 0});
    for (int e = 0; e < 2; ++e) f.a.m.nod[4 * e + 3] = 2; // elements use material 2
    f.a.m.nm = 2;
    f.a.avg_err = {1, 0, 0, 0, 0, 0};
    f.a.avg_ste = {1, 0, 0, 1, 0, 0};
    adapt::energy_disp__norm(f.a);
    std::string adp = contents(f.a.fp2);
    const std::string zero_d = "\n \n D Matrix \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " 0.00000e+00    0.00000e+00    0.00000e+00   \n"
                               " inversion stopped \n";
    EXPECT_EQ(adp.substr(0, zero_d.size()), zero_d);
    EXPECT_NEAR(f.a.err_norm[0], 2.0 / 1000, 1e-15); // material 2: E = 1000, nu = 0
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
    double eg = 0, ug = 0;
    adapt::energy_norm_g(f.a, eg);
    adapt::u_norm_g(f.a, ug);
    adapt::err_alloc_glob(f.a, eg, ug);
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
        adapt::zeroed(v, 1LL << 61, "avg_err");
        ADD_FAILURE() << "an impossible allocation succeeded";
    } catch (const model::Error& e) {
        EXPECT_STREQ(e.what(), " out of core for avg_err");
    }
    adapt::zeroed(v, 4, "hi");
    EXPECT_EQ(v, std::vector<double>(4, 0.0));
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

TEST(AdaptHmin, AskedOnTheConsoleWhenNotGiven) {
    Fixture f(square({}, {}));
    f.a.hmin_def = 0;
    f.a.answers = std::tmpfile();
    std::fputs("0.125 is my answer\n", f.a.answers);
    std::rewind(f.a.answers);
    adapt::ask_hmin(f.a);
    EXPECT_EQ(f.a.hmin, 0.125);
    std::rewind(f.a.answers);
    std::fputs("none\n", f.a.answers);
    std::rewind(f.a.answers);
    try {
        adapt::ask_hmin(f.a);
        ADD_FAILURE() << "an answer without a number was taken";
    } catch (const model::Error& e) {
        EXPECT_STREQ(e.what(), "hmin must be a number greater than 0, not \"none\"");
    }
    std::fclose(f.a.answers);
}

} // namespace
