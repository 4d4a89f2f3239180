// Phases of a refinement timed in-process: meshing (background copy, side
// subdivision, advancing front; on 1 to 8 worker threads), post-processing (diagonal exchange, the
// node-element table, five smoothing passes) and the transfer of restraints
// and loads, on a 10 x 2 plate of 160 background elements with a uniform
// size (argument: the size in units of 1e-4). Counters give the mesh size
// and quality: the smallest angle and the share of triangles whose smallest
// angle is below 30 degrees. The steps whose literal form scans the whole
// mesh or front (the advancing front of every element, the appender's
// merge, the node-element table, the neighbour search of the diagonal
// exchange) are timed in both forms on the same mesh.
#include "meshgen/append.hpp"
#include "meshgen/background.hpp"
#include "meshgen/exchange.hpp"
#include "meshgen/front.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/sides.hpp"
#include "meshgen/smoothing.hpp"
#include "meshgen/transfer.hpp"

#include "meshgen/literal.hpp"
#include "meshgen/quiet.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace meshgen;

namespace {

// The background: 20 x 4 squares of the plate, each split into two
// counterclockwise triangles, the left edge clamped, a load at the last node;
// the run with the uniform size h.
struct Plate {
    model::Model bg;
    Run run;
};

Plate background(double h) {
    const int nx = 20, ny = 4;
    Plate p;
    model::Model& m = p.bg;
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    m.nn = (nx + 1) * (ny + 1);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) m.cord.insert(m.cord.end(), {10.0 * i / nx, 2.0 * j / ny});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            m.nod.insert(m.nod.end(), {a, b, c, 1, a, c, d, 1});
        }
    m.ne = 2 * nx * ny;
    m.nm = 1;
    m.amat.push_back({1, 0.3, 1000.0, 1.0, 0.0, 0.0});
    for (int j = 0; j <= ny; ++j) m.nco.push_back({node(0, j), 1, 1, 0});
    m.nb = ny + 1;
    m.ncload = {{m.nn, 0.0, -1.0, 0.0}};
    m.iln = 1;
    p.run.hhi.assign(static_cast<std::size_t>(m.nn), h);
    p.run.out = meshgen_testing::quiet_console();
    return p;
}

void mesh(Plate& p, Generated& g) {
    store_bg(g, p.bg, p.run);
    bound_send(g, p.bg, p.run);
}

void postprocess(Generated& g) {
    interdiag(g.mesh);
    model::search_node(g.sort, g.mesh.nn, g.mesh.nod);
    for (int pass = 0; pass < 5; ++pass) smooth1(g);
}

void quality(benchmark::State& state, const model::Model& m) {
    double least = 180;
    int below = 0;
    for (int e = 0; e < m.ne; ++e) {
        Point t[3];
        for (int j = 0; j < 3; ++j) t[j] = nodecord(m, model::corners(m, e)[j]);
        double a[3];
        calcang(t, a);
        double s = std::min({a[0], a[1], a[2]}) * 180 / M_PI;
        least = std::min(least, s);
        if (s < 30) ++below;
    }
    state.counters["elements"] = m.ne;
    state.counters["min_angle"] = least;
    state.counters["below_30"] = static_cast<double>(below) / m.ne;
}

void BM_Meshing(benchmark::State& state) {
    Plate p = background(state.range(0) * 1e-4);
    Generated g;
    for (auto _ : state) {
        state.PauseTiming();
        g = Generated{};
        state.ResumeTiming();
        mesh(p, g);
    }
    quality(state, g.mesh);
}

// Meshing of the plate at size 0.0275 (about 60 000 triangles) on
// range(0) worker threads: 1 is the loop of one thread.
void BM_MeshingOnWorkers(benchmark::State& state) {
    Plate p = background(0.0275);
    p.run.workers = static_cast<int>(state.range(0));
    Generated g;
    for (auto _ : state) {
        state.PauseTiming();
        g = Generated{};
        state.ResumeTiming();
        mesh(p, g);
    }
    state.counters["workers"] = p.run.workers;
    quality(state, g.mesh);
}

void BM_PostProcessing(benchmark::State& state) {
    Plate p = background(state.range(0) * 1e-4);
    Generated meshed;
    mesh(p, meshed);
    Generated g;
    for (auto _ : state) {
        state.PauseTiming();
        g = meshed;
        state.ResumeTiming();
        postprocess(g);
    }
    quality(state, g.mesh);
}

void BM_Transfer(benchmark::State& state) {
    Plate p = background(state.range(0) * 1e-4);
    Generated done;
    mesh(p, done);
    postprocess(done);
    model::Model m;
    for (auto _ : state) {
        state.PauseTiming();
        m = done.mesh;
        state.ResumeTiming();
        nb_iln(m, p.bg, 1);
    }
    state.counters["restraints"] = m.nb;
}

// The generated mesh before post-processing, appended again triangle by
// triangle: each corner at its node's place, with the plate's one merge
// tolerance, so that both forms rebuild the same tables.
template <void (*append)(Generated&)> void BM_StackForm(benchmark::State& state) {
    double h = state.range(0) * 1e-4;
    Plate p = background(h);
    Generated done;
    mesh(p, done);
    const model::Model& meshed = done.mesh;
    Generated g;
    for (auto _ : state) {
        clear_generated(g);
        g.tol_st = merge_tolerance(h);
        for (int e = 0; e < meshed.ne; ++e) {
            for (int j = 0; j < 3; ++j) {
                Point q = nodecord(meshed, model::corners(meshed, e)[j]);
                g.cord_st[2 * j] = q.x;
                g.cord_st[2 * j + 1] = q.y;
            }
            g.nod_st[3] = model::material_of(meshed, e);
            append(g);
        }
    }
    if (g.mesh.nod != meshed.nod) state.SkipWithError("the appended mesh differs");
    state.counters["elements"] = g.mesh.ne;
}

