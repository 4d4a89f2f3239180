// The background elements meshed on several worker threads against one
// thread, the serial loop, bit for bit: the generated mesh after the
// post-processing, the retries, the console and the training file, on the
// fixtures and examples and on jittered grids of every scale, with copied
// elements, curved sides and the retry.
#include "meshgen/background.hpp"
#include "meshgen/boundary.hpp"
#include "meshgen/driver.hpp"
#include "meshgen/input.hpp"
#include "meshgen/sides.hpp"
#include "meshgen/sizes.hpp"
#include "meshgen/training.hpp"
#include "meshgen/units.hpp"
#include "meshgen/workers.hpp"

#include "jittered_grid.hpp"

#include "common/error.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace meshgen;
namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// What a refinement gives, all of it compared.
struct Result {
    model::Model mesh;
    int retries = 0, strict_retries = 0;
    std::string console; // the clock's figures masked
    std::string training;
};

// The text written to f since it was opened, f closed.
std::string text_of(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
}

// Refines and post-processes project (its .dat, .men or .me and .bnd in
// dir) on `workers` threads, in a folder of its own.
Result refined(const fs::path& dir, const std::string& project, int workers) {
    TempDir tmp;
    for (const char* ext : {".dat", ".men", ".me", ".bnd"})
        if (fs::exists(dir / (project + ext)))
            fs::copy_file(dir / (project + ext), tmp / (project + ext));
    meshgen::Run run;
    run.out = std::tmpfile();
    if (!run.out) ADD_FAILURE() << "no temporary file";
    run.console = false;
    run.project = (tmp.path / project).string();
    run.output = run.project + "o.dat";
    run.refine = run.post = 1;
    run.workers = workers;
    model::Model bg;
    Generated g;
    read_background(bg, run.project, run.out);
    read_boundary(run.bnd, bg, run.project);
    read_sizes(run, bg);
    to_mesh_units(run, bg);
    refine(run, bg, g);
    Result r;
    r.mesh = g.mesh;
    r.retries = g.retries;
    r.strict_retries = g.strict_retries;
    r.console = testing_support::mask_time(text_of(run.out));
    // the folder, which differs from run to run, out of the lines naming files
    const std::string folder = tmp.path.string();
    for (std::size_t at; (at = r.console.find(folder)) != std::string::npos;)
        r.console.replace(at, folder.size(), "<folder>");
    r.training = testing_support::read_file(run.project + ".inf");
    return r;
}

struct Case {
    std::string name;
    fs::path dir;
    std::string project;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const fs::path data = fs::path(PLANEFEM_TEST_DATA) / "meshgen";
const fs::path examples = PLANEFEM_EXAMPLES;

class MeshgenWorkers : public ::testing::TestWithParam<Case> {};

TEST_P(MeshgenWorkers, GiveTheMeshOfOneThread) {
    const Case& c = GetParam();
    const Result one = refined(c.dir, c.project, 1);
    ASSERT_GT(one.mesh.ne, 0);
    for (int workers : {2, 3, 8}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const Result many = refined(c.dir, c.project, workers);
        EXPECT_EQ(many.mesh.nn, one.mesh.nn);
        EXPECT_EQ(many.mesh.ne, one.mesh.ne);
        EXPECT_TRUE(many.mesh.cord == one.mesh.cord); // bit for bit
        EXPECT_TRUE(many.mesh.nod == one.mesh.nod);
        EXPECT_EQ(many.retries, one.retries);
        EXPECT_EQ(many.strict_retries, one.strict_retries);
        EXPECT_EQ(many.console, one.console);
        EXPECT_EQ(many.training, one.training);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, MeshgenWorkers,
    ::testing::Values(Case{"rect_retried", data / "rect", "plate"},
                      Case{"copied", data / "copied", "plate"},
                      Case{"many_elements", data / "many_elements", "plate"},
                      Case{"huge_coordinates", data / "huge_coordinates", "plate"},
                      Case{"bar_curved", data / "plate_cycles", "bar"},
                      Case{"hole_curved", examples, "hole"}, Case{"ring_curved", examples, "ring"},
                      Case{"lshape", examples, "lshape"},
                      Case{"cantilever", examples, "cantilever"}),
    [](const auto& info) { return info.param.name; });

// A jittered grid of nx x ny cells with random diagonals, of extent `scale`,
// sizes graded from a random node, meshed (no post-processing) on `workers`
// threads: the mesh, the retries and the console lines.
Result grid(unsigned seed, int workers) {
    std::mt19937 rng(seed);
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    const int nx = 2 + static_cast<int>(rng() % 8), ny = 2 + static_cast<int>(rng() % 8);
    const double scale = std::pow(10.0, static_cast<int>(rng() % 4) - 2); // 0.01 .. 10
    const double lx = uniform(0.5, 5) * scale, ly = uniform(0.5, 5) * scale;
    const double jitter = uniform(0, 0.35);
    model::Model m;
    meshgen_testing::jittered_grid(m, rng, nx, ny, lx, ly, jitter, 2);
    const double cell = std::min(lx / nx, ly / ny);
    // the largest sizes leave some elements copied unchanged
    const double hmin = uniform(0.05, 0.3) * cell, hmax = hmin * uniform(1, 12);
    const int centre = static_cast<int>(rng() % static_cast<unsigned>(m.nn));
    meshgen::Run run;
    for (int n = 0; n < m.nn; ++n) {
        double d = std::hypot(m.cord[2 * n] - m.cord[2 * centre],
                              m.cord[2 * n + 1] - m.cord[2 * centre + 1]);
        run.hhi.push_back(hmin + (hmax - hmin) * d / std::hypot(lx, ly));
    }
    run.out = std::tmpfile();
    if (!run.out) ADD_FAILURE() << "no temporary file";
    run.workers = workers;
    to_mesh_units(run, m);
    Generated g;
    store_bg(g, m, run);
    bound_send(g, m, run);
    Result r;
    r.mesh = g.mesh;
    r.retries = g.retries;
    r.strict_retries = g.strict_retries;
    r.console = text_of(run.out);
    return r;
}

TEST(MeshgenWorkers, GiveTheMeshOfOneThreadOnJitteredGrids) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Result one = grid(seed, 1);
        for (int workers : {2, 5}) {
            const Result many = grid(seed, workers);
            EXPECT_TRUE(many.mesh.cord == one.mesh.cord); // bit for bit
            EXPECT_TRUE(many.mesh.nod == one.mesh.nod);
            EXPECT_EQ(many.retries, one.retries);
            EXPECT_EQ(many.strict_retries, one.strict_retries);
            EXPECT_EQ(many.console, one.console);
        }
    }
}

