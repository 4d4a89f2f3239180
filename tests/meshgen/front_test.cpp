// The advancing front on one background element: the equilateral element
// step by step, its training record, the base's trial points, the rotation
// rule, and the retry in a scaled frame where the front fails in model units.
#include "initial_front.hpp"
#include "meshgen/apex.hpp"
#include "meshgen/front.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/sides.hpp"
#include "meshgen/training.hpp"

#include "quiet.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace meshgen;

namespace {

const double s34 = std::sqrt(0.75);

// A background of one element (p0, p1, p2) with sizes h at its corners, the
// run, the generated mesh and the front it is meshed with.
struct OneElement {
    model::Model bg;
    Run run;
    Generated g;
    Front f;
};

OneElement one_element(Point p0, Point p1, Point p2, std::array<double, 3> h) {
    OneElement m;
    m.run.out = meshgen_testing::quiet_console();
    m.bg.nn = 3;
    m.bg.ne = 1;
    m.bg.cord = {p0.x, p0.y, p1.x, p1.y, p2.x, p2.y};
    m.bg.nod = {1, 2, 3, 1};
    m.run.hhi = {h[0], h[1], h[2]};
    m.g.vec = {0};
    return m;
}

// The element of m meshed into m.g (aow), its training record written.
void mesh_element(OneElement& m) {
    aow(m.f, m.g, m.bg, m.run, 0);
}

std::vector<std::array<int, 3>> local_triangles(const Front& w) {
    std::vector<std::array<int, 3>> t;
    for (int k = 0; k < w.en; ++k) {
        const auto c = model::corners(w.nodx, k);
        t.push_back({c[0], c[1], c[2]});
    }
    return t;
}

std::vector<std::array<int, 2>> front(const Front& w) {
    return {w.seg.begin(), w.seg.begin() + w.nsgt};
}

std::string read_all(std::FILE* f) {
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
}

TEST(MeshgenEquilateral, SideNodesAndInitialFront) {
    Front m;
    const double h[3] = {0.5, 0.5, 0.5};
    meshgen_testing::initial_front(m, {0, 0}, {1, 0}, {0.5, s34}, h);
    ASSERT_EQ(m.bdn1, 6);
    EXPECT_NEAR(local(m, 4).x, 0.5, 1e-15);
    EXPECT_NEAR(local(m, 5).x, 0.75, 1e-15);
    EXPECT_NEAR(local(m, 5).y, s34 / 2, 1e-15);
    EXPECT_NEAR(local(m, 6).x, 0.25, 1e-15);
    EXPECT_NEAR(local(m, 6).y, s34 / 2, 1e-15);
    std::vector<std::array<int, 2>> want = {{1, 4}, {4, 2}, {2, 5}, {5, 3}, {3, 6}, {6, 1}};
    EXPECT_EQ(front(m), want);
}

TEST(MeshgenEquilateral, FirstStepTakesTheOppositeSideNode) {
    Front m;
    const double h[3] = {0.5, 0.5, 0.5};
    meshgen_testing::initial_front(m, {0, 0}, {1, 0}, {0.5, s34}, h);
    measure_front(m);
    renum(m);
    ASSERT_EQ(m.seg[0][0], 1);
    Base s = perpcord(m, 1, 4, seldel(search_elbg1(m, {0.25, 0}), 0.5));
    EXPECT_DOUBLE_EQ(s.delta, 0.5);
    Candidates list;
    ASSERT_TRUE(nearnode(m, s, list));
    EXPECT_EQ(list[0], 6); // at p0 itself
    EXPECT_EQ(list[1], 3); // at delta
    EXPECT_EQ(list[2], 5);
    EXPECT_EQ(choose_apex(m, s), 6);
    EXPECT_EQ(m.bdn1, 6); // no new node
    prune(m, 1, 4, 6);
    std::vector<std::array<int, 2>> want = {{4, 2}, {2, 5}, {5, 3}, {3, 6}, {6, 4}};
    EXPECT_EQ(front(m), want);
}

TEST(MeshgenEquilateral, FourTrianglesAndTheTrainingRecord) {
    OneElement m = one_element({0, 0}, {1, 0}, {0.5, s34}, {0.5, 0.5, 0.5});
    m.run.inf = std::tmpfile();
    mesh_element(m);
    std::vector<std::array<int, 3>> want = {{1, 4, 6}, {4, 2, 5}, {5, 3, 6}, {6, 4, 5}};
    EXPECT_EQ(local_triangles(m.f), want);
    EXPECT_EQ(m.f.nsgt, 0);
    EXPECT_EQ(m.g.mesh.ne, 4);
    EXPECT_EQ(m.g.mesh.nn, 6);
    EXPECT_EQ(read_all(m.run.inf),
              " 0.000  0.000  1.000  0.000  0.500  0.866  0.500  0.500  0.500   4\n");
    std::fclose(m.run.inf);
}

TEST(MeshgenTrainingRecord, WideValuesWidenTheirField) {
    meshgen::Run m;
    m.inf = std::tmpfile();
    Element ab;
    ab.v[0] = {1234.5678, 0};
    ab.v[1] = {1, 0};
    ab.v[2] = {0, 1};
    ab.h[0] = ab.h[1] = ab.h[2] = 0.25;
    write_info(m, ab, 1234);
    EXPECT_EQ(read_all(m.inf),
              "1234.568  0.000  1.000  0.000  0.000  1.000  0.250  0.250  0.250 1234\n");
    std::fclose(m.inf);
}

TEST(MeshgenBase, WantedDistanceIsClampedToTheBase) {
    EXPECT_DOUBLE_EQ(seldel(0.3, 1), 0.55);
    EXPECT_DOUBLE_EQ(seldel(5, 1), 2);
    EXPECT_DOUBLE_EQ(seldel(0.8, 1), 0.8);
    Front m;
    m.cordx = {0, 0, 1, 0};
    Base s = perpcord(m, 1, 2, 0.55);
    EXPECT_NEAR(s.p[0].y, std::sqrt(0.3025 - 0.25), 1e-15);
    EXPECT_NEAR(s.p[0].x, 0.5, 1e-15);
    EXPECT_NEAR(s.p[4].y, 0.2 * std::sqrt(0.3025 - 0.25), 1e-15);
}

TEST(MeshgenRenum, EquallyShortWithin1e10KeepsTheEarlierSegment) {
    Front m;
    m.cordx = {0, 0, 3, 0, 3, 1 + 1e-11, 0, 1 + 1e-11 + 1};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    measure_front(m);
    // lengths 3, 1 + 1e-11, 3.16, 2: the second is shortest
    renum(m);
    EXPECT_EQ(m.seg[0][0], 2);
    m.cordx = {0, 0, 1 + 1e-11, 0, 1 + 1e-11, 1, 0, 1};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    measure_front(m);
    renum(m); // lengths 1 + 1e-11, 1, 1 + 1e-11, 1: segment 1 wins, the others are not shorter by
              // 1e-10
    EXPECT_EQ(m.seg[0][0], 1);
}

TEST(MeshgenCandidates, RadiusAdmitsOnlyRoundingBeyondDelta) {
    Front m;
    // base 1 -> 2, p0 at (0.5, H); nodes 3 and 4 on the circle of radius delta about p0, plus
    // offsets
    double delta = 0.6, h = std::sqrt(delta * delta - 0.25);
    m.cordx = {0, 0, 1, 0, 0.5, h + delta + 1e-9, 0.5, h - delta - 1e-6};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    measure_front(m);
    Base s = perpcord(m, 1, 2, delta);
    Candidates list;
    ASSERT_TRUE(nearnode(m, s, list));
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 0);
}

