// The start of the generated mesh and the copied-element pass.
#include "background.hpp"

#include "append.hpp"
#include "geometry.hpp"
#include "size_mesh.hpp"
#include "sizes.hpp"

#include "common/alloc.hpp"

#include <algorithm>

namespace meshgen {

// Walks the three sides and stops at the first long one. The corners are node numbers from 1, so
// node a has its size at hhi[a - 1] and its coordinates from cord[2 * (a - 1)].
int cmp_side_hhi(const model::Model& bg, const std::vector<double>& hhi, int e) {
    const auto c = model::corners(bg, e);
    for (int j = 0; j < 3; ++j) {
        int a = c[j], b = c[(j + 1) % 3];
        double len = seglen(bg.cord[2 * (a - 1)], bg.cord[2 * (a - 1) + 1], bg.cord[2 * (b - 1)],
                            bg.cord[2 * (b - 1) + 1]);
        // Negated so that equality, or a length that is not a number, also sends the element to
        // meshing. A side of length 3 between sizes 2 and 1.4 gives 1.5 < 1.4, which is false, so
        // the result is 1.
        if (!(0.5 * len < std::min(hhi[a - 1], hhi[b - 1]))) return 1;
    }
    return -1;
}

double min_corner_size(const model::Model& bg, const std::vector<double>& hhi, int e) {
    const auto c = model::corners(bg, e);
    return std::min({hhi[c[0] - 1], hhi[c[1] - 1], hhi[c[2] - 1]});
}

void p_stack(Generated& g, const model::Model& bg, const std::vector<double>& hhi, int e) {
    const auto c = model::corners(bg, e);
    for (int j = 0; j < 3; ++j) {
        g.cord_st[2 * j] = bg.cord[2 * (c[j] - 1)];
        g.cord_st[2 * j + 1] = bg.cord[2 * (c[j] - 1) + 1];
    }
    g.nod_st[3] = model::material_of(bg, e);
    g.num = e + 1;
    // stack merges corners with this tolerance, so it must be set for this element before the
    // call. With a smallest corner size of 0.05 it is min(1e-4, 5e-5) = 5e-5.
    g.tol_st = merge_tolerance(min_corner_size(bg, hhi, e));
    stack(g);
}

void scan_div(Generated& g, const model::Model& bg, const std::vector<double>& hhi,
              const SizeMesh* sizes) {
    for (int e = 0; e < bg.ne; ++e)
        if (cmp_side_hhi(bg, hhi, e) == -1 && (!sizes || small_enough(*sizes, bg, e))) {
            g.vec[e] = 1;
            p_stack(g, bg, hhi, e);
            ++g.knt_bg;
        }
}

int store_bg(Generated& g, const model::Model& bg, const Run& run) {
    // the generated mesh carries the background's other records: title,
    // time-step line, materials, links, quadrilaterals, node strings
    g.mesh = bg;
    // Restraints and loads refer to background node numbers, which no longer hold once the
    // generated nodes are numbered anew.
    g.mesh.nco.clear();
    g.mesh.ncload.clear();
    common::alloc_array(g.vec, bg.ne, "vec");
    g.knt_bg = 0;
    // the reader keeps the load list up to its terminating record
    g.mesh.iln = static_cast<int>(bg.ncload.size());
    check_sizes(bg, run.hhi, run.unit);
    check_memory(bg, run.hhi);
    // Must follow the copy of bg, which brings its nodes and elements along, and precede scan_div,
    // which appends from element 1.
    clear_generated(g);
    scan_div(g, bg, run.hhi, run.sizes.used ? &run.sizes : nullptr);
    return g.mesh.iln;
}

} // namespace meshgen
