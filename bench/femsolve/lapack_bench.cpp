// Reference point for the elimination: the band Cholesky factorisation of
// LAPACK (dpbtrf) on the same assembled band, built only when LAPACK is found.
// The upper band, row r holding K(r, r..r+w-1), is in memory exactly LAPACK's
// lower band storage with kd = w-1 and ldab = w, column r holding K(r..r+w-1, r).
#include "femsolve/femsolve.hpp"
#include "sizes.hpp"
#include "support/grid_model.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info, std::size_t uplo_length);

namespace {

void BM_LapackDpbtrf(benchmark::State& state) {
    const auto& g = bench_sizes::grids[state.range(0)];
    femsolve::Fem fem;
    fem.model = testing_support::grid_model(g.nx, g.ny, 4.0 * g.nx / g.ny, 4.0, -1.0);
    fem.gauss = 1;
    femsolve::allocate_analysis(fem);
    femsolve::zero_ok(fem);
    femsolve::form_ok(fem);
    femsolve::bc_ok(fem);
    std::vector<double>& ok = fem.k.band.ok;
    const std::vector<double> band = ok;
    const int n = fem.nn2, kd = fem.k.band.nsb - 1, ldab = fem.k.band.nsb;
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(band.begin(), band.end(), ok.begin());
        state.ResumeTiming();
        dpbtrf_("L", &n, &kd, ok.data(), &ldab, &info, 1);
        benchmark::DoNotOptimize(ok.data());
    }
    state.counters["info"] = info;
    state.counters["nodes"] = fem.model.nn;
    state.counters["nsb"] = fem.k.band.nsb;
}

} // namespace

BENCHMARK(BM_LapackDpbtrf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
