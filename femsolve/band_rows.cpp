// The band's nonzero terms row by row, for the products of conjugate
// gradients: a mesh couples each equation with a dozen others, while its band
// row holds twice the semi-band width.
#include "band_row.hpp"
#include "femsolve.hpp"

#include <cmath>

namespace femsolve {

BandRows band_rows(const double* ok, int n, int a) {
    const long long nn = n, w = a;
    long long right = 0; // nonzero entries right of the diagonal; as many lie left of it
    for (long long m = 0; m < nn; ++m)
        for (long long d = 1; d < w && m + d < nn; ++d) right += ok[m * w + d] != 0.0;
    BandRows rows;
    alloc_array(rows.first, nn + 1, "band rows");
    alloc_array(rows.col, 2 * right, "band rows");
    alloc_array(rows.val, 2 * right, "band rows");
    std::size_t k = 0;
    for (long long m = 0; m < nn; ++m) {
        rows.first[static_cast<std::size_t>(m)] = k;
        for (long long d = 1; d < w; ++d) {
            if (m + d < nn && ok[m * w + d] != 0.0) {
                rows.col[k] = static_cast<int>(m + d);
                rows.val[k++] = ok[m * w + d];
            }
            if (m - d >= 0 && ok[(m - d) * w + d] != 0.0) {
                rows.col[k] = static_cast<int>(m - d);
                rows.val[k++] = ok[(m - d) * w + d];
            }
        }
    }
    rows.first[static_cast<std::size_t>(nn)] = k;
    return rows;
}

// Leaving out a zero term changes a running sum only when that sum is zero,
// and then only its sign: a row whose sum ends nonzero (or infinite, or not a
// number) has the band product's sum. A sum of doubles ends -0 only when
// every term is -0, so a row that ends +0 here ends +0 there too; one that
// ends -0 is summed again over the whole band row, where a zero entry times
// a positive x_j makes it +0.
void band_rows_product(const BandRows& rows, const double* ok, int n, int a, const double* x,
                       double* y) {
    const double* val = rows.val.data();
    const int* col = rows.col.data();
    for (long long m = 0; m < n; ++m) {
        double acc = ok[m * a] * x[m];
        const std::size_t end = rows.first[static_cast<std::size_t>(m) + 1];
        for (std::size_t k = rows.first[static_cast<std::size_t>(m)]; k < end; ++k)
            acc += val[k] * x[col[k]];
        y[m] = acc != 0.0 || !std::signbit(acc) ? acc : band_row_product(ok, n, a, x, m);
    }
}

} // namespace femsolve
