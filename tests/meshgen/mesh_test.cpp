// Whole refinements run in-process on every fixture and example, checked at
// full precision: every triangle counterclockwise, total area equal to the
// background's, no edge in more than two triangles, the outline unchanged
// (the meshes of neighbouring elements join), no two nodes within the
// merge tolerance.
#include "meshgen/background.hpp"
#include "meshgen/driver.hpp"
#include "meshgen/exchange.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/input.hpp"
#include "meshgen/sides.hpp"
#include "meshgen/sizes.hpp"
#include "meshgen/smoothing.hpp"

#include "jittered_grid.hpp"
#include "quiet.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace meshgen;
namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// Reduces a triangle mesh to a few totals that can be compared before and after meshing. The
// background and the generated mesh go through the same measurement, so a gap, an overlap or a
// damaged outline shows up as a difference in area, in outline length or in the side counts. A
// second measurement finds the closest two nodes. The fixture cases read their input from copied
// files and call the whole refinement; the other two tests call the inner steps themselves, in the
// order store_bg, meshing, then post-processing.
struct Outline {
    double area = 0;     // total signed area
    double boundary = 0; // length of the sides used by one triangle only
    int overused = 0;    // sides used by more than two triangles
    int clockwise = 0;   // triangles of signed area <= 0
};

Outline outline(const std::vector<double>& xy, int stride, const std::vector<int>& nod) {
    Outline o;
    auto at = [&](int n) { return Point{xy[stride * (n - 1)], xy[stride * (n - 1) + 1]}; };
    std::map<std::pair<int, int>, int> uses;
    for (std::size_t e = 0; e < nod.size() / 4; ++e) {
        const auto c = model::corners(nod, e);
        double a = area2(at(c[0]), at(c[1]), at(c[2])) / 2;
        o.area += a;
        if (!(a > 0)) ++o.clockwise;
        for (int j = 0; j < 3; ++j)
            ++uses[{std::min(c[j], c[(j + 1) % 3]), std::max(c[j], c[(j + 1) % 3])}];
    }
    for (auto& [side, k] : uses) {
        if (k == 1) o.boundary += seglen(at(side.first), at(side.second));
        if (k > 2) ++o.overused;
    }
    return o;
}

// Smallest distance between two generated nodes, by sorting on x.
double closest_pair(const model::Model& m) {
    std::vector<Point> p;
    for (int n = 1; n <= m.nn; ++n) p.push_back(nodecord(m, n));
    std::sort(p.begin(), p.end(), [](Point a, Point b) { return a.x < b.x; });
    double best = 1e300;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size() && p[j].x - p[i].x < best; ++j)
            best = std::min(best, seglen(p[i], p[j]));
    return best;
}

struct Case {
    std::string name;
    std::string dir;     // folder of the fixture
    std::string project; // project name in it
    bool post;           // post-processing answer
    int retried;         // elements needing the retry: 0 none, 1 some, -1 not checked
};

// GoogleTest finds this by its name and signature and prints the case name in place of the raw
// parameter.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class MeshgenRefinement : public ::testing::TestWithParam<Case> {};

TEST_P(MeshgenRefinement, GivesAConformingMesh) {
    const Case& c = GetParam();
    TempDir tmp;
    fs::path src = c.dir;
    for (const char* ext : {".dat", ".men", ".me"})
        if (fs::exists(src / (c.project + ext)))
            fs::copy_file(src / (c.project + ext), tmp / (c.project + ext));
    model::Model bg;
    Generated g;
    meshgen::Run run;
    run.out = meshgen_testing::quiet_console();
    run.console = false;
    run.project = (tmp.path / c.project).string();
    run.output = run.project + "o.dat";
    run.refine = 1;
    run.post = c.post ? 1 : 0;
    read_background(bg, run.project, run.out);
    read_sizes(run, bg);
    double hmin = 1e300;
    for (int n = 0; n < bg.nn; ++n) hmin = std::min(hmin, run.hhi[n]);
    refine(run, bg, g);

    const model::Model& m = g.mesh;
    Outline before = outline(bg.cord, 2, bg.nod);
    Outline gen = outline(m.cord, 2, m.nod);
    EXPECT_EQ(gen.clockwise, 0);
    EXPECT_EQ(gen.overused, 0);
    EXPECT_NEAR(gen.area, before.area, 1e-9 * before.area);
    EXPECT_NEAR(gen.boundary, before.boundary, 1e-9 * before.boundary);
    EXPECT_GT(closest_pair(m), std::min(1e-4, 1e-3 * hmin));
    EXPECT_GE(m.ne, bg.ne);
    std::printf("%d of %d meshed elements needed the retry (%d the last attempt)\n", g.retries,
                bg.ne - g.knt_bg, g.strict_retries);
    if (c.retried == 0) {
        EXPECT_EQ(g.retries, 0);
    }
    if (c.retried == 1) {
        EXPECT_GT(g.retries, 0);
    }
}

const std::string data = std::string(PLANEFEM_TEST_DATA) + "/meshgen/";
const std::string examples = PLANEFEM_EXAMPLES;

