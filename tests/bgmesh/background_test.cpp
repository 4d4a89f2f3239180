// What bgmesh writes, checked against the geometry it was given: on every
// shipped geometry file and every fixture of tests/data/bgmesh, the elements
// run counterclockwise and fill the structure, the boundary nodes lie on the
// pieces (arc nodes on their circles), no angle is below the bound, the
// restraints are those of the supported pieces and points, the loads add up
// to the tractions, pressures and forces; meshgen's mesh of it keeps the
// restraints and the load totals. The sizes of the three examples are those
// of the generators of their hand-made backgrounds.
#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/run_program.hpp"

#include "bgmesh/outline.hpp"
#include "bgmesh/read.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace {

using namespace testing_support;
using bgmesh::Point;

const fs::path examples = PLANEFEM_EXAMPLES;
// Coordinates are written with 5 decimals.
constexpr double written = 1e-5;
// The smallest angle of a background element, degrees: the refinement's
// bound of 20.7, less what moving the nodes on arcs' chords onto the circle takes.
constexpr double least_angle = 19;

struct Case {
    const char* name;
    fs::path folder;
    double fx, fy; // the total load
};

const Case cases[] = {
    {"hole", examples, 10, 0},
    {"ring", examples, 1, 1},
    {"lshape", examples, 0, 1},
    {"notched", examples, 4, 0},
    {"points", data_dir("bgmesh"), 2.5, -0.75},
    {"clockwise", data_dir("bgmesh"), 0, 0},
    {"gap", data_dir("bgmesh"), 0, -4},
    {"bulge", data_dir("bgmesh"), 0, -1},
    {"segment", data_dir("bgmesh"), 0, -2},
};

bgmesh::Geometry geometry(const fs::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "r");
    EXPECT_NE(f, nullptr) << file;
    bgmesh::Geometry g = bgmesh::read_geometry(f, file.filename().string());
    std::fclose(f);
    bgmesh::check_outline(g);
    return g;
}

// node -> x and y flags, from the restraint records of a written model file.
std::map<int, int> restraints(const fs::path& file) {
    std::istringstream in(read_file(file));
    std::string line;
    for (int k = 0; k < 3; ++k) std::getline(in, line);
    int nn, ne, nb, nm;
    std::istringstream counts(line);
    counts >> nn >> ne >> nb >> nm;
    for (int k = 0; k < 1 + nn + ne + nm; ++k) std::getline(in, line);
    std::map<int, int> fix;
    for (int k = 0; k < nb && std::getline(in, line); ++k) {
        int n, fx, fy;
        std::istringstream r(line);
        r >> n >> fx >> fy;
        fix[n] = (fx > 0 ? bgmesh::fix_x : 0) | (fy > 0 ? bgmesh::fix_y : 0);
    }
    return fix;
}

// The flags a node at p takes from the supports of the pieces it lies on and
// of the named point there.
int expected_fix(const bgmesh::Geometry& g, Point p) {
    int fix = 0;
    double s;
    for (const bgmesh::Piece& q : g.pieces)
        if (bgmesh::piece_distance(q, p, s) <= written) fix |= q.fix;
    for (const bgmesh::NamedPoint& q : g.points)
        if (std::hypot(q.p.x - p.x, q.p.y - p.y) <= written) fix |= q.fix;
    return fix;
}

double on_boundary(const bgmesh::Geometry& g, Point p) {
    double best = 1e300, s;
    for (const bgmesh::Piece& q : g.pieces) best = std::min(best, bgmesh::piece_distance(q, p, s));
    return best;
}

