// The fast forms against the literal ones (literal.hpp), exactly: the
// appender's grid merge, the one-pass node-element table, the diagonal
// exchange through the elements around each node, the candidate lists with
// distances taken once and the front update, on many generated inputs with
// ties and tolerance edges.
#include "lattice.hpp"
#include "literal.hpp"
#include "quiet.hpp"

#include "meshgen/append.hpp"
#include "meshgen/background.hpp"
#include "meshgen/front.hpp"
#include "meshgen/sides.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace meshgen;
using meshgen_testing::in_step;
using meshgen_testing::lattice_front;

namespace {

// A rectangle of nx x ny cells of size `cell`, each split along a random
// diagonal, interior nodes moved by up to `jitter` cells; with jitter 0 the
// cells are squares and every exchange is a tie.
model::Model grid(std::mt19937_64& rng, int nx, int ny, double cell, double jitter) {
    std::uniform_real_distribution<double> shift(-jitter, jitter);
    model::Model m;
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            bool inner = i > 0 && i < nx && j > 0 && j < ny;
            double dx = inner ? shift(rng) : 0, dy = inner ? shift(rng) : 0;
            m.cord.insert(m.cord.end(), {(i + dx) * cell, (j + dy) * cell});
        }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            if (rng() % 2)
                m.nod.insert(m.nod.end(), {a, b, c, 1, a, c, d, 2});
            else
                m.nod.insert(m.nod.end(), {a, b, d, 1, b, c, d, 2});
        }
    m.nn = (nx + 1) * (ny + 1);
    m.ne = 2 * nx * ny;
    return m;
}

// The generated mesh (before post-processing) of a nx x ny plate background
// of two triangles a cell meshed to size h at every node.
model::Model meshed_plate(int nx, int ny, double h) {
    model::Model m;
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) m.cord.insert(m.cord.end(), {0.5 * i, 0.5 * j});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            m.nod.insert(m.nod.end(), {a, b, c, 1, a, c, d, 1});
        }
    m.nn = (nx + 1) * (ny + 1);
    m.ne = 2 * nx * ny;
    meshgen::Run run;
    run.hhi.assign(static_cast<std::size_t>(m.nn), h);
    // a finer corner grades the mesh
    run.hhi[0] = h / 3;
    run.out = meshgen_testing::quiet_console();
    Generated g;
    store_bg(g, m, run);
    bound_send(g, m, run);
    return g.mesh;
}

// Appends the same triangle stream with the grid merge and the scan.
void expect_same_stack(std::mt19937_64& rng, double origin, double step, int span,
                       const std::vector<double>& tolerances, int triangles) {
    Generated fast, plain;
    clear_generated(fast);
    clear_generated(plain);
    std::uniform_int_distribution<int> k(-span, span);
    std::uniform_int_distribution<std::size_t> pick(0, tolerances.size() - 1);
    for (int t = 0; t < triangles; ++t) {
        double tol = tolerances[pick(rng)];
        for (Generated* m : {&fast, &plain}) m->tol_st = tol;
        for (int j = 0; j < 6; ++j) {
            double v = origin + k(rng) * step;
            fast.cord_st[j] = plain.cord_st[j] = v;
        }
        fast.nod_st[3] = plain.nod_st[3] = t % 5 + 1;
        meshgen::stack(fast);
        literal::stack(plain);
    }
    ASSERT_EQ(fast.mesh.nn, plain.mesh.nn);
    ASSERT_EQ(fast.mesh.ne, plain.mesh.ne);
    EXPECT_EQ(fast.mesh.nod, plain.mesh.nod);
    EXPECT_EQ(fast.mesh.cord, plain.mesh.cord);
}

