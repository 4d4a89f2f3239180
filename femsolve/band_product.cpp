// The band product y = K x from the upper band storage, compiled for each
// instruction set of isa.hpp.
#include "band_row.hpp"
#include "isa.hpp"
#include "matrix.hpp"

namespace femsolve {

namespace {

// y = K x from the upper band. Each y_m is summed in the order of the
// offset-by-offset product: the diagonal term, then for d = 1, 2, ... the
// term right of the diagonal, K(m, m+d) x_{m+d}, before its mirror image
// K(m-d, m) x_{m-d}. Rows whose terms all lie inside the matrix go four at
// a time, four independent sums advancing together; the band rows in use
// stay in cache. Compiled once for each instruction set of isa.hpp.
FEMSOLVE_INLINE void band_product(const double* ok, int n, int a, const double* x, double* y) {
    const long long nn = n, w = a;
    long long m = 0;
    for (; m < nn && m < w - 1; ++m) y[m] = band_row_product(ok, nn, w, x, m);
    for (; m + 3 < nn - (w - 1); m += 4) {
        const double* r0 = ok + m * w;
        const double* r1 = r0 + w;
        const double* r2 = r1 + w;
        const double* r3 = r2 + w;
        double a0 = r0[0] * x[m], a1 = r1[0] * x[m + 1], a2 = r2[0] * x[m + 2],
               a3 = r3[0] * x[m + 3];
        const double* up = ok + m * w; // K(m-d, m) sits at up[-d (w-1)]
        for (long long d = 1; d < w; ++d) {
            const double* lo = up - d * (w - 1);
            a0 += r0[d] * x[m + d];
            a0 += lo[0] * x[m - d];
            a1 += r1[d] * x[m + 1 + d];
            a1 += lo[w] * x[m + 1 - d];
            a2 += r2[d] * x[m + 2 + d];
            a2 += lo[2 * w] * x[m + 2 - d];
            a3 += r3[d] * x[m + 3 + d];
            a3 += lo[3 * w] * x[m + 3 - d];
        }
        y[m] = a0;
        y[m + 1] = a1;
        y[m + 2] = a2;
        y[m + 3] = a3;
    }
    for (; m < nn; ++m) y[m] = band_row_product(ok, nn, w, x, m);
}

void band_product_baseline(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}
FEMSOLVE_TARGET("avx2")
void band_product_avx2(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}
FEMSOLVE_TARGET("avx512f")
void band_product_avx512(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}

} // namespace

void mat_vec_mult_modified(const double* ok, int n, int a, const double* x, double* y) {
    switch (kernel_isa()) {
    case Isa::avx512:
        return band_product_avx512(ok, n, a, x, y);
    case Isa::avx2:
        return band_product_avx2(ok, n, a, x, y);
    case Isa::baseline:
        return band_product_baseline(ok, n, a, x, y);
    }
}

} // namespace femsolve
