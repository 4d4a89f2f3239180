// Bandwidth-reducing renumbering: the numbering it chooses, what it carries
// over to restraints and loads, and that the analysis does not change.
#include "femsolve/femsolve.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using femsolve::Fem;

namespace {

// Square (0,0) 1, (1,0) 3, (1,1) 2, (0,1) 4 of the elements (1,3,2), (1,2,4).
Fem badly_numbered_square() {
    Fem fem;
    model::Model& m = fem.model;
    m.nn = 4;
    m.ne = 2;
    m.nm = 1;
    m.cord = {0, 0, 1, 1, 1, 0, 0, 1};
    m.nod = {1, 3, 2, 1, 1, 2, 4, 1};
    m.amat.push_back({1, 0.3, 1000, 1, 0, 0});
    m.nco = {{1, 1, 1, 0}};
    m.ncload = {{2, 400.0, -400.0, 0.0}, {3, 0.0, 0.0, 0.0}, {4, 0.0, 0.0, 0.0}};
    m.iln = 3;
    fem.old_node = {1, 2, 3, 4};
    return fem;
}

void run_setup(Fem& fem) {
    if (fem.old_node.empty()) {
        fem.old_node.resize(fem.model.nn);
        std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    }
    testing::internal::CaptureStdout();
    femsolve::setup(fem);
    testing::internal::GetCapturedStdout();
}

std::vector<double> stresses(Fem fem) {
    femsolve::semi_band(fem);
    fem.ste.clear();
    femsolve::allocate_analysis(fem);
    fem.fp2 = std::tmpfile();
    fem.fp3 = std::tmpfile();
    femsolve::zero_ok(fem);
    femsolve::aload_f(fem);
    femsolve::form_ok(fem);
    femsolve::bc_ok(fem);
    femsolve::gauss_el(fem);
    femsolve::calc_stress(fem);
    std::fclose(fem.fp2);
    std::fclose(fem.fp3);
    return fem.ste;
}

} // namespace

TEST(Setup, BreadthFirstTrialsOnAHandWorkedSquare) {
    Fem fem = badly_numbered_square();
    testing::internal::CaptureStdout();
    femsolve::setup(fem);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "MINMAX INITIAL = 3\n MINMAX = 2\n");
    // Start node 3 wins: 3 -> 1, 1 -> 2, 2 -> 3, 4 -> 4.
    const model::Model& m = fem.model;
    EXPECT_EQ(m.nod, (std::vector<int>{2, 1, 3, 1, 2, 3, 4, 1}));
    EXPECT_EQ(m.cord, (std::vector<double>{1, 0, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(m.nco[0].node, 2);
    EXPECT_EQ(fem.old_node, (std::vector<int>{3, 1, 2, 4}));
    // The load with forces is kept (old node 2, now 3), the zero record of old
    // node 3 (now 1) dropped, the one of the last node kept, then the closing record.
    ASSERT_EQ(m.iln, 3);
    ASSERT_EQ(m.ncload.size(), 3u);
    EXPECT_EQ(m.ncload[0].node, 3);
    EXPECT_EQ(m.ncload[0].fx, 400.0);
    EXPECT_EQ(m.ncload[1].node, 4);
    EXPECT_EQ(m.ncload[2].node, 15000);
}

TEST(Setup, OptimallyNumberedMeshIsLeftUntouched) {
    // A strip renumbered once is optimal by the measure: a second pass keeps it.
    Fem fem;
    fem.model = testing_support::grid_model(10, 1, 10.0, 1.0);
    run_setup(fem);
    model::Model before = fem.model;
    testing::internal::CaptureStdout();
    femsolve::setup(fem);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "MINMAX INITIAL = 2\n MINMAX = 2\n");
    EXPECT_EQ(fem.model.nod, before.nod);
    EXPECT_EQ(fem.model.cord, before.cord);
    EXPECT_EQ(fem.model.iln, before.iln);
}

TEST(Setup, ShuffledMeshGetsANarrowBandAndTheSameStresses) {
    Fem fem;
    fem.model = testing_support::grid_model(12, 4, 6.0, 2.0, -1.0, 7);
    std::vector<double> plain = stresses(fem);
    femsolve::semi_band(fem);
    int before = fem.nsb;
    run_setup(fem);
    femsolve::semi_band(fem);
    EXPECT_LT(fem.nsb, before / 4);
    std::vector<double> renumbered = stresses(fem);
    ASSERT_EQ(plain.size(), renumbered.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_NEAR(renumbered[i], plain[i], 1e-9 * (1 + std::fabs(plain[i]))) << i;
}

TEST(LoadBcLoad, ClosingRecordLiesBeyondEveryModelAndUnknownNodesAreDropped) {
    for (int nn : {4, 15000, 20000}) {
        model::Model m;
        m.nn = nn;
        m.nco = {{1, 1, 1, 0}};
        // A load on node 2, the list's terminating record beyond the model with a force.
        m.ncload = {{2, 0.0, 0.5, 0.0}, {nn + 3, 1.0, 1.0, 0.0}};
        std::vector<int> ncoo = {5 % nn + 1}, ncc = {nn, 0};
        femsolve::load_bc_load(m, ncoo, ncc);
        ASSERT_EQ(m.ncload.size(), 2u) << nn;
        EXPECT_EQ(m.ncload[0].node, nn);
        EXPECT_EQ(m.ncload[1].node, std::max(15000, nn + 1));
        EXPECT_GE(m.ncload[1].node, nn + 1);
        EXPECT_EQ(m.iln, 2);
    }
}