TEST(MeshgenConflict, ApexOnTheBaseLineOrOnAFrontSegmentIsNotAdmissible) {
    Front m;
    // square front 1 (0,0) -> 2 (1,0) -> 3 (1,1) -> 4 (0,1) -> 1
    m.cordx = {0, 0, 1, 0, 1, 1, 0, 1};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    measure_front(m);
    Base s = perpcord(m, 1, 2, 0.6);
    EXPECT_EQ(inter(m, s, {0.5, 0.5}, true), -1);
    EXPECT_EQ(inter(m, s, {2, 0}, true), 1);     // on the line of the base
    EXPECT_EQ(inter(m, s, {0.5, 1}, true), 1);   // on the segment 3 -> 4, between its ends
    EXPECT_EQ(inter(m, s, {0.5, 1.2}, true), 1); // beyond the front: the sides cross 3 -> 4
    EXPECT_EQ(inter(m, s, {0.5, 0.9999}, true), -1);
    // the literal bound t < 0.999 lets a side end just beyond a segment
    EXPECT_EQ(inter(m, s, {0.5, 1.0005}, false), -1);
    EXPECT_EQ(inter(m, s, {0.5, 1.0005}, true), 1);
}

// A front node inside the triangle that the front reaches only from the
// triangle's corners: no new side crosses the front, yet the triangle would
// cover the node, so the apex is not admissible, listed or new.
TEST(MeshgenConflict, FrontRunningIntoTheTriangleFromItsCornersIsInTheWay) {
    Front m;
    // front 1 (0,0) -> 2 (1,0) -> 3 (0.5,1) -> 4 (0.5,0.3) -> 1
    m.cordx = {0, 0, 1, 0, 0.5, 1, 0.5, 0.3};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    measure_front(m);
    Base s = perpcord(m, 1, 2, 1.1);
    EXPECT_EQ(inter(m, s, {0.5, 1}, false), 1);   // listed node 3: 3 -> 4 and 4 -> 1 run into it
    EXPECT_EQ(inter(m, s, {0.5, 1.2}, true), 1);  // new point: 4 -> 1 runs into it from A
    EXPECT_EQ(inter(m, s, {0.5, 0.2}, true), -1); // below node 4, clear of it
    // the front 1 -> 2 -> 3 -> 1 with node 4 outside: 3 is admissible
    m.seg = {{1, 2}, {2, 3}, {3, 1}};
    m.nsgt = 3;
    measure_front(m);
    EXPECT_EQ(inter(m, s, {0.5, 1}, false), -1);
    // front segments from the corners 3 and 1 out of the triangle: not in it
    m.cordx = {0, 0, 1, 0, 0.5, 1, 0, 1};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    measure_front(m);
    EXPECT_EQ(inter(m, s, {0.5, 1}, false), -1);
}

