// Sizes from a separate size mesh (meshgen <project> 1 1 --sizes <name>):
// the size at a point, a coarse square meshed to a size linear in x, a size
// mesh that leaves part of the background uncovered, and the refusals.
#include "meshgen/size_mesh.hpp"

#include "model/read.hpp"

#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

struct Tri {
    int a, b, c;
};

// A model file of the given nodes and triangles, node 1 and the last node
// restrained, a load at the last node.
std::string model_text(const std::vector<meshgen::Point>& p, const std::vector<Tri>& t) {
    std::string s = "size test\n   0.00000   0.00000\n";
    char line[200];
    std::snprintf(line, sizeof line,
                  "%6zu%6zu    2    1    0    2    0    0    0    0    1\n    0\n", p.size(),
                  t.size());
    s += line;
    for (std::size_t i = 0; i < p.size(); ++i) {
        std::snprintf(line, sizeof line, "%5zu %.10g %.10g 0\n", i + 1, p[i].x, p[i].y);
        s += line;
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::snprintf(line, sizeof line, "%5zu%5d%5d%5d    1\n", i + 1, t[i].a, t[i].b, t[i].c);
        s += line;
    }
    s += "    1    1 3.00000e-01 1.00000e+03 1.00000e+00 0.00000e+00 0.00000e+00\n";
    std::snprintf(line, sizeof line, "    1    1    1    0\n%5zu    0    1    0\n", p.size());
    s += line;
    std::snprintf(line, sizeof line, "%5zu 0.0 -1.0 0.0\n%5zu 0.0 0.0 0.0\n", p.size(), p.size());
    s += line;
    return s;
}

// The square [0, side]^2 as a grid of n x n cells, two triangles each.
void grid(double side, int n, std::vector<meshgen::Point>& p, std::vector<Tri>& t) {
    auto id = [n](int i, int j) { return i * (n + 1) + j + 1; };
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) p.push_back({side * i / n, side * j / n});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            t.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            t.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
}

double wanted(double x) {
    return 0.2 + 0.06 * x;
}

// The coarse background: the square 10 x 10 of two elements.
void write_background(const TempDir& tmp) {
    write_file(tmp / "square.dat",
               model_text({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{1, 2, 3}, {1, 3, 4}}));
}

// A size mesh over [0, side]^2 with the size wanted(x) at every node.
void write_size_mesh(const TempDir& tmp, double side) {
    std::vector<meshgen::Point> p;
    std::vector<Tri> t;
    grid(side, 10, p, t);
    write_file(tmp / "sizes.dat", model_text(p, t));
    std::string men;
    for (std::size_t i = 0; i < p.size(); ++i)
        men += std::to_string(i + 1) + " " + std::to_string(wanted(p[i].x)) + "\n";
    write_file(tmp / "sizes.men", men);
}

