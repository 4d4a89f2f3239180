// Element error norms: the energies of the stress error and of the smoothed
// stress, measured with the compliance (the inverse of D) and the area; their
// sums, and the relative errors of the mesh and of each element.
#include "adapt.hpp"

#include "common/alloc.hpp"
#include "element/material.hpp"

#include <algorithm>
#include <cmath>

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
    const auto c = model::corners(a.m, e);
    const double* x = a.m.cord.data();
    const double x1 = x[2 * (c[0] - 1)], y1 = x[2 * (c[0] - 1) + 1];
    const double x2 = x[2 * (c[1] - 1)], y2 = x[2 * (c[1] - 1) + 1];
    const double x3 = x[2 * (c[2] - 1)], y3 = x[2 * (c[2] - 1) + 1];
    area = 0.5 * ((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1));
}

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

// Writes d1, c1 and c1_inverted for material 1.
void form_d1(Adapt& a) {
    const model::Material& mt = a.m.amat[0];
    element::form_D(mt.nu, mt.e, a.d1.data());
    a.c1 = a.d1;
    a.c1_inverted = inv(3, a.c1.data()) == -1;
}

// Writes c, the inverse of element e's D (plane stress of its material), or
// D itself when D has no inverse: false then.
bool element_compliance(const Adapt& a, int e, double c[9]) {
    const model::Material& mt = a.m.amat[model::material_of(a.m, e) - 1];
    element::form_D(mt.nu, mt.e, c);
    return inv(3, c) == -1;
}

// Writes d1, c1 and c1_inverted; empties singular, err_norm and disp_norm.
void start_norms(Adapt& a) {
    form_d1(a);
    a.singular.clear();
    std::fill(a.err_norm.begin(), a.err_norm.end(), 0.0);
    std::fill(a.disp_norm.begin(), a.disp_norm.end(), 0.0);
}

// Element e's compliance C into c (its D, and e listed in singular, when D
// has no inverse); returns its signed area.
double element_start(Adapt& a, int e, double c[9]) {
    if (!element_compliance(a, e, c)) a.singular.push_back(e + 1);
    double area = 0;
    elem_area(a, e, area);
    return area;
}

// Writes d1, c1 and c1_inverted; then for every element, with C the inverse
// of its material's D (D itself, and the element listed in singular, when D
// has none): err_norm = A avg_err^T C avg_err and disp_norm = A avg_ste^T C
// avg_ste (per unit thickness, no factor 1/2).
void energy_disp_norm(Adapt& a) {
    start_norms(a);
    for (int e = 0; e < a.m.ne; ++e) {
        double c[9];
        const double area = element_start(a, e, c);
        a.err_norm[e] = energy(c, &a.avg_err[nstc * e]) * area;
        a.disp_norm[e] = energy(c, &a.avg_ste[nstc * e]) * area;
    }
}

// eg = ||e||g^2: the sum of err_norm in element order.
void energy_norm_g(Adapt& a) {
    a.eg = 0.0;
    for (double v : a.err_norm) a.eg += v;
}

// ug = ||u||g^2: the sum of disp_norm in element order.
void u_norm_g(Adapt& a) {
    a.ug = 0.0;
    for (double v : a.disp_norm) a.ug += v;
}

// Reads eg, ug and err_norm; writes nita, em (em^2 = permitted^2 ug / ne, an
// element's equal share of the permitted error energy), and for every element exi and
// nita_i (both 0 for an element without error). Energies that overflow give
// no error to report and no size to write: they fail naming the stress file.
void error_ratios(Adapt& a) {
    const int ne = a.m.ne;
    common::alloc_array(a.exi, ne, "exi");
    common::alloc_array(a.nita_i, ne, "nita_i");
    if (!std::isfinite(a.eg) || !std::isfinite(a.ug))
        common::fail("%s: the energy of the stresses is not a finite number (||e||g**2 = %g, "
                     "||u||g**2 = %g): the stresses are too large for the arithmetic",
                     file_name(a, ".str").c_str(), a.eg, a.ug);

    // The permissible error: 5 % of the rms element norm, or the accuracy asked.
    const double permitted = a.accuracy > 0 ? a.accuracy : target;
    a.nita = a.eg > 0 ? std::sqrt(a.eg / a.ug) : 0.0;
    a.em = std::sqrt(a.ug / ne) * permitted;
    for (int i = 0; i < ne; ++i) {
        const double r = a.err_norm[i] > 0 ? std::sqrt(a.err_norm[i]) : 0.0; // ||e||i
        if (r > 0) {
            a.nita_i[i] = r / (a.em / permitted) * 100;
            a.exi[i] = r / a.em;
        }
    }
}

} // namespace adapt
