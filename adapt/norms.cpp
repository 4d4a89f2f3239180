// Element error norms: the energies of the stress error and of the smoothed
// stress, measured with the compliance (the inverse of D) and the area.
#include "adapt.hpp"

#include "alloc.hpp"

#include "model/format.hpp"
#include "model/material.hpp"

#include <algorithm>

namespace adapt {

// Inverts in place the n x n matrix in the first n rows and columns of a
// (rows of 3, n <= 3) by Gauss-Jordan elimination without row exchange.
// Returns -1 with a replaced by its inverse, or 1, with a untouched, as soon
// as a pivot is exactly 0.
int inv(int n, double* a) {
    double w[3][6];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            w[i][j] = a[3 * i + j];
            w[i][n + j] = i == j ? 1.0 : 0.0;
        }
    for (int p = 0; p < n; ++p) {
        const double pivot = w[p][p];
        if (pivot == 0.0) return 1;
        for (int j = 0; j < 2 * n; ++j) w[p][j] /= pivot;
        for (int i = 0; i < n; ++i) {
            if (i == p) continue;
            const double f = w[i][p];
            for (int j = 0; j < 2 * n; ++j) w[i][j] -= f * w[p][j];
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[3 * i + j] = w[i][n + j];
    return -1;
}

// Signed area of element e (0-based) from its corners in the order of nod:
// positive counterclockwise, not made positive.
void elem_area(const Adapt& a, int e, double& area) {
    const int* c = &a.m.nod[4 * e];
    const double* x = a.m.cord.data();
    const double x1 = x[2 * (c[0] - 1)], y1 = x[2 * (c[0] - 1) + 1];
    const double x2 = x[2 * (c[1] - 1)], y2 = x[2 * (c[1] - 1) + 1];
    const double x3 = x[2 * (c[2] - 1)], y3 = x[2 * (c[2] - 1) + 1];
    area = 0.5 * ((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1));
}

// Lists a 3 x 3 matrix under the heading " D Matrix ", a row a line.
void pr_D(std::FILE* f, const double* d) {
    model::print(f, "\n \n D Matrix \n");
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) model::print(f, "%12.5e   ", d[3 * i + j]);
        model::print(f, "\n");
    }
}

namespace {

// x^T C x for a symmetric 3 x 3 C: t = C x, then sum t[i] x[i] in order.
double energy(const double* c, const double* x) {
    double t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = 0.0;
        for (int j = 0; j < 3; ++j) t[i] += x[j] * c[3 * j + i];
    }
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += t[i] * x[i];
    return sum;
}

} // namespace

// Lists material 1's D and its inverse; then for every element, with C the
// inverse of its material's D: err_norm = A avg_err^T C avg_err and
// disp_norm = A avg_ste^T C avg_ste (per unit thickness, no factor 1/2).
// Lists both; releases avg_ste.
void energy_disp__norm(Adapt& a) {
    const std::vector<model::Material>& amat = a.m.amat;
    double d[9];
    model::form_D(amat[0].nu, amat[0].e, d);
    pr_D(a.fp2, d);
    if (inv(3, d) == -1)
        pr_D(a.fp2, d);
    else
        model::print(a.fp2, " inversion stopped \n");

    std::fill(a.err_norm.begin(), a.err_norm.end(), 0.0);
    std::fill(a.disp_norm.begin(), a.disp_norm.end(), 0.0);
    model::print(a.fp2, "\n \n elem   ||e||**2       ||u||**2 \n");
    model::Table report(a.fp2);
    for (int e = 0; e < a.m.ne; ++e) {
        const model::Material& mt = amat[a.m.nod[4 * e + 3] - 1];
        double c[9];
        model::form_D(mt.nu, mt.e, c);
        if (inv(3, c) != -1) std::printf("inversion stopped at element no = %d \n", e + 1);
        double area = 0;
        elem_area(a, e, area);
        a.err_norm[e] = energy(c, &a.avg_err[nstc * e]) * area;
        a.disp_norm[e] = energy(c, &a.avg_ste[nstc * e]) * area;
        report.print("%5d   %12.5e   %12.5e \n", e + 1, a.err_norm[e], a.disp_norm[e]);
    }
    report.flush();
    release(a.avg_ste);
}

// ||e||g^2: the sum of err_norm in element order.
void energy_norm_g(const Adapt& a, double& sum) {
    sum = 0.0;
    for (double v : a.err_norm) sum += v;
}

// ||u||g^2: the sum of disp_norm in element order.
void u_norm_g(const Adapt& a, double& sum) {
    sum = 0.0;
    for (double v : a.disp_norm) sum += v;
}

} // namespace adapt
