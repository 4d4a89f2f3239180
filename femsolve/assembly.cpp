// Constant-strain triangle matrices and their assembly into the upper band.
#include "femsolve.hpp"

#include "element/triangle.hpp"

#include <algorithm>
#include <cstdlib>

namespace femsolve {

// nsb = 2(d+1), d the largest difference of corner numbers within one element.
void semi_band(Fem& fem) {
    const auto& nod = fem.model.nod;
    int d = 0;
    for (int e = 0; e < fem.model.ne; ++e) {
        int i = nod[4 * e], j = nod[4 * e + 1], k = nod[4 * e + 2];
        d = std::max({d, std::abs(i - k), std::abs(k - j), std::abs(j - i)});
    }
    fem.nsb = 2 * (d + 1);
}

void zero_ok(Fem& fem) {
    std::fill(fem.s.begin(), fem.s.end(), 0.0);
    std::fill(fem.ok.begin(), fem.ok.end(), 0.0);
    std::fill(fem.f.begin(), fem.f.end(), 0.0);
}

// Element e (from 0): stress matrix S = D B into s, stiffness t A B^T D B
// into est. A is the signed area, positive for counterclockwise corners.
void fst(Fem& fem, int e) {
    element::cst_matrices(fem.model, e, &fem.s[18 * static_cast<std::size_t>(e)], fem.est);
}

void form_ok(Fem& fem) {
    const auto& nod = fem.model.nod;
    const long long w = fem.nsb;
    for (int e = 0; e < fem.model.ne; ++e) {
        fst(fem, e);
        for (int a = 0; a < 3; ++a)
            for (int bb = 0; bb < 3; ++bb)
                for (int p = 0; p < 2; ++p)
                    for (int q = 0; q < 2; ++q) {
                        long long row = 2LL * (nod[4 * e + a] - 1) + p;
                        long long col = 2LL * (nod[4 * e + bb] - 1) + q;
                        if (col >= row)
                            fem.ok[row * w + (col - row)] += fem.est[6 * (2 * a + p) + 2 * bb + q];
                    }
    }
}

} // namespace femsolve
