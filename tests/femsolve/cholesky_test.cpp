// The sparse Cholesky factorisation: its displacements against Gaussian
// elimination on every shipped example and fixture, the patch test, a
// matrix that is not positive definite, and its answer in the usage.
#include "femsolve/femsolve.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using femsolve::Fem;
using namespace femsolve_testing;

namespace {

// Agreement of the two direct solvers, relative to the largest displacement.
constexpr double direct_agreement = 1e-10;

// The model file <project>.dat as femsolve reads it.
model::Model read(const fs::path& dat) {
    Fem fem;
    fem.out = quiet();
    fem.project = (dat.parent_path() / dat.stem()).string();
    femsolve::read_model(fem);
    return fem.model;
}

// The displacements of `m` in its numbering by the solver answer `gauss`
// (1 Gaussian elimination, 2 the sparse factorisation).
std::vector<double> direct(const model::Model& m, int gauss) {
    Fem fem = assembled(m, gauss);
    if (gauss == femsolve::sparse_answer) {
        std::vector<long long> order;
        femsolve::node_order(m, order);
        femsolve::cholesky(fem.k, fem.f, {}, order);
    } else {
        femsolve::gauss_el(fem.k, fem.f, {});
    }
    return fem.f;
}

// Every model file shipped with the examples and as a femsolve fixture that
// femsolve analyses.
std::vector<fs::path> shipped_models() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(PLANEFEM_EXAMPLES))
        if (e.path().extension() == ".dat") files.push_back(e.path());
    files.push_back(fs::path(PLANEFEM_TEST_DATA) / "femsolve" / "worked" / "one.dat");
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(Cholesky, AgreesWithGaussianEliminationOnEveryShippedModel) {
    const auto files = shipped_models();
    ASSERT_GE(files.size(), 6u);
    for (const fs::path& dat : files) {
        const model::Model m = read(dat);
        const std::vector<double> gauss = direct(m, 1);
        const std::vector<double> sparse = direct(m, femsolve::sparse_answer);
        ASSERT_EQ(sparse.size(), gauss.size()) << dat;
        double scale = 0.0;
        for (double u : gauss) scale = std::max(scale, std::fabs(u));
        ASSERT_GT(scale, 0.0) << dat;
        for (std::size_t i = 0; i < gauss.size(); ++i)
            EXPECT_NEAR(sparse[i], gauss[i], direct_agreement * scale) << dat << " equation " << i;
    }
}

TEST(Cholesky, AgreesWithGaussianEliminationAfterRenumbering) {
    // The renumbered model of a run, read back, solved both ways.
    const model::Model m = testing_support::grid_model(30, 6, 10.0, 2.0);
    Analysis a = analyse(m, femsolve::sparse_answer, 1);
    ASSERT_EQ(a.run.status, 0) << a.run.console;
    Analysis g = analyse(m, 1, 1);
    ASSERT_EQ(g.run.status, 0) << g.run.console;
    EXPECT_EQ(a.renumbered, g.renumbered); // the model as analysed, the same file
    const std::vector<double> us = displacements(a.listing);
    const std::vector<double> ug = displacements(g.listing);
    ASSERT_EQ(us.size(), 2u * m.nn);
    ASSERT_EQ(ug.size(), us.size());
    for (std::size_t i = 0; i < us.size(); ++i) EXPECT_NEAR(us[i], ug[i], 1e-9) << i;
    EXPECT_EQ(figure_after(a.run.console, "*** no of iterations = "), 0);
}

TEST(Cholesky, PatchTestUniformStrainIsReproduced) {
    // A plate pulled by a uniform traction sigma on its right edge, held by
    // rollers on its left edge and one pin: u = sigma x / E and
    // v = -nu sigma y / E at every node.
    const int nx = 6, ny = 4;
    const double sigma = 12.0, w = 4.0, h = 3.0;
    model::Model m = testing_support::grid_model(nx, ny, w, h);
    m.nco.clear();
    for (int j = 0; j <= ny; ++j) m.nco.push_back({j + 1, 1, j == 0 ? 1 : 0, 0});
    m.nb = static_cast<int>(m.nco.size());
    m.ncload.clear();
    for (int j = 0; j <= ny; ++j) {
        const double share = sigma * (h / ny) * ((j == 0 || j == ny) ? 0.5 : 1.0);
        m.ncload.push_back({nx * (ny + 1) + j + 1, share, 0.0, 0.0});
    }
    m.iln = static_cast<int>(m.ncload.size());
    const double e = m.amat[0].e, nu = m.amat[0].nu;
    const std::vector<double> u = direct(m, femsolve::sparse_answer);
    for (int n = 0; n < m.nn; ++n) {
        const double x = m.cord[2 * n], y = m.cord[2 * n + 1];
        EXPECT_NEAR(u[2 * n], sigma * x / e, 1e-12) << "node " << n + 1;
        EXPECT_NEAR(u[2 * n + 1], -nu * sigma * y / e, 1e-12) << "node " << n + 1;
    }
    // And the stresses written are the uniform sigma_x.
    Analysis a = analyse(m, femsolve::sparse_answer, 0);
    ASSERT_EQ(a.run.status, 0) << a.run.console;
    for (const auto& row : stress_rows(a.stresses)) {
        EXPECT_NEAR(row[0], sigma, 1e-4);
        EXPECT_NEAR(row[1], 0.0, 1e-8);
        EXPECT_NEAR(row[2], 0.0, 1e-8);
    }
}

TEST(Cholesky, MatrixNotPositiveDefiniteFailsNamingTheNode) {
    // Rows of a 4 x 4 matrix whose equation 3 (y of node 2) has a negative
    // diagonal; the factorisation meets it whatever its ordering.
    femsolve::Matrix k;
    k.form = femsolve::Form::sparse;
    k.csr.n = 4;
    k.csr.first = {0, 1, 2, 3, 4};
    k.csr.col = {0, 1, 2, 3};
    k.csr.val = {2.0, 1.0, 3.0, -1.0};
    std::vector<double> f = {1.0, 1.0, 1.0, 1.0};
    try {
        femsolve::cholesky(k, f, {7, 9}, {0, 1});
        FAIL() << "no failure";
    } catch (const common::Error& e) {
        EXPECT_STREQ(e.what(), "the stiffness is not positive definite at equation 3 (y "
                               "displacement of node 9): the model is not restrained against "
                               "rigid-body motion");
    }
}

TEST(Cholesky, FailureIsOneLineWithStatusOne) {
    // A model left free by its restraints is refused before any solver; the
    // sparse answer fails as the others do.
    model::Model m = testing_support::grid_model(4, 2, 4.0, 2.0);
    m.nco.resize(1);
    m.nco[0] = {1, 1, 0, 0};
    m.nb = 1;
    Analysis a = analyse(m, femsolve::sparse_answer, 0);
    Analysis g = analyse(m, 1, 0);
    EXPECT_EQ(a.run.status, 1);
    EXPECT_EQ(testing_support::last_line(a.run.console), testing_support::last_line(g.run.console));
}

TEST(Cholesky, UsageNamesTheThirdSolverAnswer) {
    const Outcome help = run_femsolve({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.console.find("2 sparse Cholesky factorisation"), std::string::npos)
        << help.console;
    EXPECT_NE(help.console.find("1 Gaussian elimination"), std::string::npos);
    EXPECT_NE(help.console.find("0 conjugate gradients"), std::string::npos);
}
