// Bandwidth-reducing renumbering: the numbering it chooses, what it carries
// over to restraints and loads, and that the analysis does not change.
#include "femsolve/femsolve.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using femsolve::Fem;
using namespace femsolve_testing;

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

// setup with its console lines returned.
std::string run_setup(Fem& fem) {
    if (fem.old_node.empty()) {
        fem.old_node.resize(fem.model.nn);
        std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    }
    Console console;
    fem.out = console.file();
    femsolve::setup(fem);
    fem.out = nullptr;
    return console.text();
}

} // namespace

TEST(Setup, BreadthFirstTrialsOnAHandWorkedSquare) {
    Fem fem = badly_numbered_square();
    EXPECT_EQ(run_setup(fem), "MINMAX INITIAL = 3\n MINMAX = 2\n");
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
    EXPECT_EQ(run_setup(fem), "MINMAX INITIAL = 2\n MINMAX = 2\n");
    EXPECT_EQ(fem.model.nod, before.nod);
    EXPECT_EQ(fem.model.cord, before.cord);
    EXPECT_EQ(fem.model.iln, before.iln);
}

TEST(Setup, ShuffledMeshGetsANarrowBandAndTheSameStresses) {
    // Element stresses as written: six significant figures, so the two
    // numberings agree to a unit of the sixth.
    const model::Model m = testing_support::grid_model(12, 4, 6.0, 2.0, -1.0, 7);
    Analysis plain = analyse(m, 1, 0);
    Analysis renumbered = analyse(m, 1, 1);
    ASSERT_EQ(plain.run.status, 0) << plain.run.console;
    ASSERT_EQ(renumbered.run.status, 0) << renumbered.run.console;
    const long long before = figure_after(renumbered.run.console, "Semi-Band-Width before = ");
    EXPECT_EQ(figure_after(plain.run.console, "Semi-Band-Width after = "), before);
    EXPECT_LT(figure_after(renumbered.run.console, "Semi-Band-Width after = "), before / 4);
    const auto p = stress_rows(plain.stresses), r = stress_rows(renumbered.stresses);
    ASSERT_EQ(p.size(), static_cast<std::size_t>(m.ne));
    ASSERT_EQ(r.size(), p.size());
    for (std::size_t e = 0; e < p.size(); ++e)
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(r[e][k], p[e][k], 1e-5 * std::fabs(p[e][k]) + 1e-9) << e << " " << k;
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