INSTANTIATE_TEST_SUITE_P(
    Meshgen, MeshgenRefinement,
    ::testing::Values(
        Case{"equilateral", (data + "equilateral"), "plate", true, 0},
        Case{"patch", (data + "patch"), "plate", true, 0},
        Case{"patch_unsmoothed", (data + "patch"), "plate", false, 0},
        Case{"patch_me", (data + "patch_me"), "plate", true, 0},
        Case{"copied", (data + "copied"), "plate", true, 0},
        Case{"rect", (data + "rect"), "plate", true, 1},
        Case{"rect_small", (data + "rect_small"), "plate", true, 1},
        Case{"cantilever", examples, "cantilever", true, 1},
        Case{"corner", examples, "corner", true, 1}, Case{"hole", examples, "hole", true, -1},
        // one element of more than 3000 nodes and 5000 triangles, once the
        // front's capacities
        Case{"fine_element", (data + "fine_element"), "plate", false, -1},
        // element 3746 of the plate's seventh cycle: its third triangle is a
        // sliver thinner than the offset of its sides' test points
        Case{"sliver", (data + "sliver"), "plate", false, -1},
        // elements of the stress run whose front reached a node inside a
        // new triangle only from its corners: in model units, and only
        // once the scaled frame's first advance got that far
        Case{"front_corner", (data + "front_corner"), "plate", false, 0},
        Case{"front_corner_scaled", (data + "front_corner_scaled"), "plate", false, 1},
        // elements of the stress run where a new side passed 5e-10 from a
        // front node, leaving a sliver that no apex closes, and 4e-4 of its
        // length from one, leaving a sliver that the front update took for
        // closed
        Case{"front_node_on_side", (data + "front_node_on_side"), "plate", false, 1},
        Case{"front_node_near_side", (data + "front_node_near_side"), "plate", false, 0},
        // an element of the stress run where a front segment from the apex ran 0.12 degrees
        // outside a new side, its test point in the triangle
        Case{"front_test_point", (data + "front_test_point"), "plate", false, 1},
        // an element of the stress run where a new side of length 14 passed 0.02 from a
        // front node (1.4e-3 of its length), leaving a sliver whose only apex had a test
        // point in its triangle: meshed in the last attempt, which keeps front nodes 3e-3
        // of a new side's length from it
        Case{"front_node_by_long_side", (data + "front_node_by_long_side"), "plate", false, 1},
        // more than the 70 000 elements that once bounded the generated mesh
        Case{"many_elements", (data + "many_elements"), "plate", false, -1}),
    [](const auto& info) { return info.param.name; });

// The 10 x 2 rectangle graded from 0.3 to 0.05: the literal front fails in
// the four finest elements, the first of them background element 37; the
// retry meshes them.
TEST(MeshgenLiteralFront, GradedRectangleNeedsTheRetryFromElement37On) {
    TempDir tmp;
    for (const char* ext : {".dat", ".men"})
        fs::copy_file(data + "rect/plate" + ext, tmp / (std::string("plate") + ext));
    model::Model bg;
    meshgen::Run run;
    run.out = meshgen_testing::quiet_console();
    run.project = (tmp.path / "plate").string();
    read_background(bg, run.project, run.out);
    read_sizes(run, bg);
    Generated g;
    store_bg(g, bg, run);
    Front f;
    std::vector<int> retried;
    for (int e = 0; e < bg.ne; ++e) {
        int before = g.retries;
        if (g.vec[e] == 0) aow(f, g, bg, run, e);
        if (g.retries > before) retried.push_back(e + 1);
    }
    EXPECT_EQ(retried, (std::vector<int>{37, 38, 39, 40}));
    EXPECT_EQ(g.strict_retries, 0);
}

// Jittered grids of 2 to 72 elements with random diagonals, scales from 0.01
// to 10 and sizes graded away from a random node: the literal front, the
// retry and the last attempt together must give a conforming mesh, before
// and after post-processing.
TEST(MeshgenRandomBackgrounds, GiveConformingMeshes) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        auto uniform = [&](double a, double b) {
            return std::uniform_real_distribution<double>(a, b)(rng);
        };
        int nx = 1 + static_cast<int>(rng() % 6), ny = 1 + static_cast<int>(rng() % 6);
        double scale = std::pow(10.0, static_cast<int>(rng() % 4) - 2); // 0.01 .. 10
        double lx = uniform(0.5, 5) * scale, ly = uniform(0.5, 5) * scale,
               jitter = uniform(0, 0.35);
        model::Model m;
        meshgen::Run run;
        run.out = meshgen_testing::quiet_console();
        meshgen_testing::jittered_grid(m, rng, nx, ny, lx, ly, jitter, 1);
        double cell = std::min(lx / nx, ly / ny);
        double hmin = uniform(0.08, 0.3) * cell, hmax = hmin * uniform(1, 6);
        int centre = 1 + static_cast<int>(rng() % static_cast<unsigned>(m.nn));
        Point c = nodecord(m, centre);
        for (int n = 1; n <= m.nn; ++n)
            run.hhi.push_back(hmin +
                              (hmax - hmin) * seglen(nodecord(m, n), c) / std::hypot(lx, ly));
        Generated g;
        store_bg(g, m, run);
        bound_send(g, m, run);
        for (bool smoothed : {false, true}) {
            if (smoothed) {
                interdiag(g.mesh);
                model::search_node(g.sort, g.mesh.nn, g.mesh.nod);
                for (int pass = 0; pass < 5; ++pass) smooth1(g);
            }
            Outline before = outline(m.cord, 2, m.nod);
            Outline after = outline(g.mesh.cord, 2, g.mesh.nod);
            SCOPED_TRACE("seed " + std::to_string(seed) + (smoothed ? " smoothed" : ""));
            EXPECT_EQ(after.clockwise, 0);
            EXPECT_EQ(after.overused, 0);
            EXPECT_NEAR(after.area, before.area, 1e-9 * before.area);
            EXPECT_NEAR(after.boundary, before.boundary, 1e-9 * before.boundary);
            EXPECT_GT(closest_pair(g.mesh), std::min(1e-4, 1e-3 * hmin));
        }
    }
}

} // namespace
