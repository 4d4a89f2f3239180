// The stresses derived from the element stresses: the von Mises stress of
// each element and the mean stresses at each node.
#include "vtkexport.hpp"

#include <cmath>

namespace vtkexport {

// Plane stress: sqrt(sx^2 - sx sy + sy^2 + 3 txy^2).
double von_mises(double sx, double sy, double txy) {
    return std::sqrt(sx * sx - sx * sy + sy * sy + 3.0 * txy * txy);
}

// The mean is of the signed values, so stresses of opposite sign at a node
// cancel (adapt's nodal stresses of .gst average their magnitudes).
void derive_stresses(Export& x) {
    if (!x.derived || x.ste.empty()) return;
    const model::Model& m = x.model;
    const std::size_t nn = static_cast<std::size_t>(m.nn), ne = static_cast<std::size_t>(m.ne);
    x.mises.resize(ne);
    for (std::size_t e = 0; e < ne; ++e)
        x.mises[e] = von_mises(x.ste[5 * e], x.ste[5 * e + 1], x.ste[5 * e + 2]);

    x.nodal.assign(4 * nn, 0.0);
    std::vector<int> uses(nn, 0); // elements with node n as a corner, at n-1
    for (std::size_t e = 0; e < ne; ++e)
        for (int corner : model::corners(m, e)) {
            std::size_t n = static_cast<std::size_t>(corner - 1);
            for (int c = 0; c < 3; ++c) x.nodal[4 * n + c] += x.ste[5 * e + c];
            ++uses[n];
        }
    for (std::size_t n = 0; n < nn; ++n) {
        double* s = &x.nodal[4 * n];
        if (uses[n] > 0)
            for (int c = 0; c < 3; ++c) s[c] /= uses[n];
        s[3] = von_mises(s[0], s[1], s[2]);
    }
}

} // namespace vtkexport
