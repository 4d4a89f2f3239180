// Post-processing: the diagonal exchange's convexity and strict-gain rules,
// its smallest angle, and smoothing's interior test, centroid move and orientation guard.
#include "meshgen/exchange.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/smoothing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace meshgen;

namespace {

Generated mesh_of(const std::vector<Point>& nodes, const std::vector<std::array<int, 3>>& elems) {
    Generated g;
    model::Model& m = g.mesh;
    m.nn = static_cast<int>(nodes.size());
    m.ne = static_cast<int>(elems.size());
    for (Point p : nodes) m.cord.insert(m.cord.end(), {p.x, p.y});
    int mat = 1;
    for (auto e : elems) m.nod.insert(m.nod.end(), {e[0], e[1], e[2], mat++});
    model::search_node(g.sort, m.nn, m.nod);
    return g;
}

std::array<int, 4> element(const model::Model& m, int e) {
    const auto c = model::corners(m, e);
    return {c[0], c[1], c[2], model::material_of(m, e)};
}

TEST(MeshgenDiagonalExchange, FlatPairIsFlippedAndKeepsMaterials) {
    // (0,0) (4,0) (2,1) and (4,0) (0,0) (2,-1)
    Generated m = mesh_of({{0, 0}, {4, 0}, {2, 1}, {2, -1}}, {{1, 2, 3}, {2, 1, 4}});
    Point a[3] = {{0, 0}, {4, 0}, {2, 1}}, b[3] = {{4, 0}, {0, 0}, {2, -1}};
    EXPECT_NEAR(minang(a, b) * 180 / M_PI, 26.565, 1e-3);
    interdiag(m.mesh);
    EXPECT_EQ(element(m.mesh, 0), (std::array<int, 4>{4, 2, 3, 1})); // (2,-1) (4,0) (2,1)
    EXPECT_EQ(element(m.mesh, 1), (std::array<int, 4>{3, 1, 4, 2})); // (2,1) (0,0) (2,-1)
    Point c[3] = {{2, -1}, {4, 0}, {2, 1}}, d[3] = {{2, 1}, {0, 0}, {2, -1}};
    EXPECT_NEAR(minang(c, d) * 180 / M_PI, 53.130, 1e-3);
}

// The least of the six arccosines of calcang, from a start of 1e10.
double least_of_calcang(const Point p[3], const Point q[3]) {
    double least = 1e10, a[3];
    for (const Point* t : {p, q}) {
        calcang(t, a);
        for (double v : a) least = std::min(least, v);
    }
    return least;
}

TEST(MeshgenDiagonalExchange, SmallestAngleIsTheLeastOfAllSixArccosines) {
    // equal and nearly equal angles (cosines a rounding apart), slivers near
    // 0 and 180 degrees, a side of zero length (cosines not numbers), and
    // points of random pairs
    std::vector<std::array<Point, 6>> pairs = {
        {{{0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}, {1, 0}, {0, 0}, {0.5, -std::sqrt(3.0) / 2}}},
        {{{0, 0}, {1, 0}, {0.5, 0.5000000001}, {1, 0}, {0, 0}, {0.5, -0.5}}},
        {{{0, 0}, {1, 0}, {0.5, 1e-9}, {0, 0}, {1e-12, 1}, {-1e-12, 2}}},
        {{{0, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}}},
        {{{0.1, 0.2}, {0.1 + 1e-15, 0.2}, {0.1, 0.2 + 1e-15}, {3, 4}, {5, 6}, {7, 8.000001}}},
    };
    unsigned state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>(state >> 8) / (1u << 24);
    };
    for (int k = 0; k < 2000; ++k) {
        std::array<Point, 6> t;
        for (Point& p : t) p = {next(), next()};
        if (k % 2) t[2] = {(t[0].x + t[1].x) / 2 + 1e-9 * next(), (t[0].y + t[1].y) / 2};
        pairs.push_back(t);
    }
    for (const auto& t : pairs)
        EXPECT_EQ(minang(t.data(), t.data() + 3), least_of_calcang(t.data(), t.data() + 3))
            << t[0].x << " " << t[0].y << " " << t[2].x << " " << t[2].y;
}

