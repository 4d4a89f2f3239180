// The triangle appender with its node merging. Nodes are found through a
// grid of cells wider than any merge tolerance, so a corner is compared only
// with the nodes of the 3 x 3 cells around it; the first (lowest-numbered)
// match wins, as in a scan of all nodes in ascending order.
#include "append.hpp"

#include "model/error.hpp"

#include <algorithm>
#include <cmath>

namespace meshgen {

namespace {

constexpr double cell = 2e-4; // grid cell width, at least the largest merge tolerance

std::uint64_t cell_key(long long ix, long long iy) {
    return (static_cast<std::uint64_t>(ix) << 32) ^
           (static_cast<std::uint64_t>(iy) & 0xffffffffULL);
}

// First generated node within tol_st of (x, y) in x and in y, 0 when none.
int find_node(const Mesh& m, double x, double y) {
    long long ix = static_cast<long long>(std::floor(x / cell));
    long long iy = static_cast<long long>(std::floor(y / cell));
    int found = 0;
    for (long long i = ix - 1; i <= ix + 1; ++i)
        for (long long j = iy - 1; j <= iy + 1; ++j) {
            auto it = m.cells.find(cell_key(i, j));
            if (it == m.cells.end()) continue;
            for (int n : it->second) {
                const double* c = &m.cord[3 * (n - 1)];
                if (std::fabs(x - c[0]) <= m.tol_st && std::fabs(y - c[1]) <= m.tol_st &&
                    (found == 0 || n < found))
                    found = n;
            }
        }
    return found;
}

} // namespace

double merge_tolerance(double h) {
    return std::min(1e-4, 1e-3 * h);
}

void clear_generated(Mesh& m) {
    m.nn1 = 0;
    m.ne1 = 0;
    m.cord.clear();
    m.nod.clear();
    m.cells.clear();
}

void stack(Mesh& m) {
    int c[3];
    for (int j = 0; j < 3; ++j) {
        double x = m.cord_st[2 * j], y = m.cord_st[2 * j + 1];
        int n = find_node(m, x, y);
        if (n == 0) {
            if (m.nn1 >= max_nodes)
                model::fail("background element %d: the generated mesh needs more than %d nodes",
                            m.ab.num, max_nodes);
            m.cord.insert(m.cord.end(), {x, y, 0.0});
            n = ++m.nn1;
            auto ix = static_cast<long long>(std::floor(x / cell));
            auto iy = static_cast<long long>(std::floor(y / cell));
            m.cells[cell_key(ix, iy)].push_back(n);
        }
        c[j] = n;
    }
    if (m.ne1 >= max_elems)
        model::fail("background element %d: the generated mesh needs more than %d elements",
                    m.ab.num, max_elems);
    m.nod.insert(m.nod.end(), {c[0], c[1], c[2], m.nod_st[3]});
    ++m.ne1;
}

} // namespace meshgen
