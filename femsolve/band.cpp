// The upper half band: its width, its assembly and its restraints.
#include "matrix.hpp"

#include "common/alloc.hpp"

#include <algorithm>
#include <cstdlib>

namespace femsolve {

// Keeps the upper half of the symmetric stiffness row by row, K(r, r+d) at ok[r * nsb + d]; shape
// sets the n and nsb that the other functions index by.
int semi_band(const model::Model& m) {
    int d = 0;
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        d = std::max({d, std::abs(c[0] - c[2]), std::abs(c[2] - c[1]), std::abs(c[1] - c[0])});
    }
    // Nodes d apart have equations up to 2d + 1 apart, and the diagonal takes one more place: d =
    // 4 gives 10.
    return 2 * (d + 1);
}

void shape(Band& k, const model::Model& m) {
    k.n = 2 * m.nn;
    k.nsb = semi_band(m);
    common::alloc_array(k.ok, static_cast<long long>(k.n) * k.nsb, "ok");
}

void zero(Band& k) {
    std::fill(k.ok.begin(), k.ok.end(), 0.0);
}

void add(Band& k, const int eq[6], const double ke[36]) {
    const long long w = k.nsb;
    double* ok = k.ok.data();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q) {
                    const long long row = eq[2 * a + p], col = eq[2 * b + q];
                    // A term left of the diagonal is skipped, since its mirror image is added:
                    // with w = 10, K(1, 9) goes to ok[18].
                    if (col >= row) ok[row * w + (col - row)] += ke[6 * (2 * a + p) + 2 * b + q];
                }
}

// Overwrites the assembled diagonal, so it must follow the adds.
void restrain(Band& k, int r) {
    k.ok[static_cast<std::size_t>(r) * static_cast<std::size_t>(k.nsb)] = penalty;
}

double diagonal(const Band& k, int r) {
    return k.ok[static_cast<std::size_t>(r) * static_cast<std::size_t>(k.nsb)];
}

void product(const Band& k, const double* x, double* y) {
    mat_vec_mult_modified(k.ok.data(), k.n, k.nsb, x, y);
}

} // namespace femsolve
