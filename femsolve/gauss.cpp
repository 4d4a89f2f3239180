// Banded Gaussian elimination without pivoting on the upper half band.
#include "femsolve.hpp"
#include "isa.hpp"

#include <algorithm>
#include <cmath>

namespace femsolve {

namespace {

// A pivot vanishes when it is zero, not finite, or has lost all but a
// pivot_ratio share of its assembled diagonal: the structure can move
// without straining (rigid-body motion left free, or an unconnected node).
void check_pivot(const Fem& fem, long long k, double pivot, double diagonal) {
    if (std::isfinite(pivot) && std::fabs(pivot) > pivot_ratio * std::fabs(diagonal)) return;
    int node = static_cast<int>(k / 2) + 1;
    if (!fem.old_node.empty()) node = fem.old_node[node - 1];
    common::fail("vanishing pivot in equation %lld (%s displacement of node %d): the model is "
                 "not restrained against rigid-body motion",
                 k, k % 2 == 0 ? "x" : "y", node);
}

// The band and load vector as the elimination sees them.
struct Band {
    double* ok;
    double* f;
    long long n, w;
    const double* diagonal; // assembled diagonal of every row, for the pivot test
};

// Row i -= K(k,i)/K(k,k) * pivot row k over the entries within the pivot
// row's band; the same for f[i].
FEMSOLVE_INLINE void eliminate(Band& b, long long k, long long i) {
    const double* __restrict pivot_row = b.ok + k * b.w;
    const long long off = i - k;
    const double factor = pivot_row[off] / pivot_row[0];
    double* __restrict row = b.ok + i * b.w;
    const double* __restrict src = pivot_row + off;
    const long long count = b.w - off;
    for (long long j = 0; j < count; ++j) row[j] = row[j] - factor * src[j];
    b.f[i] = b.f[i] - factor * b.f[k];
}

// Pivot step k alone: every row within its band.
FEMSOLVE_INLINE void single_step(const Fem& fem, Band& b, long long k) {
    check_pivot(fem, k, b.ok[k * b.w], b.diagonal[k]);
    const long long last = std::min(k + b.w - 1, b.n - 1);
    for (long long i = k + 1; i <= last; ++i) eliminate(b, k, i);
}

// Pivot steps k .. k+group-1 at once, for w >= group and k+group < n. Each
// entry receives the same updates in the same order as by the steps one
// after the other: first the pivot rows are eliminated among themselves,
// which makes them final; then every row below takes, entry by entry, the
// updates of pivot k, k+1, ... that reach it. Pivot k+t reaches entry j of
// row i when (i-k-t)+j <= w-1, one entry further than pivot k+t-1. Each
// entry of a row below the pivot rows is loaded and stored once for all of
// their updates.
template <long long group> FEMSOLVE_INLINE void group_step(const Fem& fem, Band& b, long long k) {
    const long long w = b.w;
    for (long long t = 0; t < group; ++t) {
        check_pivot(fem, k + t, b.ok[(k + t) * w], b.diagonal[k + t]);
        for (long long i = k + t + 1; i < k + group; ++i) eliminate(b, k + t, i);
    }
    const double* pivot[group];
    for (long long t = 0; t < group; ++t) pivot[t] = b.ok + (k + t) * w;
    const long long last = std::min(k + group - 1 + w - 1, b.n - 1);
    for (long long i = k + group; i <= last; ++i) {
        double* __restrict row = b.ok + i * w;
        const long long t0 = std::max(0LL, i - k - (w - 1)); // first pivot reaching row i
        double factor[group] = {};
        const double* src[group] = {};
        long long count[group] = {};
        for (long long t = t0; t < group; ++t) {
            const long long off = i - k - t;
            factor[t] = pivot[t][off] / pivot[t][0];
            src[t] = pivot[t] + off;
            count[t] = w - off;
        }
        // Entries 0 .. count[t0]-1 take every pivot from t0 on; entry
        // count[t0]-1+s-t0 only the pivots from s on, for s > t0.
        long long j = 0;
        if (t0 == 0)
            for (; j < count[0]; ++j) {
                double v = row[j];
                for (long long t = 0; t < group; ++t) v = v - factor[t] * src[t][j];
                row[j] = v;
            }
        else
            for (; j < count[t0]; ++j) {
                double v = row[j];
                for (long long t = t0; t < group; ++t) v = v - factor[t] * src[t][j];
                row[j] = v;
            }
        for (long long s = t0 + 1; s < group; ++s, ++j) {
            double v = row[j];
            for (long long t = s; t < group; ++t) v = v - factor[t] * src[t][j];
            row[j] = v;
        }
        for (long long t = t0; t < group; ++t) b.f[i] = b.f[i] - factor[t] * b.f[k + t];
    }
}

// Forward elimination: row i -= K(k,i)/K(k,k) * pivot row, inside the band,
// compiled once for each instruction set of isa.hpp, `group` pivot steps at
// a time: as many as the vector registers of the set hold the updates of.
template <long long group> FEMSOLVE_INLINE void forward(const Fem& fem, Band& b) {
    long long k = 0;
    if (b.w >= group)
        for (; k + group < b.n; k += group) group_step<group>(fem, b, k);
    for (; k + 1 < b.n; ++k) single_step(fem, b, k);
}

void forward_baseline(const Fem& fem, Band& b) {
    forward<4>(fem, b);
}
FEMSOLVE_TARGET("avx2") void forward_avx2(const Fem& fem, Band& b) {
    forward<8>(fem, b);
}
FEMSOLVE_TARGET("avx512f") void forward_avx512(const Fem& fem, Band& b) {
    forward<8>(fem, b);
}

} // namespace

void gauss_el(Fem& fem) {
    const long long n = fem.nn2;
    const long long w = fem.nsb;
    if (n == 0) return;

    std::vector<double> diagonal;
    alloc_array(diagonal, n, "ok");
    for (long long r = 0; r < n; ++r) diagonal[r] = fem.ok[r * w];
    Band b{fem.ok.data(), fem.f.data(), n, w, diagonal.data()};

    switch (kernel_isa()) {
    case Isa::avx512:
        forward_avx512(fem, b);
        break;
    case Isa::avx2:
        forward_avx2(fem, b);
        break;
    case Isa::baseline:
        forward_baseline(fem, b);
        break;
    }

    // Back substitution.
    double* ok = b.ok;
    double* f = b.f;
    check_pivot(fem, n - 1, ok[(n - 1) * w], diagonal[n - 1]);
    f[n - 1] = f[n - 1] / ok[(n - 1) * w];
    for (long long i = n - 2; i >= 0; --i) {
        const double* row = ok + i * w;
        long long count = std::min(w - 1, n - 1 - i);
        double sum = 0.0;
        for (long long j = 1; j <= count; ++j) sum += row[j] * f[i + j];
        f[i] = (f[i] - sum) / row[0];
    }
}

} // namespace femsolve