// Twelve right triangles of legs 1 apart from each other, meshed to size
// 0.1, with a flat element of three points on a line at element `flat`
// (from 1), whose front cannot close; on `workers` threads. The failure's
// message, the console before it and the training records of the elements
// before it.
struct Failed {
    std::string message, console, training;
};

Failed failed(int flat, int workers) {
    TempDir tmp;
    model::Model m;
    meshgen::Run run;
    for (int e = 1; e <= 12; ++e) {
        const double x = 2.0 * e;
        if (e == flat) {
            m.cord.insert(m.cord.end(), {x, 0, x + 1, 0, x + 0.5, 0});
        } else {
            m.cord.insert(m.cord.end(), {x, 0, x + 1, 0, x, 1});
        }
        run.hhi.insert(run.hhi.end(), {0.1, 0.1, 0.1});
        m.nod.insert(m.nod.end(), {3 * e - 2, 3 * e - 1, 3 * e, 1});
    }
    m.nn = 36;
    m.ne = 12;
    run.out = std::tmpfile();
    if (!run.out) ADD_FAILURE() << "no temporary file";
    run.workers = workers;
    Generated g;
    store_bg(g, m, run);
    openw_info(run, (tmp.path / "strip").string());
    Failed f;
    try {
        bound_send(g, m, run);
        ADD_FAILURE() << "the flat element was meshed";
    } catch (const common::Error& e) {
        f.message = e.what();
    }
    abandon_info(run);
    f.console = text_of(run.out);
    f.training = testing_support::read_file(tmp / "strip.inf");
    return f;
}

TEST(MeshgenWorkers, FailAtTheFirstFailingElementAfterTheOnesBeforeIt) {
    for (int flat : {1, 5, 12}) {
        SCOPED_TRACE("flat element " + std::to_string(flat));
        const Failed one = failed(flat, 1);
        EXPECT_FALSE(one.message.empty());
        EXPECT_EQ(testing_support::lines_of(one.training).size(), std::size_t(flat - 1));
        EXPECT_EQ(testing_support::lines_of(one.console).size(), std::size_t(flat - 1));
        for (int workers : {2, 4, 12}) {
            const Failed many = failed(flat, workers);
            EXPECT_EQ(many.message, one.message);
            EXPECT_EQ(many.console, one.console);
            EXPECT_EQ(many.training, one.training);
        }
    }
}

// The automatic count: one thread for a small mesh, never more threads than
// elements, and the count asked for when there is one.
TEST(MeshgenWorkerCount, OneThreadForASmallMesh) {
    meshgen::Run run;
    EXPECT_EQ(worker_count(run, 100, 1000), 1);
    EXPECT_GE(worker_count(run, 100, 1e6), 1);
    EXPECT_LE(worker_count(run, 100, 1e6), 8);
    EXPECT_EQ(worker_count(run, 1, 1e6), 1);
    run.workers = 3;
    EXPECT_EQ(worker_count(run, 100, 10), 3);
    EXPECT_EQ(worker_count(run, 2, 10), 2);
}

} // namespace
