// The reactions at the restraints: R = K u - f from the displacements of
// the listing, K u summed element by element.
#include "vtkexport.hpp"

#include "element/triangle.hpp"

namespace vtkexport {

namespace {

// f as femsolve forms it: the load list walked up to the first record beyond
// the last node, a later record for a node replacing an earlier one.
std::vector<double> nodal_loads(const model::Model& m) {
    std::vector<double> f(2 * static_cast<std::size_t>(m.nn), 0.0);
    for (int k = 0; k < m.iln && k < static_cast<int>(m.ncload.size()); ++k) {
        const model::Load& l = m.ncload[k];
        if (l.node > m.nn) break;
        if (l.node < 1) continue;
        f[2 * (l.node - 1)] = l.fx;
        f[2 * (l.node - 1) + 1] = l.fy;
    }
    return f;
}

} // namespace

void derive_reactions(Export& x) {
    if (!x.derived || x.disp.empty()) return;
    const model::Model& m = x.model;
    std::vector<double> ku(2 * static_cast<std::size_t>(m.nn), 0.0);
    for (int e = 0; e < m.ne; ++e) {
        double s[18], k[36], u[6];
        element::cst_matrices(m, e, s, k);
        const auto c = model::corners(m, static_cast<std::size_t>(e));
        for (int q = 0; q < 6; ++q)
            u[q] = x.disp[2 * static_cast<std::size_t>(c[q / 2] - 1) + q % 2];
        for (int r = 0; r < 6; ++r) {
            double sum = 0.0; // row r of k u
            for (int q = 0; q < 6; ++q) sum += k[6 * r + q] * u[q];
            ku[2 * static_cast<std::size_t>(c[r / 2] - 1) + r % 2] += sum;
        }
    }
    std::vector<double> f = nodal_loads(m);
    x.react.assign(ku.size(), 0.0);
    for (const model::Restraint& r : m.nco) {
        std::size_t row = 2 * static_cast<std::size_t>(r.node - 1);
        if (r.fx > 0) x.react[row] = ku[row] - f[row];
        if (r.fy > 0) x.react[row + 1] = ku[row + 1] - f[row + 1];
    }
}

} // namespace vtkexport
