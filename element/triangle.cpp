// The constant-strain triangle: its stress matrix and its stiffness.
#include "triangle.hpp"

#include "material.hpp"

namespace element {

void cst_matrices(const double x[3], const double y[3], const model::Material& mt, double s[18],
                  double k[36]) {
    double d[9];
    form_D(mt.nu, mt.e, d);

    double bi = y[1] - y[2], bj = y[2] - y[0], bk = y[0] - y[1];
    double ci = x[2] - x[1], cj = x[0] - x[2], ck = x[1] - x[0];
    double area = 0.5 * (bi * cj - bj * ci);

    double b[3][6] = {{bi, 0, bj, 0, bk, 0}, {0, ci, 0, cj, 0, ck}, {ci, bi, cj, bj, ck, bk}};
    double scale = 1.0 / (2.0 * area);
    for (auto& row : b)
        for (double& v : row) v *= scale;

    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j) {
            double sum = 0.0; // S(i, j) = sum over k of D(i, k) B(k, j)
            for (int c = 0; c < 3; ++c) sum += d[3 * i + c] * b[c][j];
            s[6 * i + j] = sum;
        }

    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col) {
            double sum = 0.0; // K(r, col) = sum over c of B(c, col) S(c, r) A t
            for (int c = 0; c < 3; ++c) sum += b[c][col] * s[6 * c + r] * area * mt.t;
            k[6 * r + col] = sum;
        }
}

void cst_matrices(const model::Model& m, int e, double s[18], double k[36]) {
    const auto c = model::corners(m, static_cast<std::size_t>(e));
    double x[3], y[3];
    for (int a = 0; a < 3; ++a) {
        x[a] = m.cord[2 * static_cast<std::size_t>(c[a] - 1)];
        y[a] = m.cord[2 * static_cast<std::size_t>(c[a] - 1) + 1];
    }
    cst_matrices(x, y, m.amat[model::material_of(m, static_cast<std::size_t>(e)) - 1], s, k);
}

} // namespace element
