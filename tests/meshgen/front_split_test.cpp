// The front's tests on a front split about the base (split_front) and the
// update of a step in one pass (prune_renum) against the literal scans of
// every segment, on generated fronts at scales where the absolute thresholds
// of near-parallel sides reach far segments and where they reach none.
#include "lattice.hpp"
#include "literal.hpp"

#include "meshgen/apex.hpp"
#include "meshgen/front.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace meshgen;
using meshgen_testing::in_step;
using meshgen_testing::lattice_front;

namespace {

// Bases on fronts of short segments around a ring and on random fronts, at wanted distances from
// half to twice their length, and the points the step's tests are about: the trial points, the
// listed nodes, any node and any point, far or near the base.
TEST(MeshgenFrontSplit, ConflictClearanceAndCandidatesEqualTheScanOfEverySegment) {
    std::mt19937_64 rng(29);
    std::uniform_real_distribution<double> r(-1, 1), f(0.5, 2.1);
    const double steps[] = {1.0, 0.03, 0.01, 1e-3, 1e3, 1e7};
    long far = 0, in_core = 0, conflicts = 0, clear = 0, tight = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const double step = steps[trial % 6];
        const int nodes = 20 + trial % 130;
        Front m = trial % 4 ? meshgen_testing::ring_front(rng, nodes, step)
                            : lattice_front(rng, nodes, nodes, step, 30);
        // mostly a segment of the front, as in a step
        const auto& sg = m.seg[rng() % m.nsgt];
        int a = sg[0], b = sg[1];
        if (trial % 5 == 0) {
            a = 1 + static_cast<int>(rng() % nodes);
            b = 1 + static_cast<int>(rng() % nodes);
        }
        const double len = seglen(local(m, a), local(m, b));
        // a base of no length takes the whole scan (its points are not numbers)
        const Base plain = perpcord(m, a, b, len > 0 ? f(rng) * len : 1.0);
        Base s = plain;
        split_front(m, s);
        ASSERT_TRUE(s.split);
        ASSERT_EQ(m.nnear + m.nfar, m.nsgt);
        far += m.nfar;

        Candidates fast, lit;
        ASSERT_EQ(nearnode(m, s, fast), literal::candidates(m, plain, true, lit));
        ASSERT_EQ(fast, lit) << "trial " << trial;
        nearnode_ult(m, s, fast);
        literal::candidates(m, plain, false, lit);
        ASSERT_EQ(fast, lit) << "trial " << trial;

        for (int q = 0; q < 12; ++q) {
            Point p;
            switch (q % 4) {
            case 0:
                p = s.p[rng() % 5];
                break;
            case 1: {
                const int listed = lit[rng() % 10];
                p = local(m, listed > 0 ? listed : 1);
                break;
            }
            case 2:
                p = local(m, 1 + static_cast<int>(rng() % nodes));
                break;
            default:
                p = {s.M.x + r(rng) * 2 * s.delta, s.M.y + r(rng) * 2 * s.delta};
            }
            in_core += p.x >= s.core[0] && p.x <= s.core[1] && p.y >= s.core[2] && p.y <= s.core[3];
            const bool trial_point = q % 2 == 1;
            const int hit = inter(m, s, p, trial_point);
            ASSERT_EQ(hit, literal::inter(m, plain, p, trial_point))
                << "trial " << trial << " q " << q;
            const int room = pt_dist(m, s, p);
            ASSERT_EQ(room, literal::pt_dist(m, plain, p)) << "trial " << trial << " q " << q;
            conflicts += hit == 1;
            clear += hit == -1;
            tight += room == 1;
        }
    }
    EXPECT_GT(far, 50000); // the split takes segments out
    EXPECT_GT(in_core, 15000);
    EXPECT_GT(conflicts, 5000); // both answers are there
    EXPECT_GT(clear, 5000);
    EXPECT_GT(tight, 5000);
}

// The update of a step: prune, then the rotation to the shortest segment,
// with the front's geometry in step; a front at the first size of its
// tables grows them as prune does.
TEST(MeshgenFrontSplit, UpdateOfAStepEqualsPruneThenRenum) {
    std::mt19937_64 rng(31);
    for (int trial = 0; trial < 600; ++trial) {
        Front fast = lattice_front(rng, 30, 10 + trial % 50, trial % 3 ? 0.5 : 1e-3);
        const int a = 1 + static_cast<int>(rng() % 30), b = 1 + static_cast<int>(rng() % 30);
        const int e = 1 + static_cast<int>(rng() % 30);
        if (trial % 7 == 0) { // the front fills its tables' first size
            fast.nsgt = first_front - 1 - trial % 2;
            measure_front(fast);
        }
        Front plain = fast;
        prune_renum(fast, a, b, e);
        literal::prune(plain, a, b, e);
        literal::renum(plain);
        ASSERT_EQ(fast.nsgt, plain.nsgt) << "trial " << trial;
        EXPECT_TRUE(std::equal(fast.seg.begin(), fast.seg.begin() + fast.nsgt, plain.seg.begin()))
            << "trial " << trial;
        EXPECT_TRUE(in_step(fast)) << "trial " << trial;
    }
}

// The rotation alone, on lengths that tie within 1e-10 and lengths that do not.
TEST(MeshgenFrontSplit, RotationEqualsTheLengthOfEverySegment) {
    std::mt19937_64 rng(37);
    for (int trial = 0; trial < 400; ++trial) {
        Front fast = lattice_front(rng, 30, 2 + trial % 60, trial % 2 ? 0.25 : 1e-11);
        Front plain = fast;
        renum(fast);
        literal::renum(plain);
        EXPECT_TRUE(std::equal(fast.seg.begin(), fast.seg.begin() + fast.nsgt, plain.seg.begin()))
            << "trial " << trial;
        EXPECT_TRUE(in_step(fast)) << "trial " << trial;
    }
}

} // namespace