TEST(MeshgenEquivalence, StackMergesLikeTheScanAtTiesAndToleranceEdges) {
    std::mt19937_64 rng(7);
    const double tol = 1e-4;
    // steps at, just below, just above and well inside the tolerance, and the
    // grid's cell width; origins at 0, negative, large and off the cell grid
    const double steps[] = {
        tol, tol * (1 - 1e-12), tol * (1 + 1e-12), 0.5 * tol, 0.7 * tol, 2e-4, 1.5e-4, 3.3e-5};
    // and beyond the range of the grid's cell numbers
    const double origins[] = {0.0, -0.37, 123.4567, -2e-4, 1e-4 / 3, 5e3, 8e14, -3e16, 1e300};
    for (double step : steps)
        for (double origin : origins) {
            SCOPED_TRACE(testing::Message() << "step " << step << " origin " << origin);
            expect_same_stack(rng, origin, step, 12, {tol}, 400);
            // elements of different sizes merge with different tolerances
            expect_same_stack(rng, origin, step, 12,
                              {tol, merge_tolerance(0.05), merge_tolerance(0.013)}, 400);
        }
}

TEST(MeshgenEquivalence, StackOnASparseStreamWithManyNodes) {
    std::mt19937_64 rng(11);
    expect_same_stack(rng, -1.0, 1e-4, 2000, {1e-4, merge_tolerance(0.02)}, 3000);
}

TEST(MeshgenEquivalence, NodeElementTableInOnePassEqualsTheScan) {
    std::mt19937_64 rng(3);
    for (int trial = 0; trial < 40; ++trial) {
        int nn = 1 + static_cast<int>(rng() % 60);
        int ne = static_cast<int>(rng() % 120);
        std::vector<int> nod;
        for (int e = 0; e < ne; ++e) {
            for (int j = 0; j < 3; ++j) {
                // now and then a repeated corner or a number beyond the nodes
                int n = 1 + static_cast<int>(rng() % nn);
                if (rng() % 17 == 0) n = nn + 1;
                if (j > 0 && rng() % 13 == 0) n = nod.back();
                nod.push_back(n);
            }
            nod.push_back(1);
        }
        model::NodeElements fast, plain;
        model::search_node(fast, nn, nod);
        literal::search_node(plain, nn, nod);
        EXPECT_EQ(fast.start, plain.start);
        EXPECT_EQ(fast.elems, plain.elems);
    }
    model::Model m = meshed_plate(4, 2, 0.09);
    model::NodeElements fast, plain;
    model::search_node(fast, m.nn, m.nod);
    literal::search_node(plain, m.nn, m.nod);
    EXPECT_EQ(fast.elems, plain.elems);
}

TEST(MeshgenEquivalence, DiagonalExchangeEqualsTheScanOfAllElements) {
    std::mt19937_64 rng(5);
    const double jitters[] = {0.0, 0.05, 0.2, 0.35};
    for (double jitter : jitters)
        for (int trial = 0; trial < 6; ++trial) {
            model::Model fast = grid(rng, 2 + trial, 3 + trial % 3, 0.1 * (trial + 1), jitter);
            model::Model plain = fast;
            meshgen::interdiag(fast);
            literal::interdiag(plain);
            EXPECT_EQ(fast.nod, plain.nod) << "jitter " << jitter << " trial " << trial;
        }
    for (double h : {0.21, 0.08, 0.045}) {
        model::Model fast = meshed_plate(6, 3, h);
        model::Model plain = fast;
        meshgen::interdiag(fast);
        literal::interdiag(plain);
        EXPECT_EQ(fast.nod, plain.nod) << "h " << h;
    }
}

TEST(MeshgenEquivalence, DiagonalExchangeOnTablesWithRepeatedCorners) {
    std::mt19937_64 rng(9);
    for (int trial = 0; trial < 30; ++trial) {
        model::Model fast = grid(rng, 4, 4, 1.0, 0.3);
        // merged corners, as a tolerance merge can leave them
        for (int e = 0; e < fast.ne; ++e)
            if (rng() % 9 == 0)
                model::corners(fast.nod, e)[rng() % 3] = model::corners(fast.nod, e)[rng() % 3];
        model::Model plain = fast;
        meshgen::interdiag(fast);
        literal::interdiag(plain);
        EXPECT_EQ(fast.nod, plain.nod) << "trial " << trial;
    }
}

