// Whole advances of the front against the literal advance (literal.hpp):
// graded elements at the scales of the scaled frame and of model units,
// plain and strict, each step's apex chosen and the front updated by the
// scans of every segment; the local triangles, the new nodes and how the
// advance ended are the same.
#include "initial_front.hpp"
#include "literal.hpp"
#include "quiet.hpp"

#include "meshgen/front.hpp"
#include "meshgen/sides.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace meshgen;

namespace {

// Background element (p0, p1, p2), counterclockwise, with sizes h at its
// corners, its sides subdivided into the initial front.
Front prepared(Point p0, Point p1, Point p2, const double h[3]) {
    Front m;
    meshgen_testing::initial_front(m, p0, p1, p2, h);
    return m;
}

TEST(MeshgenAdvance, EqualsTheLiteralAdvanceOnGradedElements) {
    std::mt19937_64 rng(41);
    std::uniform_real_distribution<double> r(0, 1);
    int closed = 0, failed = 0, triangles = 0;
    for (int trial = 0; trial < 240; ++trial) {
        // extents of the scaled frame (sizes about 1) and of small model units
        const double scale = trial % 3 == 2 ? 0.05 : 1.0;
        const double extent = scale * (4 + 12 * r(rng));
        Point p0{0, 0}, p1{extent, extent * 0.3 * (r(rng) - 0.5)};
        Point p2{extent * (0.1 + 0.8 * r(rng)), extent * (0.4 + 0.8 * r(rng))};
        double h[3];
        for (double& v : h) v = scale * (0.6 + 1.6 * r(rng));
        Front fast = prepared(p0, p1, p2, h);
        fast.strict = trial % 4 == 3;
        Front plain = fast;
        const FrontEnd fast_end = advance(fast);
        const FrontEnd plain_end = literal::advance(plain);
        ASSERT_EQ(fast_end, plain_end) << "trial " << trial;
        ASSERT_EQ(fast.en, plain.en) << "trial " << trial;
        ASSERT_EQ(fast.bdn1, plain.bdn1) << "trial " << trial;
        EXPECT_TRUE(
            std::equal(fast.nodx.begin(), fast.nodx.begin() + 4 * fast.en, plain.nodx.begin()))
            << "trial " << trial;
        EXPECT_TRUE(
            std::equal(fast.cordx.begin(), fast.cordx.begin() + 2 * fast.bdn1, plain.cordx.begin()))
            << "trial " << trial;
        closed += fast_end == FrontEnd::closed;
        failed += fast_end != FrontEnd::closed;
        triangles += fast.en;
    }
    EXPECT_GT(closed, 100); // elements meshed and fronts that fail are both there
    EXPECT_GT(failed, 5);
    EXPECT_GT(triangles, 10000);
}

} // namespace
