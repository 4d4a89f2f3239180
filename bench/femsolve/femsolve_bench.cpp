// Kernel benchmarks of the analysis on structured rectangles of about 5 000,
// 20 000 and 50 000 nodes: assembly into the band and into compressed rows,
// Gaussian elimination (band updates per second), the band product and the
// rows' product (terms per second), conjugate gradients (iterations) and
// renumbering; the elimination, the band product and the renumbering also in
// their literal form, side by side.
#include "femsolve/femsolve.hpp"
#include "femsolve/literal.hpp"
#include "sizes.hpp"
#include "support/grid_model.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using femsolve::Fem;

namespace {

// The progress lines of the operations go nowhere.
std::FILE* quiet() {
    static std::FILE* null = std::fopen("/dev/null", "w");
    return null;
}

// A rectangle of the given size with the tables of its analysis, the
// stiffness in the form of the solver (gauss 1: band, 0: rows).
Fem prepared(int size, int gauss = 1) {
    const auto& g = bench_sizes::grids[size];
    Fem fem;
    fem.out = quiet();
    fem.gauss = gauss;
    fem.model = testing_support::grid_model(g.nx, g.ny, 4.0 * g.nx / g.ny, 4.0, -1.0);
    femsolve::allocate_analysis(fem);
    return fem;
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
    state.counters["nsb"] = femsolve::semi_band(fem.model);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// The element matrices added into the band, or into the rows.
void assembly_bench(benchmark::State& state, int gauss) {
    Fem fem = prepared(static_cast<int>(state.range(0)), gauss);
    for (auto _ : state) {
        femsolve::zero_ok(fem);
        femsolve::form_ok(fem);
        benchmark::DoNotOptimize(fem.k.band.ok.data());
        benchmark::DoNotOptimize(fem.k.csr.val.data());
    }
    report(state, fem);
}

void BM_Assembly(benchmark::State& state) {
    assembly_bench(state, 1);
}
void BM_AssemblyRows(benchmark::State& state) {
    assembly_bench(state, 0);
}

// The zero rows of the rectangle's elements shaped, their terms in order.
void BM_ShapeRows(benchmark::State& state) {
    Fem fem = prepared(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        femsolve::shape(fem.k.csr, fem.model);
        benchmark::DoNotOptimize(fem.k.csr.col.data());
    }
    report(state, fem);
}

// The elimination of the assembled band, by gauss_el or by the plain loop.
void gauss_bench(benchmark::State& state, bool plain) {
    Fem fem = prepared(static_cast<int>(state.range(0)));
    femsolve::assemble(fem);
    std::vector<double>& ok = fem.k.band.ok;
    const std::vector<double> band = ok, load = fem.f;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(band.begin(), band.end(), ok.begin());
        std::copy(load.begin(), load.end(), fem.f.begin());
        state.ResumeTiming();
        if (plain)
            literal::gauss_el(ok.data(), fem.f.data(), fem.nn2, fem.k.band.nsb);
        else
            femsolve::gauss_el(fem.k, fem.f, fem.old_node);
        benchmark::DoNotOptimize(fem.f.data());
    }
    state.counters["updates_per_s"] = benchmark::Counter(
        band_updates(fem.nn2, fem.k.band.nsb) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    report(state, fem);
}

void BM_GaussEl(benchmark::State& state) {
    gauss_bench(state, false);
}
void BM_GaussElPlain(benchmark::State& state) {
    gauss_bench(state, true);
}

enum class Product { band, plain, rows };

// One product y = K x of the assembled stiffness: the band's by
// mat_vec_mult_modified or offset by offset, or the rows' as conjugate
// gradients make it; terms are the n (2 nsb - 1) products of the band summed.
void product_bench(benchmark::State& state, Product how) {
    Fem fem = prepared(static_cast<int>(state.range(0)), how == Product::rows ? 0 : 1);
    femsolve::assemble(fem);
    std::vector<double> x(fem.nn2), y(fem.nn2);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 1.0 / (1.0 + static_cast<double>(i % 17));
    const femsolve::Band& band = fem.k.band;
    for (auto _ : state) {
        if (how == Product::plain)
            literal::band_product(band.ok.data(), band.n, band.nsb, x.data(), y.data());
        else if (how == Product::rows)
            femsolve::product(fem.k.csr, x.data(), y.data());
        else
            femsolve::mat_vec_mult_modified(band.ok.data(), band.n, band.nsb, x.data(), y.data());
        benchmark::DoNotOptimize(y.data());
    }
    const double terms =
        static_cast<double>(fem.nn2) * (2.0 * femsolve::semi_band(fem.model) - 1.0);
    state.counters["terms_per_s"] = benchmark::Counter(
        terms * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    report(state, fem);
}

void BM_BandProduct(benchmark::State& state) {
    product_bench(state, Product::band);
}
void BM_BandProductPlain(benchmark::State& state) {
    product_bench(state, Product::plain);
}
void BM_RowsProduct(benchmark::State& state) {
    product_bench(state, Product::rows);
}

// Conjugate gradients on the rows, as the analysis runs them.
void BM_Jcclib(benchmark::State& state) {
    Fem fem = prepared(static_cast<int>(state.range(0)), 0);
    femsolve::assemble(fem);
    std::vector<double> load = fem.f;
    for (auto _ : state) {
        state.PauseTiming();
        fem.f = load;
        state.ResumeTiming();
        fem.iter = femsolve::jcclib(fem.k, fem.f, fem.out);
        benchmark::DoNotOptimize(fem.f.data());
    }
    state.counters["iterations"] = fem.iter;
    report(state, fem);
}

// Renumbering a rectangle numbered at random (seed 11) or along its short
// side (seed 0), by setup or by its literal form; only the model is built,
// the band of the first would not fit.
void setup_bench(benchmark::State& state, unsigned seed, bool plain) {
    const auto& g = bench_sizes::grids[state.range(0)];
    Fem given;
    given.model = testing_support::grid_model(g.nx, g.ny, 4.0 * g.nx / g.ny, 4.0, -1.0, seed);
    Fem fem;
    fem.out = quiet();
    for (auto _ : state) {
        state.PauseTiming();
        fem.model = given.model;
        fem.old_node.clear();
        state.ResumeTiming();
        if (plain)
            literal::setup(fem);
        else
            femsolve::setup(fem);
    }
    state.counters["nsb_before"] = femsolve::semi_band(given.model);
    report(state, fem);
}

void BM_Setup(benchmark::State& state) {
    setup_bench(state, 11, false);
}
void BM_SetupNumbered(benchmark::State& state) {
    setup_bench(state, 0, false);
}
void BM_SetupNumberedPlain(benchmark::State& state) {
    setup_bench(state, 0, true);
}

} // namespace

BENCHMARK(BM_Assembly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssemblyRows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeRows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaussEl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GaussElPlain)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BandProduct)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandProductPlain)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsProduct)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jcclib)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Setup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SetupNumbered)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SetupNumberedPlain)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