template <void (*exchange)(model::Model&)> void BM_InterdiagForm(benchmark::State& state) {
    Plate p = background(state.range(0) * 1e-4);
    Generated done;
    mesh(p, done);
    model::Model m;
    for (auto _ : state) {
        state.PauseTiming();
        m = done.mesh;
        state.ResumeTiming();
        exchange(m);
    }
    state.counters["elements"] = m.ne;
}

template <void (*table)(model::NodeElements&, int, std::span<const int>)>
void BM_SearchNodeForm(benchmark::State& state) {
    Plate p = background(state.range(0) * 1e-4);
    Generated g;
    mesh(p, g);
    for (auto _ : state) table(g.sort, g.mesh.nn, g.mesh.nod);
    state.counters["elements"] = g.mesh.ne;
}

// The boundary state of each background element of the plate, in the frame
// scaled to its size (where the front of every element closes): the local
// nodes of its sides and its initial front.
struct ElementFront {
    Element ab;
    std::vector<double> cordx;
    std::vector<std::array<int, 2>> seg;
    double hhix[3];
};

std::vector<ElementFront> element_fronts(double h) {
    const Plate p = background(h);
    const model::Model& bg = p.bg;
    std::vector<ElementFront> fronts;
    for (int e = 0; e < bg.ne; ++e) {
        Front w;
        for (int j = 0; j < 3; ++j) {
            Point v = nodecord(bg, model::corners(bg, e)[j]);
            w.ab.v[j] = {v.x / h, v.y / h};
            w.ab.h[j] = 1;
        }
        reset_local(w);
        for (int j = 0; j < 3; ++j) fprop(w, j + 1, (j + 1) % 3 + 1);
        ElementFront f;
        f.ab = w.ab;
        f.cordx.assign(w.cordx.begin(), w.cordx.begin() + 2 * w.bdn1);
        f.seg.assign(w.seg.begin(), w.seg.begin() + w.nsgt);
        std::copy(w.hhix, w.hhix + 3, f.hhix);
        fronts.push_back(f);
    }
    return fronts;
}

// Every element's front advanced from its boundary state; the triangles
// counted.
template <FrontEnd (*advance_front)(Front&)> void BM_FrontForm(benchmark::State& state) {
    const std::vector<ElementFront> fronts = element_fronts(state.range(0) * 1e-4);
    Front m;
    reset_local(m);
    long triangles = 0;
    for (auto _ : state) {
        triangles = 0;
        for (const ElementFront& f : fronts) {
            m.ab = f.ab;
            std::copy(f.cordx.begin(), f.cordx.end(), m.cordx.begin());
            std::copy(f.seg.begin(), f.seg.end(), m.seg.begin());
            m.nsgt = static_cast<int>(f.seg.size());
            m.bdn = m.bdn1 = static_cast<int>(f.cordx.size() / 2);
            std::copy(f.hhix, f.hhix + 3, m.hhix);
            if (advance_front(m) != FrontEnd::closed) state.SkipWithError("a front failed");
            triangles += m.en;
        }
    }
    state.counters["elements"] = static_cast<double>(triangles);
}

void BM_Front(benchmark::State& s) {
    BM_FrontForm<meshgen::advance>(s);
}
void BM_FrontLiteral(benchmark::State& s) {
    BM_FrontForm<literal::advance>(s);
}
void BM_Stack(benchmark::State& s) {
    BM_StackForm<meshgen::stack>(s);
}
void BM_StackLiteral(benchmark::State& s) {
    BM_StackForm<literal::stack>(s);
}
void BM_Interdiag(benchmark::State& s) {
    BM_InterdiagForm<meshgen::interdiag>(s);
}
void BM_InterdiagLiteral(benchmark::State& s) {
    BM_InterdiagForm<literal::interdiag>(s);
}
void BM_SearchNode(benchmark::State& s) {
    BM_SearchNodeForm<model::search_node>(s);
}
void BM_SearchNodeLiteral(benchmark::State& s) {
    BM_SearchNodeForm<literal::search_node>(s);
}

// sizes 0.087, 0.048 and 0.0275: about 6 000, 20 000 and 60 000 triangles
#define MESHGEN_SIZES ->Arg(870)->Arg(480)->Arg(275)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Meshing) MESHGEN_SIZES;
BENCHMARK(BM_MeshingOnWorkers)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostProcessing) MESHGEN_SIZES;
BENCHMARK(BM_Transfer) MESHGEN_SIZES;
BENCHMARK(BM_Front) MESHGEN_SIZES;
BENCHMARK(BM_FrontLiteral) MESHGEN_SIZES->Iterations(1);
BENCHMARK(BM_Stack) MESHGEN_SIZES;
BENCHMARK(BM_StackLiteral) MESHGEN_SIZES->Iterations(1);
BENCHMARK(BM_Interdiag) MESHGEN_SIZES;
BENCHMARK(BM_InterdiagLiteral) MESHGEN_SIZES->Iterations(1);
BENCHMARK(BM_SearchNode) MESHGEN_SIZES;
BENCHMARK(BM_SearchNodeLiteral) MESHGEN_SIZES->Iterations(1);

} // namespace

BENCHMARK_MAIN();
