// The boundary file on the plate with a hole, refined in-process at full
// precision: the nodes placed on the hole lie on its circle, the mesh stays
// conforming and counterclockwise and covers the curved domain, and the
// distributed loads add up to what the file says over two cycles.
#include "meshgen/boundary.hpp"
#include "meshgen/driver.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/input.hpp"
#include "meshgen/run.hpp"
#include "meshgen/sizes.hpp"

#include "common/error.hpp"
#include "model/read.hpp"

#include "quiet.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace meshgen;
namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::write_file;

namespace {

const fs::path examples = PLANEFEM_EXAMPLES;
constexpr double hole_area = 100 - std::numbers::pi / 4; // quarter plate minus quarter hole
constexpr double rel = 1e-9;                             // load totals, relative

// A size file of project.dat, h0 at the hole growing by 0.15 a unit outwards
// to at most cap.
void graded_sizes(const std::string& project, double h0, double cap = 1.5) {
    model::Model bg;
    model::rinput(bg, project);
    std::string text;
    for (int n = 0; n < bg.nn; ++n) {
        double r = std::hypot(bg.cord[2 * n], bg.cord[2 * n + 1]);
        text += common::format("%d %.9g\n", n + 1, std::min(cap, h0 + 0.15 * (r - 1)));
    }
    write_file(project + ".men", text);
}

// Nodes of the hole's boundary (ends of sides of one element, within 1.5 of
// the centre, off the symmetry lines x = 0 and y = 0); each must lie on the circle to 1e-5 (the
// background's nodes there are written with 5 decimals).
int nodes_on_hole(const model::Model& m) {
    std::map<std::pair<int, int>, int> uses;
    for (int e = 0; e < m.ne; ++e)
        for (int j = 0; j < 3; ++j) {
            int a = model::corners(m, e)[j], b = model::corners(m, e)[(j + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<char> boundary(static_cast<std::size_t>(m.nn) + 1, 0);
    for (const auto& [side, count] : uses)
        if (count == 1) boundary[side.first] = boundary[side.second] = 1;
    int count = 0;
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        double r = std::hypot(p.x, p.y);
        if (!boundary[n] || r > 1.5 || p.x < 1e-6 || p.y < 1e-6) continue;
        EXPECT_NEAR(r, 1, 1e-5) << "node " << n << " at " << p.x << " " << p.y;
        ++count;
    }
    return count;
}

// Refines project in-process as `meshgen project 1 1` does, up to the
// transferred loads, and returns the background, the run and the generated mesh.
struct Refined {
    model::Model bg;
    Run run;
    Generated g;
};

Refined refined(const std::string& project) {
    Refined r;
    Run& run = r.run;
    run.out = meshgen_testing::quiet_console();
    run.console = false;
    run.project = project;
    run.output = project + "o.dat";
    run.refine = run.post = 1;
    read_background(r.bg, project, run.out);
    read_boundary(run.bnd, r.bg, project);
    read_sizes(run, r.bg);
    refine(run, r.bg, r.g);
    return r;
}

// The plate with a hole of examples/ with the boundary file bnd and graded
// sizes from h0 at the hole, in tmp as project "hole".
std::string hole(const TempDir& tmp, const std::string& bnd, double h0) {
    std::string project = (tmp.path / "hole").string();
    fs::copy_file(examples / "hole.dat", project + ".dat");
    write_file(project + ".bnd", bnd);
    graded_sizes(project, h0);
    return project;
}

struct Totals {
    double fx = 0, fy = 0;
};

Totals totals(const model::Model& m) {
    Totals t;
    for (const model::Load& f : m.ncload) {
        t.fx += f.fx;
        t.fy += f.fy;
    }
    return t;
}

// Checks that every element of m runs counterclockwise and that no side is
// shared by more than two elements; the sides with the count of their
// elements (1: on the boundary), and the total area in `area`.
std::map<std::pair<int, int>, int> checked_sides(const model::Model& m, double& area) {
    std::map<std::pair<int, int>, int> uses;
    area = 0;
    for (int e = 0; e < m.ne; ++e) {
        Point v[3];
        for (int j = 0; j < 3; ++j) {
            const auto c = model::corners(m, e);
            v[j] = nodecord(m, c[j]);
            int a = c[j], b = c[(j + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
        const double a2 = area2(v[0], v[1], v[2]);
        EXPECT_GT(a2, 0) << "element " << e + 1;
        area += a2 / 2;
    }
    for (const auto& [side, count] : uses) EXPECT_LE(count, 2) << side.first << "-" << side.second;
    return uses;
}

TEST(MeshgenBoundary, NodesOnTheHoleLieOnItsCircleAndTheMeshCoversTheCurvedPlate) {
    TempDir tmp;
    const Refined r = refined(hole(tmp, "arc 0 0 1\n", 0.02));
    const model::Model& m = r.g.mesh;
    // the quarter arc of length pi/2 at size 0.02, against 25 background nodes
    EXPECT_GE(nodes_on_hole(m), 70);
    double area = 0;
    checked_sides(m, area);
    // chords of length 0.02 leave out about (pi/2) 0.02^2 / 12 of the hole
    EXPECT_NEAR(area, hole_area, 1e-4);
    double background = 0;
    for (int e = 0; e < r.bg.ne; ++e) {
        auto p = [&](int j) { return nodecord(r.bg, model::corners(r.bg, e)[j]); };
        background += area2(p(0), p(1), p(2)) / 2;
    }
    EXPECT_LT(std::fabs(area - hole_area), std::fabs(background - hole_area));
}

// The quarter ring of radii 1 and 2 from six elements: the outer arcs bulge
// out of their elements' triangles, the inner ones into them. Every boundary
// node off the symmetry lines lies on one of the circles, the mesh covers
// the ring up to the chords of size 0.08, and the inner pressure 1 gives
// the resultant (1, 1).
TEST(MeshgenBoundary, QuarterRingIsMeshedUpToBothCircles) {
    TempDir tmp;
    const fs::path ring = fs::path(PLANEFEM_TEST_DATA) / "meshgen" / "boundary" / "ring";
    for (const char* ext : {".dat", ".men", ".bnd"})
        fs::copy_file(ring / (std::string("plate") + ext), tmp / (std::string("plate") + ext));
    const Refined r = refined((tmp.path / "plate").string());
    const model::Model& m = r.g.mesh;
    double area = 0;
    const auto uses = checked_sides(m, area);
    int inner = 0, outer = 0;
    for (const auto& [side, count] : uses) {
        if (count != 1) continue;
        for (int n : {side.first, side.second}) {
            Point p = nodecord(m, n);
            if (p.x < 1e-6 || p.y < 1e-6) continue;
            double r = std::hypot(p.x, p.y);
            EXPECT_NEAR(r, r < 1.5 ? 1 : 2, 1e-5) << "node " << n;
            ++(r < 1.5 ? inner : outer);
        }
    }
    EXPECT_GE(inner, 2 * 15); // each node counted on its two sides, pi / 2 at 0.08
    EXPECT_GE(outer, 2 * 33); // pi at 0.08
    const double ring_area = 3 * std::numbers::pi / 4;
    EXPECT_NEAR(area, ring_area, 1e-3);
    Totals t = totals(m);
    EXPECT_NEAR(t.fx, 1, rel);
    EXPECT_NEAR(t.fy, 1, rel);
}

// Load totals of one refinement: the traction's and pressure's resultants
// (a pressure p away from the centre of the quarter hole gives p (1, 1)),
// with hole.dat's point loads of 10 on x = 10 where no record loads that edge.
TEST(MeshgenBoundary, DistributedLoadsAddUpToTheirResultants) {
    struct Case {
        const char* bnd;
        Totals want;
    };
    const Case cases[] = {
        {"traction 10 0 10 10 1 0\n", {10, 0}},
        {"traction 10 10 10 0 0 0.5 # either direction\n", {0, 5}},
        {"pressure 10 0 10 10 -1\n", {10, 0}},
        {"arc 0 0 1\ntraction 10 0 10 10 1 0\narcpressure 0 0 1 2\n", {12, 2}},
        {"arcpressure 0 0 1 -1\n", {10 - 1, -1}},
        {"\n# the point loads of the model file stay\narc 0 0 1\n", {10, 0}},
    };
    for (const Case& c : cases) {
        TempDir tmp;
        Totals t = totals(refined(hole(tmp, c.bnd, 0.05)).g.mesh);
        EXPECT_NEAR(t.fx, c.want.fx, rel * 10) << c.bnd;
        EXPECT_NEAR(t.fy, c.want.fy, rel * 10) << c.bnd;
    }
}

// Two cycles, the second on the first's written mesh and boundary file: the
// total is the traction's again, and every load lies on x = 10 at a node
// of the new mesh (none is left at a node of the first mesh alone).
TEST(MeshgenBoundary, TwoCyclesApplyTheFileTotalOnTheNewMeshOnly) {
    TempDir tmp;
    const std::string bnd = "arc 0 0 1\ntraction 10 0 10 10 1 0\n";
    std::string project = hole(tmp, bnd, 0.04);
    std::FILE* quiet = meshgen_testing::quiet_console();
    const char* argv[] = {"meshgen", project.c_str(), "1", "1"};
    ASSERT_EQ(meshgen::run(4, argv, nullptr, quiet), 0);
    EXPECT_EQ(testing_support::read_file(project + "o.bnd"), bnd);

    std::string second = project + "o";
    graded_sizes(second, 0.012, 0.4);
    const Refined r = refined(second);
    const model::Model& m = r.g.mesh;
    EXPECT_GE(nodes_on_hole(m), 100); // pi / 2 at about 0.012
    Totals t = totals(m);
    EXPECT_NEAR(t.fx, 10, rel * 10);
    EXPECT_NEAR(t.fy, 0, rel * 10);
    int on_edge = 0;
    for (int n = 1; n <= m.nn; ++n)
        if (std::fabs(nodecord(m, n).x - 10) <= 1e-9) ++on_edge;
    EXPECT_EQ(static_cast<int>(m.ncload.size()), on_edge);
    for (std::size_t k = 0; k < m.ncload.size(); ++k)
        EXPECT_NEAR(nodecord(m, m.ncload[k].node).x, 10, 1e-9) << "load record " << k + 1;
    EXPECT_GT(on_edge, 13); // finer than the background's 13 nodes on x = 10
}

} // namespace
