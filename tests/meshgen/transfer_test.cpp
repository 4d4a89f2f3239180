// Transfer of restraints and loads onto generated nodes: flags carried from
// the record, restrained boundary sides, and the load list in generated order.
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
