// Constant-strain triangle matrices and their assembly into the upper band.
#include "femsolve.hpp"

#include "model/material.hpp"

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
    const model::Model& m = fem.model;
    const int* c = &m.nod[4 * e];
    const model::Material& mt = m.amat[c[3] - 1];
    double d[9];
    model::form_D(mt.nu, mt.e, d);

    const double* cord = m.cord.data();
    double xi = cord[2 * (c[0] - 1)], yi = cord[2 * (c[0] - 1) + 1];
    double xj = cord[2 * (c[1] - 1)], yj = cord[2 * (c[1] - 1) + 1];
    double xk = cord[2 * (c[2] - 1)], yk = cord[2 * (c[2] - 1) + 1];
    double bi = yj - yk, bj = yk - yi, bk = yi - yj;
    double ci = xk - xj, cj = xi - xk, ck = xj - xi;
    double area = 0.5 * (bi * cj - bj * ci);

    double b[3][6] = {{bi, 0, bj, 0, bk, 0}, {0, ci, 0, cj, 0, ck}, {ci, bi, cj, bj, ck, bk}};
    double scale = 1.0 / (2.0 * area);
    for (auto& row : b)
        for (double& v : row) v *= scale;

    double* sm = &fem.s[18 * static_cast<std::size_t>(e)];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 3; ++k) sm[6 * i + j] += d[3 * i + k] * b[k][j];

    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += b[k][col] * sm[6 * k + r] * area * mt.t;
            fem.est[6 * r + col] = sum;
        }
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
