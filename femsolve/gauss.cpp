// Banded Gaussian elimination without pivoting on the upper half band.
#include "femsolve.hpp"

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
    model::fail("vanishing pivot in equation %lld (%s displacement of node %d): the model is "
                "not restrained against rigid-body motion",
                k, k % 2 == 0 ? "x" : "y", node);
}

} // namespace

void gauss_el(Fem& fem) {
    const long long n = fem.nn2;
    const long long w = fem.nsb;
    double* ok = fem.ok.data();
    double* f = fem.f.data();
    if (n == 0) return;

    std::vector<double> diagonal;
    alloc_array(diagonal, n, "ok");
    for (long long r = 0; r < n; ++r) diagonal[r] = ok[r * w];

    // Forward elimination: row i -= K(k,i)/K(k,k) * pivot row, inside the band.
    for (long long k = 0; k + 1 < n; ++k) {
        const double* __restrict pivot_row = ok + k * w;
        check_pivot(fem, k, pivot_row[0], diagonal[k]);
        long long last = std::min(k + w - 1, n - 1);
        for (long long i = k + 1; i <= last; ++i) {
            long long off = i - k;
            double factor = pivot_row[off] / pivot_row[0];
            double* __restrict row = ok + i * w;
            const double* __restrict src = pivot_row + off;
            long long count = w - off;
            for (long long j = 0; j < count; ++j) row[j] = row[j] - factor * src[j];
            f[i] = f[i] - factor * f[k];
        }
    }

    // Back substitution.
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