TEST(MeshgenEquivalence, SegmentClassifierEqualsTheDividedForm) {
    std::mt19937_64 rng(19);
    std::uniform_int_distribution<int> k(-3, 3);
    std::uniform_real_distribution<double> r(-2, 2);
    const double scales[] = {1.0, 0.01, 1e-3, 7.0, 1e6, 1e-9};
    int crossings = 0, through = 0;
    for (int trial = 0; trial < 200000; ++trial) {
        double sc = scales[trial % 6];
        // lattice points give collinear, touching and parallel pairs; a few
        // points lie off the lattice by a hair or anywhere
        auto point = [&] {
            Point p{k(rng) * sc, k(rng) * sc};
            if (rng() % 7 == 0) p.x += sc * 1e-12 * k(rng);
            if (rng() % 11 == 0) p = {r(rng) * sc, r(rng) * sc};
            return p;
        };
        Point p1 = point(), p2 = point(), q1 = point(), q2 = point();
        double tmax = trial % 2 ? 1.0 : 0.999;
        SegFlags fast, plain;
        int a = meshgen::interseg(p1, p2, q1, q2, fast, tmax);
        int b = literal::interseg(p1, p2, q1, q2, plain, tmax);
        ASSERT_EQ(a, b) << "trial " << trial;
        ASSERT_EQ(fast.oa, plain.oa) << "trial " << trial;
        ASSERT_EQ(fast.ob, plain.ob) << "trial " << trial;
        ASSERT_EQ(fast.oc, plain.oc) << "trial " << trial;
        crossings += a == 1;
        through += a == 0 && plain.oa >= 0;
    }
    EXPECT_GT(crossings, 1000); // the cases are all there
    EXPECT_GT(through, 1000);
}

TEST(MeshgenEquivalence, CandidateListsEqualTheTenScansWithTiesAndTheRadiusEdge) {
    std::mt19937_64 rng(13);
    std::uniform_int_distribution<int> k(-4, 4);
    for (int trial = 0; trial < 400; ++trial) {
        double step = trial % 2 ? 0.25 : 0.1;
        Front m = lattice_front(rng, 40, 5 + trial % 60, step);
        Base s;
        s.a = 1 + static_cast<int>(rng() % 40);
        s.b = 1 + static_cast<int>(rng() % 40);
        s.p[0] = {k(rng) * step, k(rng) * step};
        // radii at a lattice distance, just beyond it by the admitted 1e-8
        // and by more
        const double radii[] = {2 * step, 2 * step - 1e-8, 2 * step - 2e-8, step * std::sqrt(5.0)};
        s.delta = radii[trial % 4];
        Candidates fast, plain;
        bool fast_found = nearnode(m, s, fast);
        bool plain_found = literal::candidates(m, s, true, plain);
        EXPECT_EQ(fast_found, plain_found);
        EXPECT_EQ(fast, plain) << "trial " << trial;
        nearnode_ult(m, s, fast);
        literal::candidates(m, s, false, plain);
        EXPECT_EQ(fast, plain) << "trial " << trial;
    }
}

TEST(MeshgenEquivalence, FrontUpdateEqualsTheAreaCoordinatesOfEverySegment) {
    std::mt19937_64 rng(17);
    for (int trial = 0; trial < 400; ++trial) {
        Front fast = lattice_front(rng, 30, 10 + trial % 50, trial % 3 ? 0.5 : 1e-3);
        int a = 1 + static_cast<int>(rng() % 30), b = 1 + static_cast<int>(rng() % 30);
        int e = 1 + static_cast<int>(rng() % 30);
        if (trial % 5 == 0) { // the front fills its tables' first size
            fast.nsgt = first_front - 1;
            measure_front(fast);
        }
        Front plain = fast;
        prune(fast, a, b, e);
        literal::prune(plain, a, b, e);
        ASSERT_EQ(fast.nsgt, plain.nsgt) << "trial " << trial;
        EXPECT_TRUE(std::equal(fast.seg.begin(), fast.seg.begin() + fast.nsgt, plain.seg.begin()))
            << "trial " << trial;
        EXPECT_TRUE(in_step(fast)) << "trial " << trial;
    }
}

