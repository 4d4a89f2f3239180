// Banded Gaussian elimination without pivoting on the upper half band.
#include "femsolve.hpp"
#include "isa.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace femsolve {

namespace {

// A pivot vanishes when it is zero, not finite, or has lost all but a
// pivot_ratio share of its assembled diagonal: the structure can move
// without straining (rigid-body motion left free, or an unconnected node).
void check_pivot(const std::vector<int>& old_node, long long k, double pivot, double diagonal) {
    if (std::isfinite(pivot) && std::fabs(pivot) > pivot_ratio * std::fabs(diagonal)) return;
    int node = static_cast<int>(k / 2) + 1;
    if (!old_node.empty()) node = old_node[node - 1];
    common::fail("vanishing pivot in equation %lld (%s displacement of node %d): the model is "
                 "not restrained against rigid-body motion",
                 k, k % 2 == 0 ? "x" : "y", node);
}

// The band and load vector as the elimination sees them.
struct Elimination {
    double* ok;
    double* f;
    long long n, w;
    const double* diagonal;           // assembled diagonal of every row, for the pivot test
    const std::vector<int>* old_node; // model-file number of each node, for the pivot test
};

// Row i -= K(k,i)/K(k,k) * pivot row k over the entries within the pivot
// row's band; the same for f[i].
FEMSOLVE_INLINE void eliminate(Elimination& b, long long k, long long i) {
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
FEMSOLVE_INLINE void single_step(Elimination& b, long long k) {
    check_pivot(*b.old_node, k, b.ok[k * b.w], b.diagonal[k]);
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
template <long long group> FEMSOLVE_INLINE void group_step(Elimination& b, long long k) {
    const long long w = b.w;
    for (long long t = 0; t < group; ++t) {
        check_pivot(*b.old_node, k + t, b.ok[(k + t) * w], b.diagonal[k + t]);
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
template <long long group> FEMSOLVE_INLINE void forward(Elimination& b) {
    long long k = 0;
    if (b.w >= group)
        for (; k + group < b.n; k += group) group_step<group>(b, k);
    for (; k + 1 < b.n; ++k) single_step(b, k);
}

void forward_baseline(Elimination& b) {
    forward<4>(b);
}
FEMSOLVE_TARGET("avx2") void forward_avx2(Elimination& b) {
    forward<8>(b);
}
FEMSOLVE_TARGET("avx512f") void forward_avx512(Elimination& b) {
    forward<8>(b);
}

} // namespace

void gauss_el(Matrix& k, std::vector<double>& f, const std::vector<int>& old_node) {
    assert(k.form == Form::band);
    Band& band = k.band;
    const long long n = band.n;
    const long long w = band.nsb;
    if (n == 0) return;

    std::vector<double> diagonal;
    alloc_array(diagonal, n, "ok");
    for (long long r = 0; r < n; ++r) diagonal[r] = band.ok[r * w];
    Elimination b{band.ok.data(), f.data(), n, w, diagonal.data(), &old_node};

    switch (kernel_isa()) {
    case Isa::avx512:
        forward_avx512(b);
        break;
    case Isa::avx2:
        forward_avx2(b);
        break;
    case Isa::baseline:
        forward_baseline(b);
        break;
    }

    // Back substitution.
    const double* ok = b.ok;
    double* u = b.f;
    check_pivot(old_node, n - 1, ok[(n - 1) * w], diagonal[n - 1]);
    u[n - 1] = u[n - 1] / ok[(n - 1) * w];
    for (long long i = n - 2; i >= 0; --i) {
        const double* row = ok + i * w;
        long long count = std::min(w - 1, n - 1 - i);
        double sum = 0.0;
        for (long long j = 1; j <= count; ++j) sum += row[j] * u[i + j];
        u[i] = (u[i] - sum) / row[0];
    }
}

} // namespace femsolve
