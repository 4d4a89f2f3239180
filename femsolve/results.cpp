// The displacements checked, and the element stresses with their principal
// values.
#include "femsolve.hpp"

#include <algorithm>
#include <cmath>

namespace femsolve {

namespace {

// True when a load record puts a force on a node of the model.
bool loaded(const model::Model& m) {
    for (const model::Load& l : m.ncload)
        if (l.node >= 1 && l.node <= m.nn && (l.fx != 0 || l.fy != 0)) return true;
    return false;
}

} // namespace

// Refuses displacements that are not finite (values of the model so large
// that the arithmetic overflowed), and a loaded structure without any
// displacement (a conjugate gradient iteration that broke down before its
// first step leaves that).
void check_displacements(const Fem& fem) {
    if (loaded(fem.model) &&
        std::all_of(fem.f.begin(), fem.f.end(), [](double u) { return u == 0.0; }))
        common::fail("the loads give no displacement at all: the solution broke down (loads too "
                     "large for the arithmetic against the stiffness, or no stiffness along them)");
    for (int n = 1; n <= fem.model.nn; ++n)
        if (!std::isfinite(fem.f[2 * (n - 1)]) || !std::isfinite(fem.f[2 * (n - 1) + 1]))
            common::fail("the displacement of node %d is not a finite number: the model's "
                         "coordinates, moduli, thicknesses or loads overflow the arithmetic",
                         fem.old_node.empty() ? n : fem.old_node[n - 1]);
}

// For every element: stresses S d into ste; into principal sigma_max,
// sigma_min and the angle whose complement to 90 degrees is the direction of
// sigma_max from the x axis (90 when sigma_y lies within 1e-10 of sigma_min).
void calc_stress(Fem& fem) {
    const model::Model& m = fem.model;
    for (int e = 0; e < m.ne; ++e) {
        double* st = &fem.ste[3 * static_cast<std::size_t>(e)];
        st[0] = st[1] = st[2] = 0.0;
        double d[6];
        const auto corners = model::corners(m, e);
        for (int a = 0; a < 3; ++a) {
            int node = corners[a];
            d[2 * a] = fem.f[2 * (node - 1)];
            d[2 * a + 1] = fem.f[2 * (node - 1) + 1];
        }
        const double* sm = &fem.s[18 * static_cast<std::size_t>(e)];
        for (int i = 0; i < 3; ++i) {
            double sum = 0.0;
            for (int j = 0; j < 6; ++j) sum += sm[6 * i + j] * d[j];
            st[i] += sum;
        }
        double sx = st[0], sy = st[1], txy = st[2];
        double c = (sx + sy) * 0.5;
        double r = std::sqrt(std::pow(sx - sy, 2.0) * 0.25 + std::pow(txy, 2.0));
        double smin = c - r;
        double* pr = &fem.principal[3 * static_cast<std::size_t>(e)];
        pr[0] = c + r;
        pr[1] = smin;
        pr[2] = std::fabs(sy - smin) <= std::pow(10.0, -10.0)
                    ? 90.0
                    : std::atan(txy / (sy - smin)) * 57.29578;
    }
}

} // namespace femsolve
