// Nodal averaging of the element stress magnitudes (or of the signed
// stresses), and the smoothed stress and stress error of every element.
#include "adapt.hpp"

#include <cmath>

namespace adapt {

namespace {

// steAN at each node: the plain mean over the elements around it of their
// stresses, or of their magnitudes; 0 at a node that no element uses.
void nodal_mean(Adapt& a, bool magnitudes) {
    for (int n = 1; n <= a.m.nn; ++n) {
        double* s = &a.steAN[nstc * (n - 1)];
        s[0] = s[1] = s[2] = 0.0;
        int count = 0;
        for (int e : a.sort.row(n)) {
            const double* t = &a.ste[nstc * (e - 1)];
            for (int c = 0; c < nstc; ++c) s[c] += magnitudes ? std::fabs(t[c]) : t[c];
            ++count;
        }
        if (count > 0)
            for (int c = 0; c < nstc; ++c) s[c] /= static_cast<double>(count);
    }
}

} // namespace

// Reads ste and sort; writes steAN: at each node the mean of |sx|, |sy|,
// |sxy| over all elements around it, equally weighted; 0 at a node that no
// element uses.
void avg(Adapt& a) {
    nodal_mean(a, true);
}

// The same of sx, sy, sxy themselves, signed (the recovery-based estimate).
void avg_signed(Adapt& a) {
    nodal_mean(a, false);
}

// Reads steAN, ste and nod; writes avg_ste (the mean of the corners' steAN,
// summed in corner order) and avg_err = | |ste| - avg_ste |, per component.
void smooth_elements(Adapt& a) {
    for (int e = 0; e < a.m.ne; ++e) {
        const auto c = model::corners(a.m, e);
        const double* si = &a.steAN[nstc * (c[0] - 1)];
        const double* sj = &a.steAN[nstc * (c[1] - 1)];
        const double* sk = &a.steAN[nstc * (c[2] - 1)];
        const double* own = &a.ste[nstc * e];
        double* s = &a.avg_ste[nstc * e];
        double* d = &a.avg_err[nstc * e];
        for (int k = 0; k < nstc; ++k) {
            s[k] = (si[k] + sj[k] + sk[k]) / 3.0;
            d[k] = std::fabs(std::fabs(own[k]) - s[k]);
        }
    }
}

} // namespace adapt
