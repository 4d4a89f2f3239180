// The recovery-based estimate (--recovery), after the nodal means of the
// signed element stresses (avg_signed): the smoothed field linear over each
// element from its corners, and each element's error energy integrated
// exactly over the element.
#include "adapt.hpp"

#include <algorithm>
#include <cmath>

namespace adapt {

// Reads steAN, ste and nod; writes avg_ste, the smoothed stress at the
// centroid (the mean of the corners' steAN), and avg_err = avg_ste - ste
// there, signed, per component.
void smooth_signed(Adapt& a) {
    for (int e = 0; e < a.m.ne; ++e) {
        const auto c = model::corners(a.m, e);
        const double* own = &a.ste[nstc * e];
        double* s = &a.avg_ste[nstc * e];
        double* d = &a.avg_err[nstc * e];
        for (int k = 0; k < nstc; ++k) {
            s[k] = (a.steAN[nstc * (c[0] - 1) + k] + a.steAN[nstc * (c[1] - 1) + k] +
                    a.steAN[nstc * (c[2] - 1) + k]) /
                   3.0;
            d[k] = s[k] - own[k];
        }
    }
}

namespace {

// The integral over a triangle of area `area` of f^T C f for f linear with
// corner values f0, f1, f2 (3 components each): exact with the three
// edge-midpoint rule, area / 3 times the sum over the midpoints.
double integral(const double* c, const double* f0, const double* f1, const double* f2,
                double area) {
    const double* corner[3] = {f0, f1, f2};
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double* p = corner[k];
        const double* q = corner[(k + 1) % 3];
        double mid[3];
        for (int j = 0; j < 3; ++j) mid[j] = 0.5 * (p[j] + q[j]);
        sum += energy(c, mid);
    }
    return area / 3.0 * sum;
}

} // namespace

// Reads steAN, ste, nod and cord; writes d1, c1, c1_inverted, singular as
// energy_disp_norm does, and for every element, over its area |A| (per unit
// thickness, no factor 1/2): err_norm = integral of (s* - s)^T C (s* - s)
// and disp_norm = integral of s*^T C s*, with s* the linear field through the
// corners' steAN and s the element's constant stress.
void recovered_norms(Adapt& a) {
    start_norms(a);
    for (int e = 0; e < a.m.ne; ++e) {
        double c[9];
        const double area = std::fabs(element_start(a, e, c));
        const auto corner = model::corners(a.m, e);
        const double* own = &a.ste[nstc * e];
        double smooth[3][nstc], error[3][nstc];
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < nstc; ++j) {
                smooth[k][j] = a.steAN[nstc * (corner[k] - 1) + j];
                error[k][j] = smooth[k][j] - own[j];
            }
        a.err_norm[e] = integral(c, error[0], error[1], error[2], area);
        a.disp_norm[e] = integral(c, smooth[0], smooth[1], smooth[2], area);
    }
}

} // namespace adapt