// The area of the structure: the outline less its holes, arcs at 2 degrees.
double area(const bgmesh::Geometry& g) {
    double total = 0;
    std::vector<bgmesh::Polygon> polys = bgmesh::polygons(g, bgmesh::fine_step);
    for (const bgmesh::Polygon& poly : polys) {
        double a = 0;
        for (std::size_t k = 0; k < poly.p.size(); ++k) {
            Point u = poly.p[k], v = poly.p[(k + 1) % poly.p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        total += &poly == &polys[0] ? std::fabs(a) / 2 : -std::fabs(a) / 2;
    }
    return total;
}

double angle(Point p, Point q, Point r) {
    double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / M_PI;
}

Point at(const ModelText& m, int n) {
    return {m.nodes.at(n).first, m.nodes.at(n).second};
}

// The restrained nodes of a model file are exactly those on supported pieces
// and points, with their flags.
void expect_restraints(const bgmesh::Geometry& g, const ModelText& m, const fs::path& file) {
    std::map<int, int> fix = restraints(file);
    int restrained = 0;
    for (const auto& [n, p] : m.nodes) {
        int want = expected_fix(g, {p.first, p.second});
        int got = fix.count(n) ? fix[n] : 0;
        EXPECT_EQ(got, want) << file.filename() << " node " << n << " at (" << p.first << ", "
                             << p.second << ")";
        restrained += want != 0;
    }
    EXPECT_GT(restrained, 0);
}

class Background : public ::testing::TestWithParam<Case> {};

TEST_P(Background, FitsTheGeometryWithItsRestraintsAndLoads) {
    const Case& c = GetParam();
    const std::string name = c.name;
    TempDir dir;
    fs::copy_file(c.folder / (name + ".geom"), dir / (name + ".geom"));
    RunResult r = run_program(dir.path, "bgmesh", {name});
    ASSERT_EQ(r.status, 0) << r;
    const bgmesh::Geometry g = geometry(dir / (name + ".geom"));
    ModelText m = read_model_text(dir / (name + ".dat"));
    ASSERT_FALSE(m.elements.empty());

    double total = 0, least = 180;
    for (const std::vector<int>& e : m.elements) {
        Point a = at(m, e[0]), b = at(m, e[1]), d = at(m, e[2]);
        double twice = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
        EXPECT_GT(twice, 0) << "element " << e[0] << " " << e[1] << " " << e[2];
        total += twice / 2;
        least = std::min({least, angle(a, b, d), angle(b, d, a), angle(d, a, b)});
    }
    // Chords of at most 15 degrees (theta) cut off of each arc's sector
    // r^2 / 2 |span| (1 - sin(theta) / theta), less than r^2 / 2 |span| theta^2 / 6.
    double cut = 1e-9 * area(g);
    for (const bgmesh::Piece& q : g.pieces)
        if (q.shape == bgmesh::Shape::arc)
            cut += q.r * q.r / 2 * std::fabs(q.span) * std::pow(15 * M_PI / 180, 2) / 6;
    EXPECT_NEAR(total, area(g), cut);
    EXPECT_GE(least, least_angle);

    for (auto [a, b] : boundary_sides(m))
        for (int n : {a, b}) EXPECT_LE(on_boundary(g, at(m, n)), written) << "node " << n;
    expect_restraints(g, m, dir / (name + ".dat"));
    EXPECT_NEAR(m.fx, c.fx, 1e-9 * (1 + std::fabs(c.fx)));
    EXPECT_NEAR(m.fy, c.fy, 1e-9 * (1 + std::fabs(c.fy)));

    // One size a node.
    std::istringstream sizes(read_file(dir / (name + ".men")));
    int n, count = 0;
    double h;
    while (sizes >> n >> h) {
        EXPECT_EQ(n, ++count);
        EXPECT_GT(h, 0);
    }
    EXPECT_EQ(count, static_cast<int>(m.nodes.size()));

    // meshgen's mesh of it: the restraints along the supported pieces, the
    // loads recomputed on its own edges add up to the same totals.
    r = run_program(dir.path, "meshgen", {name, "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    ModelText mo = read_model_text(dir / (name + "o.dat"));
    EXPECT_GT(mo.nodes.size(), m.nodes.size());
    for (auto [a, b] : boundary_sides(mo))
        for (int k : {a, b}) EXPECT_LE(on_boundary(g, at(mo, k)), written) << "node " << k;
    expect_restraints(g, mo, dir / (name + "o.dat"));
    EXPECT_NEAR(mo.fx, c.fx, 1e-4 * (1 + std::fabs(c.fx)));
    EXPECT_NEAR(mo.fy, c.fy, 1e-4 * (1 + std::fabs(c.fy)));
}

INSTANTIATE_TEST_SUITE_P(Bgmesh, Background, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The size fields of examples/make_hole.py, make_ring.py and make_lshape.py.
struct Field {
    const char* name;
    std::function<double(double, double)> h;
};

const Field fields[] = {
    {"hole", [](double x, double y) { return std::min(1.5, 0.25 + 0.2 * (std::hypot(x, y) - 1)); }},
    {"ring", [](double x, double y) { return 0.06 + 0.09 * (std::hypot(x, y) - 1); }},
    {"lshape",
     [](double x, double y) { return std::min(0.25, 0.05 + 0.2 * std::hypot(x - 1, y - 1)); }},
};

TEST(BackgroundSizes, TheExamplesAskTheSizesOfTheirHandMadeBackgrounds) {
    for (const Field& f : fields) {
        TempDir dir;
        const std::string name = f.name;
        fs::copy_file(examples / (name + ".geom"), dir / (name + ".geom"));
        RunResult r = run_program(dir.path, "bgmesh", {name});
        ASSERT_EQ(r.status, 0) << r;
        ModelText m = read_model_text(dir / (name + ".dat"));
        std::istringstream sizes(read_file(dir / (name + ".men")));
        int n;
        double h;
        while (sizes >> n >> h) {
            auto [x, y] = m.nodes.at(n);
            EXPECT_NEAR(h, f.h(x, y), 2e-5) << name << " node " << n;
        }
    }
}

TEST(BackgroundBoundaryFile, HoldsTheArcsAndTheTractionsWithTheirGeometry) {
    TempDir dir;
    fs::copy_file(examples / "hole.geom", dir / "hole.geom");
    ASSERT_EQ(run_program(dir.path, "bgmesh", {"hole"}).status, 0);
    EXPECT_EQ(read_file(dir / "hole.bnd"),
              "# hole: the boundary of hole.geom, written by bgmesh; applied to every mesh of "
              "the cycle\narc 0 0 1   # hole\ntraction 10 0 10 10 1 0   # right\n");
}

// A background of more than the 50 000 nodes that once bounded it: a strip
// 100 x 0.02 at size 0.0035 (some 57 000 nodes and 82 000 elements, within
// the five columns of the model file's numbers), every element
// counterclockwise, their areas adding up to the strip's.
TEST(BackgroundSizes, AStripOfMoreThanFiftyThousandNodes) {
    TempDir dir;
    write_file(dir / "p.geom", "title strip\nmaterial 1000 0.3 1\noutline\nstart 0 0\n"
                               "line bottom 100 0\nline right 100 0.02\nline top 0 0.02\n"
                               "line left 0 0\nsupport xy left\ntraction 1 0 right\nsize 0.0035\n");
    RunResult r = run_program(dir.path, "bgmesh", {"p"});
    ASSERT_EQ(r.status, 0) << r;
    ModelText m = read_model_text(dir / "p.dat");
    EXPECT_GT(m.nodes.size(), 50000u);
    double area = 0;
    int clockwise = 0;
    for (const std::vector<int>& e : m.elements) {
        auto [x0, y0] = m.nodes.at(e[0]);
        auto [x1, y1] = m.nodes.at(e[1]);
        auto [x2, y2] = m.nodes.at(e[2]);
        double a = ((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2;
        area += a;
        clockwise += !(a > 0);
    }
    EXPECT_EQ(clockwise, 0);
    EXPECT_NEAR(area, 2.0, 1e-9);
}

} // namespace