// The conflict and clearance tests against every segment through the whole
// classifier: lattice fronts at scales where the absolute thresholds of
// near-parallel sides take segments far from the new sides, where they take
// none, and where coordinates are too large for any shortcut; bases that are
// front segments, apexes on the lattice, on segments and anywhere.
TEST(MeshgenEquivalence, ConflictAndClearanceTestsEqualTheScanOfEverySegment) {
    std::mt19937_64 rng(23);
    std::uniform_real_distribution<double> r(-7, 7);
    const double steps[] = {1.0, 0.03, 0.01, 1e-3, 1e3, 1e7};
    int conflicts = 0, clear = 0, tight = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        const double step = steps[trial % 6];
        Front m = lattice_front(rng, 40, 2 + trial % 23, step);
        Base s;
        if (trial % 3 == 0) {
            s.a = m.seg[0][0];
            s.b = m.seg[0][1];
        } else {
            s.a = 1 + static_cast<int>(rng() % 40);
            s.b = 1 + static_cast<int>(rng() % 40);
        }
        s.A = local(m, s.a);
        s.B = local(m, s.b);
        s.M = {(s.A.x + s.B.x) / 2, (s.A.y + s.B.y) / 2};
        for (Point& p : s.p) p = {s.M.x + r(rng) * step / 4, s.M.y + r(rng) * step / 4};
        for (int q = 0; q < 8; ++q) {
            Point p;
            switch (q % 4) {
            case 0:
                p = local(m, 1 + static_cast<int>(rng() % 40));
                break;
            case 1: {
                const auto& sg = m.seg[rng() % m.nsgt];
                Point u = local(m, sg[0]), v = local(m, sg[1]);
                p = {(u.x + v.x) / 2, (u.y + v.y) / 2};
                break;
            }
            case 2:
                p = s.p[rng() % 5];
                break;
            default:
                p = {r(rng) * step, r(rng) * step};
            }
            const bool trial_point = q % 2 == 1;
            const int fast = inter(m, s, p, trial_point);
            ASSERT_EQ(fast, literal::inter(m, s, p, trial_point))
                << "trial " << trial << " q " << q;
            const int room = pt_dist(m, s, p);
            ASSERT_EQ(room, literal::pt_dist(m, s, p)) << "trial " << trial << " q " << q;
            conflicts += fast == 1;
            clear += fast == -1;
            tight += room == 1;
        }
    }
    EXPECT_GT(conflicts, 5000); // both answers are there
    EXPECT_GT(clear, 2000);
    EXPECT_GT(tight, 5000);
}

// A short segment on the line of a new side, just beyond the apex: the
// parallel test's tolerance grows with the side's length, so that at large
// scales the segment counts as lying on the side, far as it is from it.
TEST(MeshgenEquivalence, SegmentBeyondTheApexOnTheLineOfANewSide) {
    for (double scale : {1.0, 10.0, 300.0, 1e3, 1e5}) {
        Front m;
        m.cordx = {0, 0, 0.4 * scale, -0.6 * scale, 1.02 * scale, 0, 1.05 * scale, 0};
        m.seg = {{3, 4}};
        m.nsgt = 1;
        measure_front(m);
        Base s;
        s.a = 1;
        s.b = 2;
        s.A = local(m, 1);
        s.B = local(m, 2);
        const Point apex{scale, 0};
        for (bool trial : {false, true})
            EXPECT_EQ(inter(m, s, apex, trial), literal::inter(m, s, apex, trial))
                << "scale " << scale;
        if (scale == 1e3) {
            EXPECT_EQ(literal::inter(m, s, apex, false), 1); // the case is there
        }
    }
}

} // namespace