// A front segment from the apex just outside a new side (0.12 degrees; the
// element of the stress run, seed 2, mesh 33, in its scaled frame), so that
// its inner test point falls in the triangle and the front update would take
// it for closed: the apex is not admissible; 0.01 farther out it is.
TEST(MeshgenConflict, FrontSegmentWhoseTestPointFallsInTheTriangleIsInTheWay) {
    Front m;
    // front 1 -> 2 -> 3 -> 4 -> 1 (local nodes 47, 51, 9, 53 of the element)
    const Point n53{5.6165525003005996, 1.1180011892987711};
    m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    m.nsgt = 4;
    for (double out : {0.0, 0.01}) {
        // node 4 moved out by `out` across the side 3 -> 1
        m.cordx = {5.1047623855214228,  1.8493323310385612, 4.7004463087453496,
                   0.97811811775556001, 6.3806741778362071, 0.014977960462357533,
                   n53.x + out * 0.821, n53.y + out * 0.571};
        measure_front(m);
        Base s = perpcord(m, 1, 2, 1.2);
        const Point p = local(m, 3);
        EXPECT_EQ(in_closed_triangle(s.A, s.B, p, m.segx[2].in), out == 0) << out;
        EXPECT_EQ(inter(m, s, p, false), out == 0 ? 1 : -1) << out; // listed node 3
    }
}

// A front node on a new side, strictly between its ends, or within a
// thousandth of the side's length from it (3e-3 in the last attempt,
// side_gap): the side would leave a sliver of that height on the front,
// thinner than the offset of the test points of the node's segments, so the
// apex is not admissible; a node clear of the side does not stand in the way.
TEST(MeshgenConflict, FrontNodeOnANewSideIsInTheWay) {
    Front m;
    // front 1 (0,0) -> 2 (1,0) -> 3 (0.5,1) -> 5 (-1,1.5) -> 4 -> 6 (-1,0) -> 1, node 4 on
    // or by a rounding off the side 1 -> 3 of the triangle (1, 2, 3)
    m.seg = {{1, 2}, {2, 3}, {3, 5}, {5, 4}, {4, 6}, {6, 1}};
    m.nsgt = 6;
    Base s;
    for (double gap : {1e-3, 3e-3}) {
        m.side_gap = gap;
        for (double off : {0.0, 5e-10, -5e-10, 5e-4, -5e-4, 1.4e-3, 2.9e-3, 3.1e-3, 0.01}) {
            m.cordx = {0, 0, 1, 0, 0.5, 1, 0.25 - off, 0.5 + off / 2, -1, 1.5, -1, 0};
            measure_front(m);
            s = perpcord(m, 1, 2, 1.1);
            // off is node 4's distance from the side in the side's lengths; listed node 3
            EXPECT_EQ(inter(m, s, {0.5, 1}, false), off > gap ? -1 : 1) << gap << " " << off;
        }
    }
}

