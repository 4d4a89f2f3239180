// Loads, restraints and both solvers: the patch test, a residual check, the
// vanishing-pivot test and the conjugate gradient stops.
#include "femsolve/femsolve.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using femsolve::Fem;
using namespace femsolve_testing;

namespace {

// A plate pulled by a uniform traction sigma on its right edge, held by
// rollers on its left edge and one pin: the exact solution is uniform stress.
model::Model uniform_tension(int nx, int ny, double sigma) {
    model::Model m = testing_support::grid_model(nx, ny, 4.0, 3.0);
    double h = 3.0 / ny;
    m.nco.clear();
    for (int j = 0; j <= ny; ++j) m.nco.push_back({j + 1, 1, j == 0 ? 1 : 0, 0});
    m.nb = static_cast<int>(m.nco.size());
    m.ncload.clear();
    for (int j = 0; j <= ny; ++j) {
        double share = sigma * h * ((j == 0 || j == ny) ? 0.5 : 1.0);
        m.ncload.push_back({nx * (ny + 1) + j + 1, share, 0.0, 0.0});
    }
    m.iln = static_cast<int>(m.ncload.size());
    return m;
}

} // namespace

TEST(PatchTest, UniformTensionIsReproducedExactlyByBothSolvers) {
    // The stress file holds six significant figures: 12 within the last of
    // them, the stresses that vanish within 1e-8 as written.
    for (int gauss : {1, 0}) {
        const model::Model m = uniform_tension(5, 3, 12.0);
        Analysis a = analyse(m, gauss, 0);
        ASSERT_EQ(a.run.status, 0) << a.run.console;
        const auto rows = stress_rows(a.stresses);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(m.ne));
        for (std::size_t e = 0; e < rows.size(); ++e) {
            EXPECT_NEAR(rows[e][0], 12.0, 1e-4) << "element " << e + 1 << " gauss " << gauss;
            EXPECT_NEAR(rows[e][1], 0.0, 1e-8);
            EXPECT_NEAR(rows[e][2], 0.0, 1e-8);
        }
        // u = sigma x / E at the loaded edge (nu = 0.3 only contracts y).
        const std::vector<double> u = displacements(a.listing);
        ASSERT_EQ(u.size(), 2u * m.nn);
        EXPECT_NEAR(u[2 * (m.nn - 1)], 12.0 * 4.0 / 1000.0, 1e-10);
    }
}

TEST(GaussEl, SolutionHasASmallResidualOnTheCantilever) {
    Fem fem = assembled(testing_support::grid_model(40, 8, 10.0, 2.0));
    const femsolve::Band band = fem.k.band;
    std::vector<double> load = fem.f;
    femsolve::gauss_el(fem.k, fem.f, fem.old_node);
    std::vector<double> ku(fem.f.size());
    femsolve::mat_vec_mult_modified(band.ok.data(), band.n, band.nsb, fem.f.data(), ku.data());
    double res = 0, norm = 0;
    for (std::size_t i = 0; i < ku.size(); ++i) {
        res += (ku[i] - load[i]) * (ku[i] - load[i]);
        norm += load[i] * load[i];
    }
    EXPECT_LT(std::sqrt(res), 1e-9 * std::sqrt(norm));
}

TEST(GaussEl, ThinValidCantileverIsNotMistakenForAMechanism) {
    // Length 100, depth 1: its pivots fall far below the assembled diagonal.
    const model::Model m = testing_support::grid_model(400, 2, 100.0, 1.0);
    Analysis a = analyse(m, 1, 0);
    ASSERT_EQ(a.run.status, 0) << testing_support::last_line(a.run.console);
    // Bending deflection P L^3 / (3 E I) with I = 1/12 is 4000; constant-strain
    // triangles two layers deep are far too stiff, but the sign and order hold.
    const std::vector<double> u = displacements(a.listing);
    ASSERT_EQ(u.size(), 2u * m.nn);
    double tip = u[2 * (m.nn - 1) + 1];
    EXPECT_LT(tip, -10.0);
    EXPECT_GT(tip, -4000.0 * 1.01);
}

TEST(GaussEl, UnconnectedNodeIsReportedWithItsModelFileNumber) {
    model::Model m = testing_support::grid_model(2, 1, 2.0, 1.0);
    // A seventh node that no element uses.
    m.nn += 1;
    m.cord.insert(m.cord.end(), {5.0, 5.0});
    m.ncload.push_back({m.nn, 0, 0, 0});
    m.iln += 1;
    Fem fem = assembled(m);
    fem.old_node = {1, 2, 3, 4, 5, 6, 42};
    try {
        femsolve::gauss_el(fem.k, fem.f, fem.old_node);
        FAIL() << "no vanishing pivot reported";
    } catch (const common::Error& e) {
        EXPECT_STREQ(e.what(), "vanishing pivot in equation 12 (x displacement of node 42): the "
                               "model is not restrained against rigid-body motion");
    }
}