// Checks the generated mesh: every element counterclockwise, the area that
// of the square, every inner side shared by two elements and every other on
// the square's boundary; the mean side length of the elements in each band
// of x 2 wide within 12 % of the wanted size at the band's middle.
void check_follows(const fs::path& project) {
    model::Model m;
    model::rinput(m, project.string());
    double area = 0;
    std::vector<double> sum(5, 0);
    std::vector<int> count(5, 0);
    std::vector<std::vector<int>> sides(m.nn + 1); // per lower node: upper nodes, + once each way
    int boundary = 0;
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        meshgen::Point v[3];
        for (int j = 0; j < 3; ++j) v[j] = {m.cord[2 * (c[j] - 1)], m.cord[2 * (c[j] - 1) + 1]};
        double a = model::signed_area(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y);
        ASSERT_GT(a, 0) << "element " << e + 1;
        area += a;
        double len = 0;
        for (int j = 0; j < 3; ++j) {
            const meshgen::Point &p = v[j], &q = v[(j + 1) % 3];
            len += std::hypot(q.x - p.x, q.y - p.y) / 3;
        }
        int band = std::min(4, static_cast<int>((v[0].x + v[1].x + v[2].x) / 3 / 2));
        sum[band] += len;
        ++count[band];
    }
    // conformity: each directed side once, its reverse present unless on the boundary
    std::vector<std::vector<int>> out(m.nn + 1);
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int j = 0; j < 3; ++j) out[c[j]].push_back(c[(j + 1) % 3]);
    }
    for (int a = 1; a <= m.nn; ++a)
        for (int b : out[a]) {
            bool back = false;
            for (int r : out[b]) back = back || r == a;
            if (back) continue;
            ++boundary;
            double xa = m.cord[2 * (a - 1)], ya = m.cord[2 * (a - 1) + 1];
            double xb = m.cord[2 * (b - 1)], yb = m.cord[2 * (b - 1) + 1];
            bool on =
                (std::fabs(xa - xb) < 1e-9 &&
                 (std::fabs(xa) < 1e-4 || std::fabs(xa - 10) < 1e-4)) ||
                (std::fabs(ya - yb) < 1e-9 && (std::fabs(ya) < 1e-4 || std::fabs(ya - 10) < 1e-4));
            EXPECT_TRUE(on) << "side " << a << "-" << b << " on no boundary";
        }
    EXPECT_NEAR(area, 100, 1e-6);
    EXPECT_GT(boundary, 40);
    for (int k = 0; k < 5; ++k) {
        ASSERT_GT(count[k], 0);
        EXPECT_NEAR(sum[k] / count[k] / wanted(2 * k + 1), 1, 0.12) << "band " << k;
    }
}

TEST(SizeMesh, LinearSizesAreReproducedAndOutsidePointsTakeTheNearest) {
    meshgen::Run run;
    run.out = std::fopen("/dev/null", "w");
    TempDir tmp;
    write_size_mesh(tmp, 10);
    meshgen::read_size_mesh(run, (tmp / "sizes").string());
    std::fclose(run.out);
    const meshgen::SizeMesh& s = run.sizes;
    for (meshgen::Point p : {meshgen::Point{0, 0}, {3.3, 7.1}, {9.99, 0.01}, {5, 5}, {10, 10}})
        EXPECT_NEAR(meshgen::size_at(s, p), wanted(p.x), 1e-5) << p.x << " " << p.y;
    // beyond the mesh: the size at the nearest point of the nearest triangle
    EXPECT_NEAR(meshgen::size_at(s, {-3, 4}), wanted(0), 1e-5);
    EXPECT_NEAR(meshgen::size_at(s, {14, -2}), wanted(10), 1e-5);
    EXPECT_NEAR(meshgen::size_at(s, {6.5, 40}), wanted(6.5), 1e-5);
}

TEST(SizeMesh, CoarseSquareFollowsASizeLinearInX) {
    TempDir tmp;
    write_background(tmp);
    write_size_mesh(tmp, 10);
    RunResult r = run_program(tmp.path, "meshgen", {"square", "1", "1", "--sizes", "sizes"});
    ASSERT_EQ(r.status, 0) << r;
    check_follows(tmp / "squareo");
}

// The same with the sizes per element (.me, as adapt writes them): each
// node takes the mean of its elements, the field is the same but near the
// boundary.
TEST(SizeMesh, ElementSizesAsAdaptWritesThem) {
    TempDir tmp;
    write_background(tmp);
    std::vector<meshgen::Point> p;
    std::vector<Tri> t;
    grid(10, 10, p, t);
    write_file(tmp / "sizes.dat", model_text(p, t));
    std::string me;
    for (std::size_t e = 0; e < t.size(); ++e) {
        double x = (p[t[e].a - 1].x + p[t[e].b - 1].x + p[t[e].c - 1].x) / 3;
        me += std::to_string(e + 1) + " " + std::to_string(wanted(x)) + "\n";
    }
    write_file(tmp / "sizes.me", me);
    RunResult r = run_program(tmp.path, "meshgen", {"square", "1", "1", "--sizes", "sizes"});
    ASSERT_EQ(r.status, 0) << r;
    check_follows(tmp / "squareo");
}

