// The geometric primitives and the triangle appender: the cases the front's
// decisions hang on.
#include "meshgen/append.hpp"
#include "meshgen/geometry.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

using namespace meshgen;

namespace {

struct SegCase {
    const char* name;
    Point p1, p2, q1, q2;
    int result;
    int oa, ob, oc; // expected flags; -1000 = left untouched
};

void PrintTo(const SegCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshgenInterseg : public ::testing::TestWithParam<SegCase> {};

TEST_P(MeshgenInterseg, ResultAndFlags) {
    const SegCase& c = GetParam();
    SegFlags f;
    EXPECT_EQ(interseg(c.p1, c.p2, c.q1, c.q2, f), c.result);
    EXPECT_EQ(f.oa, c.oa);
    EXPECT_EQ(f.ob, c.ob);
    EXPECT_EQ(f.oc, c.oc);
}

INSTANTIATE_TEST_SUITE_P(
    Meshgen, MeshgenInterseg,
    ::testing::Values(
        SegCase{"cross_at_middles", {0, 0}, {2, 0}, {1, -1}, {1, 1}, 1, -1000, -1000, -1},
        SegCase{"line_through_q1", {0, 0}, {2, 0}, {1, 0}, {1, 1}, 0, 0, -1000, -1},
        SegCase{"line_through_q2", {0, 0}, {2, 0}, {1, 1}, {1, 0}, 0, 1, -1000, -1},
        SegCase{"t_0_9995_is_not_a_crossing",
                {0, 0},
                {1, 0},
                {0.9995, -1},
                {0.9995, 1},
                0,
                -1,
                -1000,
                -1},
        SegCase{"collinear_inside", {0, 0}, {4, 0}, {1, 0}, {2, 0}, -1, -1000, 1, 1},
        SegCase{"collinear_beyond_p2", {0, 0}, {4, 0}, {3, 0}, {5, 0}, -1, -1000, -1, 1},
        SegCase{
            "nearly_parallel_not_parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1.0005}, 0, -1, -1000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshgenInterseg, CrossingNearTheEndCountsOnlyUpToTmax) {
    // a crossing at t = 0.9995 of P1P2 is no crossing with the bound 0.999, but is one
    // with the bound 1 used for the sides to a new point
    SegFlags f;
    EXPECT_EQ(interseg({0, 0}, {2, 0}, {1.999, -1}, {1.999, 1}, f), 0);
    EXPECT_EQ(interseg({0, 0}, {2, 0}, {1.999, -1}, {1.999, 1}, f, 1.0), 1);
}

TEST(MeshgenParallel, ContainmentNeedsShorterAndInside) {
    EXPECT_EQ(parallel({1, 0}, {2, 0}, {0, 0}, {4, 0}), 1);
    EXPECT_EQ(parallel({0, 0}, {4, 0}, {0, 0}, {4, 0}), -1);     // not shorter
    EXPECT_EQ(parallel({1, 0.1}, {2, 0.1}, {0, 0}, {4, 0}), -1); // beside it
    EXPECT_EQ(parallel({-1, 0}, {2, 0}, {0, 0}, {4, 0}),
              -1); // the ray from P1 points the other way
}

TEST(MeshgenAreacord, CoordinatesOfVerticesCentroidAndOutside) {
    Point t0{0, 0}, t1{2, 0}, t2{0, 2};
    double l[3];
    areacord(t0, t1, t2, {0, 0}, l);
    EXPECT_DOUBLE_EQ(l[0], 1);
    EXPECT_DOUBLE_EQ(l[1], 0);
    EXPECT_DOUBLE_EQ(l[2], 0);
    areacord(t0, t1, t2, {2.0 / 3, 2.0 / 3}, l);
    for (double v : l) EXPECT_NEAR(v, 1.0 / 3, 1e-15);
    areacord(t0, t1, t2, {2, 2}, l);
    EXPECT_LT(l[0], 0);
}

TEST(MeshgenDirnode, StrictlyLeftOnly) {
    EXPECT_EQ(dirnode({0, 0}, {1, 0}, {0.5, 1e-12}), -1);
    EXPECT_EQ(dirnode({0, 0}, {1, 0}, {0.5, 0}), 1);  // on the line
    EXPECT_EQ(dirnode({0, 0}, {1, 0}, {7, 0}), 1);    // on the line beyond b
    EXPECT_EQ(dirnode({0, 0}, {1, 0}, {0.5, -1}), 1); // right
}

TEST(MeshgenIncord, MidpointMovedLeftByAThousandth) {
    Point p = incord({0, 0}, {2, 0});
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 0.002);
}

// The angle at corner (0,0) of the triangle (0,0), (1,0), (0,1): inside,
// near it outside (sines within 3e-3) and beyond.
TEST(MeshgenIntoCorner, InsideNearAndBeyondTheAngle) {
    const Point c{0, 0}, u{1, 0}, v{0, 1};
    struct Case {
        Point o;
        int reach;
    };
    for (const Case& k : {Case{{1, 1}, 2}, Case{{0.3, 1e-6}, 2}, Case{{2, 0}, 1}, Case{{0, 2}, 1},
                          Case{{1, -1e-3}, 1}, Case{{-1e-3, 1}, 1}, Case{{1, -1e-2}, 0},
                          Case{{-1, -1}, 0}, Case{{-1, 1}, 0}, Case{{0, 0}, 0}})
        EXPECT_EQ(into_corner(c, u, v, k.o), k.reach) << k.o.x << " " << k.o.y;
}

// A segment from a corner of a counterclockwise triangle whose inner test
// point lies in the triangle runs inside or near its angle there, as the
// conflict test relies on in testing the point only then: random triangles
// and segments about the sides' directions, either way round.
TEST(MeshgenIntoCorner, TestPointInTheTriangleOnlyNearTheAngle) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> r(-1, 1);
    int inside = 0;
    for (int k = 0; k < 200000; ++k) {
        Point t[3] = {{r(rng), r(rng)}, {r(rng), r(rng)}, {r(rng), r(rng)}};
        if (area2(t[0], t[1], t[2]) < 0) std::swap(t[1], t[2]);
        if (!(area2(t[0], t[1], t[2]) > 1e-3)) continue;
        const int j = static_cast<int>(rng() % 3);
        const Point c = t[j], u = t[(j + 1) % 3], v = t[(j + 2) % 3];
        // about the direction of a side, turned by up to 0.01 and scaled
        const Point side = rng() % 2 ? u : v;
        const double turn = 0.01 * r(rng), scale = 0.1 + 2 * std::fabs(r(rng));
        const double dx = side.x - c.x, dy = side.y - c.y;
        const Point o{c.x + scale * (dx * std::cos(turn) - dy * std::sin(turn)),
                      c.y + scale * (dx * std::sin(turn) + dy * std::cos(turn))};
        for (bool out : {true, false}) {
            const Point in = out ? incord(c, o) : incord(o, c);
            if (!in_closed_triangle(t[0], t[1], t[2], in)) continue;
            ++inside;
            EXPECT_GE(into_corner(c, u, v, o), 1) << k;
        }
    }
    EXPECT_GT(inside, 1000); // the cases are there
}

TEST(MeshgenMaxlen, FirstOfEqualMaximaWins) {
    double v[3] = {1, 3, 3};
    double best = 0;
    int k = -1;
    maxlen(v, 3, best, k);
    EXPECT_EQ(k, 1);
    int c[3] = {7, 8, 9};
    lenod(2, c);
    EXPECT_EQ(c[0], 9);
    EXPECT_EQ(c[1], 7);
    EXPECT_EQ(c[2], 8);
}

// Appends the triangle (0,0), (1,0), (0,1) shifted so that its first corner is at `first`.
void append(Generated& m, Point first) {
    double c[6] = {first.x, first.y, 1, 0, 0, 1};
    std::copy(c, c + 6, m.cord_st);
    m.nod_st[3] = 1;
    stack(m);
}

TEST(MeshgenStack, MergesWithinToleranceInXAndY) {
    Generated m;
    m.tol_st = merge_tolerance(1.0);
    append(m, {0, 0});
    EXPECT_EQ(m.mesh.nn, 3);
    append(m, {5e-5, 5e-5}); // reuses node 1
    EXPECT_EQ(m.mesh.nn, 3);
    EXPECT_EQ(model::corners(m.mesh, 1)[0], 1);
    append(m, {2e-4, 2e-4}); // a new node
    EXPECT_EQ(m.mesh.nn, 4);
    EXPECT_EQ(model::corners(m.mesh, 2)[0], 4);
    EXPECT_EQ(m.mesh.ne, 3);
    EXPECT_EQ(m.mesh.cord.size(), 2u * 4); // x and y of each node
    EXPECT_TRUE(m.mesh.z.empty());         // z of a generated node: 0 as written
}

TEST(MeshgenStack, FirstMatchingNodeWins) {
    Generated m;
    m.tol_st = 1e-4;
    append(m, {0, 0});      // node 1 at (0,0)
    append(m, {1.5e-4, 0}); // node 4 at (1.5e-4, 0)
    append(m, {0.8e-4, 0}); // within reach of both: node 1
    EXPECT_EQ(model::corners(m.mesh, 2)[0], 1);
}

TEST(MeshgenStack, ToleranceShrinksWithFineSizes) {
    EXPECT_DOUBLE_EQ(merge_tolerance(1.0), 1e-4);
    EXPECT_DOUBLE_EQ(merge_tolerance(0.1), 1e-4);
    EXPECT_DOUBLE_EQ(merge_tolerance(0.001), 1e-6);
    Generated m;
    m.tol_st = merge_tolerance(0.0005);
    append(m, {0, 0});
    append(m, {5e-5, 0}); // distinct at sizes of 5e-4
    EXPECT_EQ(m.mesh.nn, 4);
}

// The generated mesh has no fixed capacity: past the 50 000 nodes that
// once bounded it, a triangle's corners still become new nodes.
TEST(MeshgenStack, GrowsPastFiftyThousandNodes) {
    Generated m;
    m.tol_st = 1e-4;
    m.mesh.nn = 50000;
    m.mesh.cord.assign(2 * std::size_t(50000), -1e6);
    append(m, {0, 0});
    EXPECT_EQ(m.mesh.nn, 50003);
    EXPECT_EQ(m.mesh.ne, 1);
    EXPECT_EQ(model::corners(m.mesh.nod, 0)[2], 50003);
}

} // namespace