namespace {

// The diagonal matrix d as a band of width 1 and as compressed rows.
std::vector<femsolve::Matrix> diagonal_forms(const std::vector<double>& d) {
    const int n = static_cast<int>(d.size());
    femsolve::Matrix band, rows;
    band.form = femsolve::Form::band;
    band.band = {n, 1, d};
    rows.form = femsolve::Form::csr;
    rows.csr.n = n;
    rows.csr.nsb = 1;
    for (int r = 0; r <= n; ++r) rows.csr.first.push_back(static_cast<std::size_t>(r));
    for (int r = 0; r < n; ++r) rows.csr.col.push_back(r);
    rows.csr.val = d;
    return {band, rows};
}

} // namespace

TEST(Jcclib, DiagonalSystemWithSmallLoadsIsSolvedInOneStep) {
    for (const femsolve::Matrix& k : diagonal_forms({2.0, 4.0, 0.5, 1.0})) {
        std::vector<double> f = {0.1, -0.2, 0.05, 0.0};
        EXPECT_EQ(femsolve::jcclib(k, f, quiet()), 1);
        EXPECT_DOUBLE_EQ(f[0], 0.05);
        EXPECT_DOUBLE_EQ(f[1], -0.05);
        EXPECT_DOUBLE_EQ(f[2], 0.1);
        EXPECT_DOUBLE_EQ(f[3], 0.0);
    }
}

TEST(Jcclib, ZeroLoadStopsAtOnceWithZeroDisplacements) {
    const model::Model m = testing_support::grid_model(4, 2, 4.0, 2.0, 0.0);
    Analysis a = analyse(m, 0, 0);
    ASSERT_EQ(a.run.status, 0) << testing_support::last_line(a.run.console);
    EXPECT_EQ(figure_after(a.run.console, "*** no of iterations = "), 0);
    const std::vector<double> u = displacements(a.listing);
    ASSERT_EQ(u.size(), 2u * m.nn);
    for (double v : u) EXPECT_EQ(v, 0.0);
    const auto rows = stress_rows(a.stresses);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(m.ne));
    for (const auto& row : rows)
        for (double s : row) EXPECT_TRUE(std::isfinite(s));
}

TEST(Jcclib, ExactStepWithLargeChangeEndsCleanly) {
    // Diagonal system with a large load: the first step is exact, rho becomes 0.
    femsolve::Matrix band;
    band.band = {2, 2, {1.0, 0.0, 1.0, 0.0}};
    for (const femsolve::Matrix& k : {band, diagonal_forms({1.0, 1.0})[1]}) {
        std::vector<double> f = {100.0, 100.0};
        EXPECT_EQ(femsolve::jcclib(k, f, quiet()), 1);
        EXPECT_DOUBLE_EQ(f[0], 100.0);
        EXPECT_DOUBLE_EQ(f[1], 100.0);
    }
}

TEST(MatVecMultModified, MatchesTheOffsetByOffsetProductBitForBit) {
    // The product as first defined: the diagonal, then for each offset d all
    // terms right of the diagonal, then all their mirror images.
    auto by_offsets = [](const std::vector<double>& ok, int n, int a,
                         const std::vector<double>& x) {
        std::vector<double> y(n);
        for (int i = 0; i < n; ++i) y[i] = ok[i * a] * x[i];
        for (int d = 1; d < a; ++d) {
            for (int j = 0; j < n - d; ++j) y[j] += ok[j * a + d] * x[j + d];
            for (int j = 0; j < n - d; ++j) y[j + d] += ok[j * a + d] * x[j];
        }
        return y;
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (auto [n, a] : {std::pair{1, 1}, {7, 3}, {40, 12}, {50, 50}, {9, 20}, {300, 17}}) {
        std::vector<double> ok(static_cast<std::size_t>(n) * a), x(n), y(n);
        for (double& v : ok) v = value(rng) * 1e3;
        for (double& v : x) v = value(rng);
        femsolve::mat_vec_mult_modified(ok.data(), n, a, x.data(), y.data());
        std::vector<double> ref = by_offsets(ok, n, a, x);
        for (int i = 0; i < n; ++i) EXPECT_EQ(y[i], ref[i]) << n << " " << a << " " << i;
    }
}