TEST(MeshgenDiagonalExchange, EqualAnglesAndNonConvexQuadrilateralsStay) {
    // the rectangle split along (0,0)-(2,1): no strict gain
    Generated rect = mesh_of({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 4}});
    interdiag(rect.mesh);
    EXPECT_EQ(element(rect.mesh, 0), (std::array<int, 4>{1, 2, 3, 1}));
    EXPECT_EQ(element(rect.mesh, 1), (std::array<int, 4>{1, 3, 4, 2}));
    // not convex: the other diagonal passes beside the common side
    Generated dart = mesh_of({{0, 0}, {4, 0}, {1, 0.3}, {-3, -0.5}}, {{1, 2, 3}, {2, 1, 4}});
    interdiag(dart.mesh);
    EXPECT_EQ(element(dart.mesh, 0), (std::array<int, 4>{1, 2, 3, 1}));
    EXPECT_EQ(element(dart.mesh, 1), (std::array<int, 4>{2, 1, 4, 2}));
}

// A hexagon of six triangles about node 7, node 7 displaced to `centre`.
Generated hexagon(Point centre) {
    std::vector<Point> nodes;
    for (int k = 0; k < 6; ++k) nodes.push_back({std::cos(k * M_PI / 3), std::sin(k * M_PI / 3)});
    nodes.push_back(centre);
    std::vector<std::array<int, 3>> elems;
    for (int k = 0; k < 6; ++k) elems.push_back({7, k + 1, (k + 1) % 6 + 1});
    return mesh_of(nodes, elems);
}

