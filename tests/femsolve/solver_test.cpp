// Loads, restraints and both solvers: the patch test, a residual check, the
// vanishing-pivot test and the conjugate gradient stops.
#include "femsolve/femsolve.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using femsolve::Fem;

namespace {

// Allocates the analysis arrays of a model, as the driver does.
void prepare(Fem& fem) {
    femsolve::semi_band(fem);
    femsolve::allocate_analysis(fem);
}

// Loads, assembly, restraints and the chosen solver; stresses into ste.
void analyse(Fem& fem, bool gauss) {
    prepare(fem);
    femsolve::zero_ok(fem);
    femsolve::aload_f(fem);
    femsolve::form_ok(fem);
    femsolve::bc_ok(fem);
    if (gauss)
        femsolve::gauss_el(fem);
    else
        femsolve::jcclib(fem);
    fem.fp2 = std::tmpfile();
    fem.fp3 = std::tmpfile();
    femsolve::calc_stress(fem);
    std::fclose(fem.fp2);
    std::fclose(fem.fp3);
}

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
    for (bool gauss : {true, false}) {
        Fem fem;
        fem.model = uniform_tension(5, 3, 12.0);
        analyse(fem, gauss);
        for (int e = 0; e < fem.model.ne; ++e) {
            EXPECT_NEAR(fem.ste[3 * e], 12.0, 1e-8) << "element " << e + 1 << " gauss " << gauss;
            EXPECT_NEAR(fem.ste[3 * e + 1], 0.0, 1e-8);
            EXPECT_NEAR(fem.ste[3 * e + 2], 0.0, 1e-8);
        }
        // u = sigma x / E at the loaded edge (nu = 0.3 only contracts y).
        EXPECT_NEAR(fem.f[2 * (fem.model.nn - 1)], 12.0 * 4.0 / 1000.0, 1e-10);
    }
}

TEST(GaussEl, SolutionHasASmallResidualOnTheCantilever) {
    Fem fem;
    fem.model = testing_support::grid_model(40, 8, 10.0, 2.0);
    prepare(fem);
    femsolve::zero_ok(fem);
    femsolve::aload_f(fem);
    femsolve::form_ok(fem);
    femsolve::bc_ok(fem);
    std::vector<double> band = fem.ok, load = fem.f;
    femsolve::gauss_el(fem);
    std::vector<double> ku(fem.f.size());
    femsolve::mat_vec_mult_modified(band.data(), fem.nn2, fem.nsb, fem.f.data(), ku.data());
    double res = 0, norm = 0;
    for (std::size_t i = 0; i < ku.size(); ++i) {
        res += (ku[i] - load[i]) * (ku[i] - load[i]);
        norm += load[i] * load[i];
    }
    EXPECT_LT(std::sqrt(res), 1e-9 * std::sqrt(norm));
}

TEST(GaussEl, ThinValidCantileverIsNotMistakenForAMechanism) {
    // Length 100, depth 1: its pivots fall far below the assembled diagonal.
    Fem fem;
    fem.model = testing_support::grid_model(400, 2, 100.0, 1.0);
    EXPECT_NO_THROW(analyse(fem, true));
    // Bending deflection P L^3 / (3 E I) with I = 1/12 is 4000; constant-strain
    // triangles two layers deep are far too stiff, but the sign and order hold.
    double tip = fem.f[2 * (fem.model.nn - 1) + 1];
    EXPECT_LT(tip, -10.0);
    EXPECT_GT(tip, -4000.0 * 1.01);
}

TEST(GaussEl, UnconnectedNodeIsReportedWithItsModelFileNumber) {
    Fem fem;
    fem.model = testing_support::grid_model(2, 1, 2.0, 1.0);
    // A seventh node that no element uses.
    fem.model.nn += 1;
    fem.model.cord.insert(fem.model.cord.end(), {5.0, 5.0});
    fem.model.ncload.push_back({fem.model.nn, 0, 0, 0});
    fem.model.iln += 1;
    fem.old_node = {1, 2, 3, 4, 5, 6, 42};
    try {
        analyse(fem, true);
        FAIL() << "no vanishing pivot reported";
    } catch (const model::Error& e) {
        EXPECT_STREQ(e.what(), "vanishing pivot in equation 12 (x displacement of node 42): the "
                               "model is not restrained against rigid-body motion");
    }
}

TEST(Jcclib, DiagonalSystemWithSmallLoadsIsSolvedInOneStep) {
    Fem fem;
    fem.nn2 = 4;
    fem.nsb = 1;
    fem.ok = {2.0, 4.0, 0.5, 1.0};
    fem.f = {0.1, -0.2, 0.05, 0.0};
    femsolve::jcclib(fem);
    EXPECT_EQ(fem.iter, 1);
    EXPECT_DOUBLE_EQ(fem.f[0], 0.05);
    EXPECT_DOUBLE_EQ(fem.f[1], -0.05);
    EXPECT_DOUBLE_EQ(fem.f[2], 0.1);
    EXPECT_DOUBLE_EQ(fem.f[3], 0.0);
}

TEST(Jcclib, ZeroLoadStopsAtOnceWithZeroDisplacements) {
    Fem fem;
    fem.model = testing_support::grid_model(4, 2, 4.0, 2.0, 0.0);
    analyse(fem, false);
    EXPECT_EQ(fem.iter, 0);
    for (double u : fem.f) EXPECT_EQ(u, 0.0);
    for (double s : fem.ste) EXPECT_TRUE(std::isfinite(s));
}

TEST(Jcclib, ExactStepWithLargeChangeEndsCleanly) {
    // Diagonal system with a large load: the first step is exact, rho becomes 0.
    Fem fem;
    fem.nn2 = 2;
    fem.nsb = 2;
    fem.ok = {1.0, 0.0, 1.0, 0.0};
    fem.f = {100.0, 100.0};
    femsolve::jcclib(fem);
    EXPECT_EQ(fem.iter, 1);
    EXPECT_DOUBLE_EQ(fem.f[0], 100.0);
    EXPECT_DOUBLE_EQ(fem.f[1], 100.0);
}

TEST(MatVecMultModified, MatchesTheOffsetByOffsetProductBitForBit) {
    // The product as first defined: the diagonal, then for each offset d all
    // terms right of the diagonal, then all their mirror images.
    auto by_offsets = [](const std::vector<double>& ok, int n, int a, const std::vector<double>& x) {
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
