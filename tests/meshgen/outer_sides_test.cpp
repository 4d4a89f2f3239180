// The boundary sides of the grouped search (outer_sides) against the
// ordered map of every side (boundary_sides), exactly: generated meshes,
// random triangles over few nodes (sides in three and more elements),
// repeated corners, numbers below 1 and far beyond the mesh.
#include "meshgen/geometry.hpp"
#include "meshgen/outer_sides.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace meshgen;

namespace {

// ne triangles with corners drawn from lo .. hi.
std::vector<int> random_triangles(std::mt19937& rng, int ne, int lo, int hi) {
    std::uniform_int_distribution<int> corner(lo, hi);
    std::vector<int> nod;
    for (int e = 0; e < ne; ++e) nod.insert(nod.end(), {corner(rng), corner(rng), corner(rng), 1});
    return nod;
}

// The triangles of an nx x ny grid of squares, each split along a diagonal
// drawn at random: boundary sides on the outline only.
std::vector<int> grid(std::mt19937& rng, int nx, int ny) {
    std::vector<int> nod;
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            if (rng() % 2)
                nod.insert(nod.end(), {a, b, c, 1, a, c, d, 1});
            else
                nod.insert(nod.end(), {a, b, d, 1, b, c, d, 1});
        }
    return nod;
}

TEST(MeshgenOuterSides, GiveTheMarksOfTheOrderedMap) {
    std::mt19937 rng(29);
    struct Draw {
        int ne, lo, hi;
    };
    const Draw draws[] = {
        {0, 1, 1},
        {1, 1, 3},
        {1, 5, 5},
        {50, 1, 6},
        {400, 1, 40},
        {300, -5, 5},
        {200, 0, 2},
        {1000, 1, 3000},
        {20, 1, 2000000},
        {20, -2000000000, 2000000000},
        {5000, 100000, 101000},
    };
    for (const Draw& d : draws)
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::to_string(d.ne) + " triangles on " + std::to_string(d.lo) + " .. " +
                         std::to_string(d.hi));
            const std::vector<int> nod = random_triangles(rng, d.ne, d.lo, d.hi);
            EXPECT_EQ(outer_sides(nod, d.ne), boundary_sides(nod, d.ne));
        }
    for (int nx : {1, 3, 17})
        for (int ny : {1, 2, 30}) {
            const std::vector<int> nod = grid(rng, nx, ny);
            const int ne = 2 * nx * ny;
            const std::vector<char> marks = outer_sides(nod, ne);
            EXPECT_EQ(marks, boundary_sides(nod, ne));
            int outline = 0;
            for (char m : marks) outline += m;
            EXPECT_EQ(outline, 2 * (nx + ny)); // the grid's outline
        }
}

} // namespace