TEST(MeshgenSmoothing, CentreMovesToTheMeanOfItsNeighbours) {
    Generated still = hexagon({0, 0});
    smooth1(still);
    EXPECT_NEAR(nodecord(still.mesh, 7).x, 0, 1e-15);
    EXPECT_NEAR(nodecord(still.mesh, 7).y, 0, 1e-15);
    Generated moved = hexagon({0.2, -0.1});
    EXPECT_TRUE(check_bound(moved, 7));
    EXPECT_FALSE(check_bound(moved, 1)); // a boundary node stays
    EXPECT_EQ(msm(moved, 7), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    smooth1(moved);
    EXPECT_NEAR(nodecord(moved.mesh, 7).x, 0, 1e-15);
    EXPECT_NEAR(nodecord(moved.mesh, 7).y, 0, 1e-15);
    for (int n = 1; n <= 6; ++n)
        EXPECT_DOUBLE_EQ(nodecord(moved.mesh, n).x, std::cos((n - 1) * M_PI / 3));
}

TEST(MeshgenSmoothing, InteriorTestHasAThreeDegreeMargin) {
    // a fan of triangles about the origin whose angles sum to 357.5 and to 356 degrees
    for (double total : {357.5, 356.0}) {
        std::vector<Point> nodes = {{0, 0}};
        int k = 8;
        for (int j = 0; j <= k; ++j) {
            double a = total / k * j * M_PI / 180;
            nodes.push_back({std::cos(a), std::sin(a)});
        }
        std::vector<std::array<int, 3>> elems;
        for (int j = 0; j < k; ++j) elems.push_back({1, j + 2, j + 3});
        Generated m = mesh_of(nodes, elems);
        EXPECT_EQ(check_bound(m, 1), total == 357.5) << total;
    }
}

// The sum of the corner angles at node n, in degrees, as the interior test
// takes them.
double angle_sum(const Generated& g, int n) {
    const model::Model& m = g.mesh;
    double sum = 0;
    for (int e : g.sort.row(n)) {
        const auto c = model::corners(m, e - 1);
        int k = 0;
        while (c[k] != n) ++k;
        Point t[3] = {nodecord(m, c[k]), nodecord(m, c[(k + 1) % 3]), nodecord(m, c[(k + 2) % 3])};
        double a[3];
        calcang(t, a);
        sum += a[0] * 57.29577951;
    }
    return sum;
}

// A fan about node 1 at the origin: triangles (1, j, j + 1) over rim nodes at
// the given angles (degrees, radius 1 but for `inward`), the last joined to
// the first when `closed`.
Generated fan(const std::vector<double>& angles, bool closed, double inward = 1) {
    std::vector<Point> nodes = {{0, 0}};
    for (std::size_t j = 0; j < angles.size(); ++j) {
        double r = j == 1 ? inward : 1, a = angles[j] * M_PI / 180;
        nodes.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const int rim = static_cast<int>(angles.size());
    std::vector<std::array<int, 3>> elems;
    for (int j = 0; j < rim - 1 + closed; ++j) elems.push_back({1, j + 2, (j + 1) % rim + 2});
    return mesh_of(nodes, elems);
}

TEST(MeshgenSmoothing, InteriorTestAgreesWithTheAngleSumOnFansOfEveryKind) {
    struct Case {
        const char* what;
        Generated m;
        bool interior;
    };
    const double tiny = 1e-7; // degrees
    Case cases[] = {
        {"closed hexagon", fan({0, 60, 120, 180, 240, 300}, true), true},
        {"closed, a rim node on the +x ray", fan({0, 90, 180, 270}, true), true},
        {"closed, rotated off the axes", fan({10, 100, 190, 280}, true), true},
        {"closed, uneven", fan({-30, 5, 40, 170, 175, 260}, true), true},
        {"open half fan", fan({0, 60, 120, 180}, false), false},
        {"open fan of 359.5 degrees", fan({0, 60, 120, 180, 240, 300, 359.5}, false), true},
        {"winds twice", fan({0, 144, 288, 72, 216}, true), false},
        {"a sliver at 180 degrees", fan({0, 90, 180 - tiny, 360 - tiny}, true), true},
        {"a corner of almost 0", fan({0, tiny, 120, 240}, true), true},
        {"a folded triangle", fan({0, 100, 50, 200, 300}, true), false},
        {"a rim node pulled in", fan({0, 90, 180, 270}, true, 0.01), true},
    };
    for (auto& c : cases) {
        EXPECT_EQ(check_bound(c.m, 1), std::fabs(angle_sum(c.m, 1) - 360) <= 3) << c.what;
        EXPECT_EQ(check_bound(c.m, 1), c.interior) << c.what;
    }
    // random closed fans of 3 to 12 triangles about a displaced centre
    unsigned state = 7;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>(state >> 8) / (1u << 24);
    };
    for (int k = 0; k < 500; ++k) {
        int count = 3 + k % 10;
        std::vector<double> angles;
        for (int j = 0; j < count; ++j) angles.push_back((j + 0.8 * next()) * 360.0 / count);
        Generated m = fan(angles, true);
        m.mesh.cord[0] = 0.3 * (next() - 0.5);
        m.mesh.cord[1] = 0.3 * (next() - 0.5);
        EXPECT_EQ(check_bound(m, 1), std::fabs(angle_sum(m, 1) - 360) <= 3) << k;
    }
}

TEST(MeshgenSmoothing, AMoveThatWouldInvertATriangleIsNotMade) {
    // node 5 inside the quadrilateral 1-2-3-4, whose reflex corner at node 3
    // puts the mean of the neighbours outside triangle (5, 3, 4)
    Generated m = mesh_of({{0, 0}, {4, 0}, {0.6, 0.6}, {0, 4}, {0.3, 0.25}},
                          {{5, 1, 2}, {5, 2, 3}, {5, 3, 4}, {5, 4, 1}});
    // angles at 5 sum to 360: interior
    EXPECT_TRUE(check_bound(m, 5));
    smooth1(m);
    EXPECT_DOUBLE_EQ(nodecord(m.mesh, 5).x, 0.3);
    EXPECT_DOUBLE_EQ(nodecord(m.mesh, 5).y, 0.25);
    for (int e = 0; e < m.mesh.ne; ++e) {
        Point q[3];
        for (int j = 0; j < 3; ++j) q[j] = nodecord(m.mesh, model::corners(m.mesh, e)[j]);
        EXPECT_GT(area2(q[0], q[1], q[2]), 0);
    }
}

} // namespace