// A size mesh over the square's lower left 8 x 8 only: the rest of the
// background takes the sizes at the nearest points of the size mesh.
TEST(SizeMesh, AnUncoveredPartTakesTheNearestSizes) {
    TempDir tmp;
    write_background(tmp);
    write_size_mesh(tmp, 8);
    RunResult r = run_program(tmp.path, "meshgen", {"square", "1", "1", "--sizes", "sizes"});
    ASSERT_EQ(r.status, 0) << r;
    model::Model m;
    model::rinput(m, (tmp / "squareo").string());
    double area = 0;
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        const double* x = m.cord.data();
        area += model::signed_area(x[2 * (c[0] - 1)], x[2 * (c[0] - 1) + 1], x[2 * (c[1] - 1)],
                                   x[2 * (c[1] - 1) + 1], x[2 * (c[2] - 1)], x[2 * (c[2] - 1) + 1]);
    }
    EXPECT_NEAR(area, 100, 1e-6);
}

// Sizes from 0.5 in the middle growing to 8.3 at the square's corners: the
// elements are meshed, not copied as their corners alone would have them.
TEST(SizeMesh, ASmallSizeInsideAnElementIsMeshedNotCopied) {
    TempDir tmp;
    write_background(tmp);
    std::vector<meshgen::Point> p;
    std::vector<Tri> t;
    grid(10, 10, p, t);
    write_file(tmp / "sizes.dat", model_text(p, t));
    std::string men;
    for (std::size_t i = 0; i < p.size(); ++i)
        men += std::to_string(i + 1) + " " +
               std::to_string(0.5 + 1.1 * std::hypot(p[i].x - 5, p[i].y - 5)) + "\n";
    write_file(tmp / "sizes.men", men);
    RunResult r = run_program(tmp.path, "meshgen", {"square", "1", "1", "--sizes", "sizes"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(r.out.find("The No. of p_stack elems = 0\n"), std::string::npos) << r;
    model::Model m;
    model::rinput(m, (tmp / "squareo").string());
    EXPECT_GT(m.ne, 10);
    double shortest = 1e9; // the shortest side at a node within 1 of the middle
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int j = 0; j < 3; ++j) {
            const double* a = &m.cord[2 * (c[j] - 1)];
            const double* b = &m.cord[2 * (c[(j + 1) % 3] - 1)];
            if (std::hypot(a[0] - 5, a[1] - 5) < 1)
                shortest = std::min(shortest, std::hypot(b[0] - a[0], b[1] - a[1]));
        }
    }
    EXPECT_LT(shortest, 1.0);
}

// Refused with one line and status 1, nothing written.
TEST(SizeMesh, MissingOrBadSizeMeshesAreRefused) {
    struct Case {
        const char* what;
        bool dat;
        const char* sizes_file;
        const char* sizes;
        const char* last;
    };
    const Case cases[] = {
        {"no model", false, "sizes.men", "", "cannot open sizes.dat"},
        {"no sizes", true, nullptr, "", "cannot open sizes.men or sizes.me for the size mesh"},
        {"size 0", true, "sizes.me", nullptr, "size mesh sizes.me: node 1 has size 0, not > 0"},
    };
    for (const Case& c : cases) {
        TempDir tmp;
        write_background(tmp);
        std::vector<meshgen::Point> p;
        std::vector<Tri> t;
        grid(10, 2, p, t);
        if (c.dat) write_file(tmp / "sizes.dat", model_text(p, t));
        if (c.sizes_file) {
            std::string me;
            for (std::size_t e = 0; e < t.size(); ++e) me += std::to_string(e + 1) + " 0\n";
            write_file(tmp / c.sizes_file, c.sizes ? c.sizes : me);
        }
        RunResult r = run_program(tmp.path, "meshgen", {"square", "1", "1", "--sizes", "sizes"});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(last_line(r.out), c.last) << c.what;
        EXPECT_FALSE(fs::exists(tmp / "squareo.dat")) << c.what;
        EXPECT_FALSE(fs::exists(tmp / "square.inf")) << c.what;
    }
}

} // namespace
