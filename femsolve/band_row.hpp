// One row of the band product y = K x from the upper band storage, summed
// as mat_vec_mult_modified sums it; a step of the band kernels, compiled
// within each variant that calls it.
#pragma once

#include "isa.hpp"

namespace femsolve {

// y_m: the diagonal term, then for d = 1, 2, ... the term right of the
// diagonal, K(m, m+d) x_{m+d}, before its mirror image K(m-d, m) x_{m-d},
// each tested against the ends of the matrix.
FEMSOLVE_INLINE double band_row_product(const double* ok, long long n, long long a, const double* x,
                                        long long m) {
    double acc = ok[m * a] * x[m];
    for (long long d = 1; d < a; ++d) {
        if (m + d < n) acc += ok[m * a + d] * x[m + d];
        if (m - d >= 0) acc += ok[(m - d) * a + d] * x[m - d];
    }
    return acc;
}

} // namespace femsolve
