// Side subdivision: spacing, end correction, the drop of points on
// vertices, reversal of sides walked backwards, and conformity of a shared side.
#include "meshgen/sides.hpp"

#include "meshgen/geometry.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace meshgen;

namespace {

// Subdivides side 1 -> 2 of the triangle (0,0), (len,0), (0,len) with sizes
// ha, hb; returns the x of the new nodes in local order.
std::vector<double> subdivide(Front& w, double len, double ha, double hb) {
    w.ab.v[0] = {0, 0};
    w.ab.v[1] = {len, 0};
    w.ab.v[2] = {0, len};
    w.ab.h[0] = ha;
    w.ab.h[1] = hb;
    w.ab.h[2] = ha;
    reset_local(w);
    fprop(w, 1, 2);
    std::vector<double> x;
    for (int k = 4; k <= w.bdn1; ++k) {
        EXPECT_EQ(local(w, k).y, 0.0);
        x.push_back(local(w, k).x);
    }
    return x;
}

TEST(MeshgenSideSubdivision, StretchedOntoTheFarVertex) {
    Front m;
    auto x = subdivide(m, 10.5, 1, 1);
    ASSERT_EQ(x.size(), 9u);
    for (int j = 1; j <= 9; ++j) EXPECT_NEAR(x[j - 1], 1.05 * j, 1e-12);
    EXPECT_EQ(m.nsgt, 10);
}

TEST(MeshgenSideSubdivision, ExactFitNeedsNoCorrection) {
    Front m;
    auto x = subdivide(m, 10, 1, 1);
    ASSERT_EQ(x.size(), 9u);
    for (int j = 1; j <= 9; ++j) EXPECT_DOUBLE_EQ(x[j - 1], j);
    EXPECT_EQ(m.nsgt, 10);
}

TEST(MeshgenSideSubdivision, ShortSideHasOneSegment) {
    Front m;
    auto x = subdivide(m, 0.5, 1, 1);
    EXPECT_TRUE(x.empty());
    ASSERT_EQ(m.nsgt, 1);
    EXPECT_EQ(m.seg[0][0], 1);
    EXPECT_EQ(m.seg[0][1], 2);
}

TEST(MeshgenSideSubdivision, GradedBothWaysRunsFromAToB) {
    Front down, up;
    auto xd = subdivide(down, 10, 2, 1); // walked from a
    auto xu = subdivide(up, 10, 1, 2);   // walked from b, stored reversed
    ASSERT_GE(xd.size(), 3u);
    ASSERT_EQ(xd.size(), xu.size());
    for (std::size_t k = 1; k < xd.size(); ++k) {
        EXPECT_GT(xd[k], xd[k - 1]);
        EXPECT_GT(xu[k], xu[k - 1]);
    }
    // steps shrink toward the small end, and the two are mirror images
    EXPECT_GT(xd[1] - xd[0], xd.back() - xd[xd.size() - 2]);
    for (std::size_t k = 0; k < xd.size(); ++k)
        EXPECT_NEAR(xu[k], 10 - xd[xd.size() - 1 - k], 1e-12);
    // the front runs a -> nodes -> b
    EXPECT_EQ(up.seg[0][0], 1);
    EXPECT_EQ(up.seg[0][1], 4);
    EXPECT_EQ(up.seg[up.nsgt - 1][1], 2);
    for (int i = 1; i < up.nsgt; ++i) EXPECT_EQ(up.seg[i][0], up.seg[i - 1][1]);
}

// The common side of two elements, walked in opposite directions, gets the same nodes.
TEST(MeshgenSideSubdivision, SharedSideGivesTheSameNodesFromEitherElement) {
    struct Ends {
        double ha, hb;
    };
    for (Ends e : {Ends{0.3, 0.3}, Ends{0.3, 0.07}, Ends{0.07, 0.3}, Ends{0.13, 0.13}}) {
        Front one, two;
        Point a{0.2, 0.1}, b{3.1, 1.7};
        one.ab.v[0] = a;
        one.ab.v[1] = b;
        one.ab.v[2] = {0, 3};
        one.ab.h[0] = e.ha;
        one.ab.h[1] = e.hb;
        one.ab.h[2] = 1;
        two.ab.v[0] = b;
        two.ab.v[1] = a;
        two.ab.v[2] = {3, 0};
        two.ab.h[0] = e.hb;
        two.ab.h[1] = e.ha;
        two.ab.h[2] = 1;
        reset_local(one);
        reset_local(two);
        fprop(one, 1, 2);
        fprop(two, 1, 2);
        ASSERT_EQ(one.bdn1, two.bdn1);
        int n = one.bdn1 - 3;
        for (int k = 0; k < n; ++k) {
            Point p = local(one, 4 + k), q = local(two, 3 + n - k);
            EXPECT_NEAR(p.x, q.x, 1e-12);
            EXPECT_NEAR(p.y, q.y, 1e-12);
        }
    }
}

// A side of 9 999 points, beyond the 1 500 positions the side walk once
// held: evenly spaced as a uniform size asks, its front in order.
TEST(MeshgenSideSubdivision, ManySidePointsGrowTheTables) {
    Front m;
    auto x = subdivide(m, 10, 0.001, 0.001);
    ASSERT_EQ(x.size(), 9999u);
    for (int j = 1; j <= 9999; ++j) EXPECT_NEAR(x[j - 1], 0.001 * j, 1e-9);
    ASSERT_EQ(m.nsgt, 10000);
    for (int i = 0; i < m.nsgt; ++i) EXPECT_EQ(m.seg[i][1], i + 1 < m.nsgt ? i + 4 : 2);
}

} // namespace
