// Kernel benchmarks of the analysis on structured rectangles of about 5 000,
// 20 000 and 50 000 nodes: assembly, Gaussian elimination (band updates per
// second), conjugate gradients (iterations) and renumbering.
#include "femsolve/femsolve.hpp"
#include "sizes.hpp"
#include "support/grid_model.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using femsolve::Fem;

namespace {

Fem prepared(int size, unsigned seed = 0) {
    const auto& g = bench_sizes::grids[size];
    Fem fem;
    fem.model = testing_support::grid_model(g.nx, g.ny, 4.0 * g.nx / g.ny, 4.0, -1.0, seed);
    femsolve::semi_band(fem);
    fem.nn2 = 2 * fem.model.nn;
    femsolve::alloc_array(fem.ok, static_cast<long long>(fem.nn2) * fem.nsb, "ok");
    femsolve::alloc_array(fem.f, fem.nn2, "f");
    femsolve::alloc_array(fem.s, 18LL * fem.model.ne, "s");
    return fem;
}

// Loads, assembly and restraints: the system both solvers start from.
void assemble(Fem& fem) {
    femsolve::zero_ok(fem);
    femsolve::aload_f(fem);
    femsolve::form_ok(fem);
    femsolve::bc_ok(fem);
}

double band_updates(long long n, long long w) {
    double count = 0;
    for (long long k = 0; k + 1 < n; ++k) {
        long long last = std::min(w - 1, n - 1 - k);
        count += static_cast<double>(last) * w - static_cast<double>(last) * (last + 1) / 2;
    }
    return count;
}

void report(benchmark::State& state, const Fem& fem) {
    state.counters["nodes"] = fem.model.nn;
    state.counters["nsb"] = fem.nsb;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}

void BM_Assembly(benchmark::State& state) {
    Fem fem = prepared(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        femsolve::zero_ok(fem);
        femsolve::form_ok(fem);
        benchmark::DoNotOptimize(fem.ok.data());
    }
    report(state, fem);
}

void BM_GaussEl(benchmark::State& state) {
    Fem fem = prepared(static_cast<int>(state.range(0)));
    assemble(fem);
    std::vector<double> band = fem.ok, load = fem.f;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(band.begin(), band.end(), fem.ok.begin());
        std::copy(load.begin(), load.end(), fem.f.begin());
        state.ResumeTiming();
        femsolve::gauss_el(fem);
        benchmark::DoNotOptimize(fem.f.data());
    }
    state.counters["updates_per_s"] = benchmark::Counter(
        band_updates(fem.nn2, fem.nsb) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    report(state, fem);
}

void BM_Jcclib(benchmark::State& state) {
    Fem fem = prepared(static_cast<int>(state.range(0)));
    assemble(fem);
    std::vector<double> load = fem.f;
    for (auto _ : state) {
        state.PauseTiming();
        fem.f = load;
        state.ResumeTiming();
        femsolve::jcclib(fem);
        benchmark::DoNotOptimize(fem.f.data());
    }
    state.counters["iterations"] = fem.iter;
    report(state, fem);
}

void BM_Setup(benchmark::State& state) {
    // A shuffled numbering: its band would not fit in memory, so only the model is built.
    const auto& g = bench_sizes::grids[state.range(0)];
    Fem shuffled;
    shuffled.model = testing_support::grid_model(g.nx, g.ny, 4.0 * g.nx / g.ny, 4.0, -1.0, 11);
    femsolve::semi_band(shuffled);
    Fem fem;
    for (auto _ : state) {
        state.PauseTiming();
        fem.model = shuffled.model;
        fem.old_node.clear();
        state.ResumeTiming();
        femsolve::setup(fem);
    }
    femsolve::semi_band(fem);
    state.counters["nsb_before"] = shuffled.nsb;
    report(state, fem);
}

} // namespace

BENCHMARK(BM_Assembly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaussEl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Jcclib)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Setup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
