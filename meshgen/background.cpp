// Copy of the background mesh and the copied-element pass.
#include "background.hpp"

#include "append.hpp"
#include "geometry.hpp"
#include "sizes.hpp"

#include "common/alloc.hpp"

#include <algorithm>

namespace meshgen {

int cmp_side_hhi(const Mesh& m, int e) {
    const int* c = &m.nod_bg[4 * e];
    for (int j = 0; j < 3; ++j) {
        int a = c[j], b = c[(j + 1) % 3];
        double len = seglen(m.cord_bg[2 * (a - 1)], m.cord_bg[2 * (a - 1) + 1],
                            m.cord_bg[2 * (b - 1)], m.cord_bg[2 * (b - 1) + 1]);
        if (!(0.5 * len < std::min(m.hhi[a - 1], m.hhi[b - 1]))) return 1;
    }
    return -1;
}

double min_corner_size(const Mesh& m, int e) {
    const int* c = &m.nod_bg[4 * e];
    return std::min({m.hhi[c[0] - 1], m.hhi[c[1] - 1], m.hhi[c[2] - 1]});
}

void p_stack(Mesh& m, int e) {
    const int* c = &m.nod_bg[4 * e];
    for (int j = 0; j < 3; ++j) {
        m.cord_st[2 * j] = m.cord_bg[2 * (c[j] - 1)];
        m.cord_st[2 * j + 1] = m.cord_bg[2 * (c[j] - 1) + 1];
    }
    m.nod_st[3] = c[3];
    m.ab.num = e + 1;
    m.tol_st = merge_tolerance(min_corner_size(m, e));
    stack(m);
}

void scan_div(Mesh& m) {
    for (int e = 0; e < m.ne_bg; ++e)
        if (cmp_side_hhi(m, e) == -1) {
            m.vec[e] = 1;
            p_stack(m, e);
            ++m.knt_bg;
        }
}

int store_bg(Mesh& m) {
    m.nn_bg = m.nn;
    m.ne_bg = m.ne;
    m.nb_bg = m.nb;
    common::alloc_array(m.cord_bg, 2LL * m.nn, "cord_bg");
    for (int n = 0; n < m.nn; ++n) {
        m.cord_bg[2 * n] = m.cord[3 * n];
        m.cord_bg[2 * n + 1] = m.cord[3 * n + 1];
    }
    m.nod_bg = m.nod;
    common::alloc_array(m.vec, m.ne, "vec");
    m.nco_bg = m.nco;
    m.knt_bg = 0;
    // the reader keeps the load list up to its terminating record
    m.nc_bg = m.nc;
    m.iln = static_cast<int>(m.nc_bg.size());
    check_sizes(m);
    clear_generated(m);
    scan_div(m);
    return m.iln;
}

} // namespace meshgen