// A listed node that is valid but 1.84 delta from A is not taken; the ideal
// point, admissible and clear, becomes a new node. Brought within 1.5 delta
// of both ends, the node is taken.
TEST(MeshgenApex, ListedNodeMustLieNearBothEnds) {
    Front m;
    // front 1 (0,0) -> 2 (1,0) -> 3 -> 4 (-0.5,2.5) -> 1; delta 1 puts p0 at (0.5, 0.866)
    for (Point n3 : {Point{1.2, 1.4}, Point{0.9, 1.1}}) {
        m.cordx = {0, 0, 1, 0, n3.x, n3.y, -0.5, 2.5, 0, 0};
        m.seg = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
        m.nsgt = 4;
        measure_front(m);
        m.bdn = m.bdn1 = 4;
        Base s = perpcord(m, 1, 2, 1.0);
        Candidates list;
        ASSERT_TRUE(nearnode(m, s, list));
        ASSERT_EQ(list[0], 3);
        int e = choose_apex(m, s);
        if (n3.x == 1.2) {
            EXPECT_EQ(e, 5);
            EXPECT_EQ(m.bdn1, 5);
            EXPECT_EQ(local(m, 5).x, s.p[0].x);
            EXPECT_EQ(local(m, 5).y, s.p[0].y);
        } else {
            EXPECT_EQ(e, 3);
            EXPECT_EQ(m.bdn1, 4);
        }
    }
}

// A graded element of small sizes: the literal front fails in model units
// (the classifier's thresholds are absolute), the retry in a frame scaled to
// the smallest corner size meshes it, with the side nodes where they were.
TEST(MeshgenRetry, SmallElementMeshesInAScaledFrame) {
    Point p0{0, 0}, p1{0.01, 0}, p2{0.01, 0.01};
    std::array<double, 3> h = {0.0005, 0.002, 0.002};
    Front literal;
    meshgen_testing::initial_front(literal, p0, p1, p2, h.data());
    std::vector<double> sides(literal.cordx.begin(), literal.cordx.begin() + 2 * literal.bdn);
    EXPECT_NE(advance(literal), FrontEnd::closed);

    OneElement one = one_element(p0, p1, p2, h);
    one.run.inf = std::tmpfile();
    mesh_element(one);
    EXPECT_TRUE(one.f.scaled);
    const model::Model& m = one.g.mesh;
    double area = 0;
    for (int e = 0; e < m.ne; ++e) {
        Point q[3];
        for (int j = 0; j < 3; ++j) q[j] = nodecord(m, model::corners(m, e)[j]);
        double a = area2(q[0], q[1], q[2]) / 2;
        EXPECT_GT(a, 0);
        area += a;
    }
    EXPECT_NEAR(area, 0.5e-4, 1e-13);
    // the side nodes are those of the subdivision, bit for bit
    for (int k = 0; k < literal.bdn; ++k) {
        bool found = false;
        for (int n = 1; n <= m.nn && !found; ++n)
            found = nodecord(m, n).x == sides[2 * k] && nodecord(m, n).y == sides[2 * k + 1];
        EXPECT_TRUE(found) << "side node " << k + 1;
    }
    std::fclose(one.run.inf);
}

// An element whose retry places a new node 1.4e-4 sizes from a front
// segment, leaving a sliver no apex can close: the last attempt, which makes
// no new node where the clearance test finds no room, meshes it.
TEST(MeshgenRetry, LastAttemptMakesNoNodeWithoutRoom) {
    Point p0{1.45895032035764, 0.219711325760352}, p1{1.39075620895143, 0.51691374992136},
        p2{1.08894314104779, 0.51691374992136};
    std::array<double, 3> h = {0.0212520899992785, 0.0240843360532691, 0.0289424036081417};
    OneElement one = one_element(p0, p1, p2, h);
    one.run.inf = std::tmpfile();
    mesh_element(one);
    const model::Model& m = one.g.mesh;
    double area = 0;
    for (int e = 0; e < m.ne; ++e) {
        Point q[3];
        for (int j = 0; j < 3; ++j) q[j] = nodecord(m, model::corners(m, e)[j]);
        double a = area2(q[0], q[1], q[2]) / 2;
        EXPECT_GT(a, 0);
        area += a;
    }
    EXPECT_NEAR(area, area2(p0, p1, p2) / 2, 1e-12);
    EXPECT_EQ(one.g.retries, 1);
    EXPECT_EQ(one.g.strict_retries, 1);
    std::fclose(one.run.inf);
}

} // namespace
