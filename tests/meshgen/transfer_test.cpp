// Transfer of restraints and loads onto generated nodes: flags carried from
// the record, restrained boundary sides, and the load list in generated order.
#include "meshgen/transfer.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace meshgen;

namespace {

// Background: the unit square, nodes 1 (0,0), 2 (1,0), 3 (1,1), 4 (0,1),
// elements (1,2,3) and (1,3,4). Generated nodes at `gen`.
Mesh square(const std::vector<Point>& gen) {
    Mesh m;
    m.nn_bg = 4;
    m.ne_bg = 2;
    m.cord_bg = {0, 0, 1, 0, 1, 1, 0, 1};
    m.nod_bg = {1, 2, 3, 1, 1, 3, 4, 1};
    m.nn = static_cast<int>(gen.size());
    for (Point p : gen) m.cord.insert(m.cord.end(), {p.x, p.y, 0.0});
    return m;
}

std::vector<std::array<int, 4>> restraints(const Mesh& m) {
    std::vector<std::array<int, 4>> r;
    for (const auto& c : m.nco) r.push_back({c.node, c.fx, c.fy, c.f3});
    return r;
}

TEST(MeshgenTransfer, ARestraintKeepsItsOwnFlags) {
    // a roller (1, 0, 0) at corner 2 only: the node there gets (n, 1, 0, 0)
    Mesh m = square({{0.5, 0.5}, {1, 0}, {0.5, 0}, {1, 0.5}});
    m.nco_bg = {{2, 1, 0, 0}};
    nb_iln(m, 0);
    EXPECT_EQ(restraints(m), (std::vector<std::array<int, 4>>{{2, 1, 0, 0}}));
    EXPECT_EQ(m.nb, 1);
}

TEST(MeshgenTransfer, AClampedEdgeStaysClampedAtEveryNodeOnIt) {
    // left edge 4 -> 1 clamped, bottom corner 2 a roller: the bottom edge 1-2
    // passes on only the x flag both ends have (1 has x, y; 2 has x)
    Mesh m = square(
        {{0, 0}, {0, 0.3}, {0, 0.7}, {0, 1}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {1e-7, 0.5}, {0.5, 1}});
    m.nco_bg = {{1, 1, 1, 0}, {4, 1, 1, 0}, {2, 1, 0, 1}};
    nb_iln(m, 0);
    std::vector<std::array<int, 4>> want = {{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0},
                                            {5, 1, 0, 0}, {6, 1, 0, 1}, {8, 1, 1, 0}};
    EXPECT_EQ(restraints(m), want);
}

TEST(MeshgenTransfer, AnInteriorDiagonalPassesNothingOn) {
    // 1 and 3 both restrained: their common side is the diagonal, shared by both elements
    Mesh m = square({{0.5, 0.5}, {0.25, 0.25}});
    m.nco_bg = {{1, 1, 1, 0}, {3, 1, 1, 0}};
    nb_iln(m, 0);
    EXPECT_TRUE(m.nco.empty());
}

TEST(MeshgenTransfer, LoadsFollowGeneratedNodeOrderAndTheListIsClosed) {
    // background loads at node 4 (Fx 10) and at node 2 (Fy -5), then the terminating record
    Mesh m = square({{0.5, 0.5}, {1, 0}, {0.5, 0}, {0, 1}});
    m.nc_bg = {4, 2, 4};
    m.aload = {{10, 0, 0}, {0, -5, 0}, {0, 0, 0}};
    nb_iln(m, 3);
    end_load(m, true);
    EXPECT_EQ(m.nc, (std::vector<int>{2, 4, 50000}));
    EXPECT_EQ(m.aload[0], (std::array<double, 3>{0, -5, 0}));
    EXPECT_EQ(m.aload[1], (std::array<double, 3>{10, 0, 0})); // the first record of node 4
    EXPECT_EQ(m.aload[2], (std::array<double, 3>{0, 0, 0}));
}

} // namespace
