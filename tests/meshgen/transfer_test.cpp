// Transfer of restraints and loads onto generated nodes: flags carried from
// the record, restrained boundary sides, and the load list in generated order;
// the records the generated mesh carries from the background.
#include "meshgen/background.hpp"
#include "meshgen/transfer.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace meshgen;

namespace {

// Background: the unit square, nodes 1 (0,0), 2 (1,0), 3 (1,1), 4 (0,1),
// elements (1,2,3) and (1,3,4). Generated nodes at `gen`.
struct Square {
    model::Model bg; // the background
    model::Model m;  // the generated mesh
};

Square square(const std::vector<Point>& gen) {
    Square s;
    s.bg.nn = 4;
    s.bg.ne = 2;
    s.bg.cord = {0, 0, 1, 0, 1, 1, 0, 1};
    s.bg.nod = {1, 2, 3, 1, 1, 3, 4, 1};
    s.m.nn = static_cast<int>(gen.size());
    for (Point p : gen) s.m.cord.insert(s.m.cord.end(), {p.x, p.y});
    return s;
}

std::vector<std::array<int, 4>> restraints(const model::Model& m) {
    std::vector<std::array<int, 4>> r;
    for (const auto& c : m.nco) r.push_back({c.node, c.fx, c.fy, c.f3});
    return r;
}

TEST(MeshgenTransfer, ARestraintKeepsItsOwnFlags) {
    // a roller (1, 0, 0) at corner 2 only: the node there gets (n, 1, 0, 0)
    Square s = square({{0.5, 0.5}, {1, 0}, {0.5, 0}, {1, 0.5}});
    s.bg.nco = {{2, 1, 0, 0}};
    nb_iln(s.m, s.bg, 0);
    EXPECT_EQ(restraints(s.m), (std::vector<std::array<int, 4>>{{2, 1, 0, 0}}));
    EXPECT_EQ(s.m.nb, 1);
}

TEST(MeshgenTransfer, AClampedEdgeStaysClampedAtEveryNodeOnIt) {
    // left edge 4 -> 1 clamped, bottom corner 2 a roller: the bottom edge 1-2
    // passes on only the x flag both ends have (1 has x, y; 2 has x)
    Square s = square(
        {{0, 0}, {0, 0.3}, {0, 0.7}, {0, 1}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {1e-7, 0.5}, {0.5, 1}});
    s.bg.nco = {{1, 1, 1, 0}, {4, 1, 1, 0}, {2, 1, 0, 1}};
    nb_iln(s.m, s.bg, 0);
    std::vector<std::array<int, 4>> want = {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0},
                                            {5, 1, 0, 0}, {6, 1, 0, 1}, {8, 1, 1, 0}};
    EXPECT_EQ(restraints(s.m), want);
}

TEST(MeshgenTransfer, AnInteriorDiagonalPassesNothingOn) {
    // 1 and 3 both restrained: their common side is the diagonal, shared by both elements
    Square s = square({{0.5, 0.5}, {0.25, 0.25}});
    s.bg.nco = {{1, 1, 1, 0}, {3, 1, 1, 0}};
    nb_iln(s.m, s.bg, 0);
    EXPECT_TRUE(s.m.nco.empty());
}

TEST(MeshgenTransfer, LoadsFollowGeneratedNodeOrderAndTheListIsClosed) {
    // background loads at node 4 (Fx 10) and at node 2 (Fy -5), then the terminating record
    Square s = square({{0.5, 0.5}, {1, 0}, {0.5, 0}, {0, 1}});
    s.bg.ncload = {{4, 10, 0, 0}, {2, 0, -5, 0}, {4, 0, 0, 0}};
    nb_iln(s.m, s.bg, 3);
    end_load(s.m, true);
    std::vector<std::array<double, 4>> loads;
    for (const model::Load& l : s.m.ncload) loads.push_back({1.0 * l.node, l.fx, l.fy, l.f3});
    EXPECT_EQ(loads,
              (std::vector<std::array<double, 4>>{{2, 0, -5, 0},
                                                  {4, 10, 0, 0}, // the first record of node 4
                                                  {50000, 0, 0, 0}}));
}

} // namespace

// The generated mesh starts from the background's records: title, time-step
// line, materials, links, quadrilaterals and node strings carried, its own
// nodes and elements from the copied-element pass, restraints and loads
// left to the transfer; the background stays as it was.
TEST(MeshgenGeneratedMesh, StartsFromTheBackgroundsRecords) {
    Square s = square({});
    model::Model& bg = s.bg;
    bg.title = "square\n";
    bg.dt = 0.5;
    bg.nm = 1;
    bg.amat = {{1, 0.3, 1000, 2, 0, 0}};
    bg.nl = 1;
    bg.nodl = {1, 3, 1};
    bg.nq = 1;
    bg.nodq = {1, 2, 3, 4, 1};
    bg.nstr = 1;
    bg.ngs = {1};
    bg.nsnod = {{1, 2, 0, 0, 0, 0, 0, 0}};
    bg.nb = 1;
    bg.nco = {{1, 1, 1, 0}};
    bg.iln = 2;
    bg.ncload = {{3, 0, -1, 0}, {4, 0, 0, 0}};
    const model::Model before = bg;
    meshgen::Run run;
    run.hhi.assign(4, 10.0); // both elements small enough: copied unchanged
    Generated g;
    EXPECT_EQ(store_bg(g, bg, run), 2);
    const model::Model& m = g.mesh;
    EXPECT_EQ(m.title, "square\n");
    EXPECT_EQ(m.dt, 0.5);
    EXPECT_EQ(m.nm, 1);
    EXPECT_EQ(m.amat[0].t, 2);
    EXPECT_EQ(m.nodl, bg.nodl);
    EXPECT_EQ(m.nodq, bg.nodq);
    EXPECT_EQ(m.ngs, bg.ngs);
    EXPECT_EQ(m.nsnod, bg.nsnod);
    EXPECT_EQ(m.iln, 2);
    EXPECT_TRUE(m.nco.empty());
    EXPECT_TRUE(m.ncload.empty());
    EXPECT_TRUE(m.z.empty());
    EXPECT_EQ(g.knt_bg, 2);
    EXPECT_EQ(m.nn, 4);
    EXPECT_EQ(m.ne, 2);
    EXPECT_EQ(m.cord, bg.cord);
    EXPECT_EQ(m.nod, bg.nod);
    EXPECT_EQ(bg.nco.size(), before.nco.size());
    EXPECT_EQ(bg.ncload.size(), before.ncload.size());
    EXPECT_EQ(bg.cord, before.cord);
}
