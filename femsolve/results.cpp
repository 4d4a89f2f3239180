// The displacement table, element stresses, the stress table and the stress file.
#include "femsolve.hpp"

#include "model/format.hpp"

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
// first step leaves that); then lists them node by node.
void fpr_defl(Fem& fem) {
    if (loaded(fem.model) &&
        std::all_of(fem.f.begin(), fem.f.end(), [](double u) { return u == 0.0; }))
        model::fail("the loads give no displacement at all: the solution broke down (loads too "
                    "large for the arithmetic against the stiffness, or no stiffness along them)");
    for (int n = 1; n <= fem.model.nn; ++n)
        if (!std::isfinite(fem.f[2 * (n - 1)]) || !std::isfinite(fem.f[2 * (n - 1) + 1]))
            model::fail("the displacement of node %d is not a finite number: the model's "
                        "coordinates, moduli, thicknesses or loads overflow the arithmetic",
                        fem.old_node.empty() ? n : fem.old_node[n - 1]);
    std::FILE* out = fem.fp2;
    model::print(out, "\n \n        Results \t   \n \n Deflections\n");
    model::print(out, "   Node   x-def          y-def\n");
    for (int n = 1; n <= fem.model.nn; ++n) // node, x and y displacement
        model::print(out, "%5d   %15.8e %15.8e\n", n, fem.f[2 * (n - 1)], fem.f[2 * (n - 1) + 1]);
}

// For every element: stresses S d, principal stresses and the angle whose
// complement to 90 degrees is the direction of sigma_max from the x axis.
void calc_stress(Fem& fem) {
    const model::Model& m = fem.model;
    model::print(fem.fp2, " \n \n Stresses \n");
    model::print(fem.fp2, "Elm  Sx           Sy           Sxy \t  Smax         Smin         Angle\n");
    for (int e = 0; e < m.ne; ++e) {
        double* st = &fem.ste[3 * static_cast<std::size_t>(e)];
        st[0] = st[1] = st[2] = 0.0;
        double d[6];
        for (int a = 0; a < 3; ++a) {
            int node = m.nod[4 * e + a];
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
        double smax = c + r, smin = c - r;
        double angle = std::fabs(sy - smin) <= std::pow(10.0, -10.0)
                           ? 90.0
                           : std::atan(txy / (sy - smin)) * 57.29578;
        // element, sx, sy, txy, smax, smin, angle
        model::print(fem.fp2, "%3d %12.5e %12.5e %12.5e %12.5e  %12.5e %11.4e\n", e + 1, sx, sy,
                     txy, smax, smin, angle);
        model::print(fem.fp3, "%12.5e %12.5e %12.5e %12.5e %12.5e \n", sx, sy, txy, smax, smin);
    }
}

} // namespace femsolve
