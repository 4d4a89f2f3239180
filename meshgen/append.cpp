// The triangle appender with its node merging. Nodes are found through a
// grid of cells at least twice as wide as any merge tolerance, so a corner is
// compared only with the nodes of the one to four cells that its tolerance
// box touches; the first (lowest-numbered) match wins, as in a scan of all
// nodes in ascending order. The cells that hold nodes sit in an open-addressed
// table (NodeCells), each with its nodes chained through `before`.
#include "append.hpp"

#include "common/error.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

namespace meshgen {

namespace {

constexpr double cell = 2e-4; // grid cell width, twice the largest merge tolerance

// Cell index of a coordinate. Beyond 4e18 cells (coordinates beyond 8e14)
// the index is held at the bound: floor is monotone, so two coordinates
// within the tolerance still fall into the same or neighbouring cells, and
// a coordinate that is not a number goes to the lowest cell, where it never
// matches.
long long cell_of(double v) {
    double c = std::floor(v / cell);
    if (!(c > -4e18)) c = -4e18;
    if (!(c < 4e18)) c = 4e18;
    return static_cast<long long>(c);
}

std::uint64_t cell_key(long long ix, long long iy) {
    return (static_cast<std::uint64_t>(ix) << 32) ^
           (static_cast<std::uint64_t>(iy) & 0xffffffffULL);
}

// Cells that a node within tol of v can lie in: those from v - tol to
// v + tol, each widened by far more than the rounding of the difference that
// the merge test forms, and never beyond the cells next to v's own (a node
// within the tolerance is never farther, whatever the magnitude of v).
void cell_range(double v, double tol, long long& lo, long long& hi) {
    double slack = 1e-6 * tol + 1e-15 * std::fabs(v);
    long long own = cell_of(v);
    lo = std::max(cell_of(v - tol - slack), own - 1);
    hi = std::min(cell_of(v + tol + slack), own + 1);
}

// Slot of cell `key`: where it is held, or the free slot where it goes.
std::size_t slot_of(const NodeCells& c, std::uint64_t key) {
    // Fibonacci hashing: the top bits of the key times 2^64 / golden ratio
    const std::size_t mask = c.slot.size() - 1;
    std::size_t s = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> c.shift);
    while (c.slot[s].last != 0 && c.slot[s].key != key) s = (s + 1) & mask;
    return s;
}

// Highest node of cell `key`, 0 when it holds none.
int last_in(const NodeCells& c, std::uint64_t key) {
    if (c.used == 0) return 0;
    return c.slot[slot_of(c, key)].last;
}

// Doubles the slots (1024 at first) until they hold `cells` at most a
// quarter used, the cells kept.
void widen(NodeCells& c, std::size_t cells) {
    NodeCells w;
    std::size_t slots = c.slot.empty() ? 1024 : 2 * c.slot.size();
    w.shift = c.slot.empty() ? 54 : c.shift - 1;
    while (slots < 4 * cells) {
        slots *= 2;
        --w.shift;
    }
    w.slot.assign(slots, CellSlot{});
    for (const CellSlot& old : c.slot)
        if (old.last != 0) w.slot[slot_of(w, old.key)] = old;
    w.used = c.used;
    w.before.swap(c.before);
    c = std::move(w);
}

// Files node n (the highest so far) in cell `key`.
void file_node(NodeCells& c, std::uint64_t key, int n) {
    if (4 * (c.used + 1) > c.slot.size()) widen(c, c.used + 1); // at most a quarter used
    c.before.resize(static_cast<std::size_t>(n), 0);
    CellSlot& s = c.slot[slot_of(c, key)];
    if (s.last == 0) {
        s.key = key;
        ++c.used;
    }
    c.before[n - 1] = s.last;
    s.last = n;
}

// First generated node within tol_st of (x, y) in x and in y, 0 when none.
int find_node(const Generated& g, double x, double y) {
    long long ix0, ix1, iy0, iy1;
    cell_range(x, g.tol_st, ix0, ix1);
    cell_range(y, g.tol_st, iy0, iy1);
    int found = 0;
    for (long long i = ix0; i <= ix1; ++i)
        for (long long j = iy0; j <= iy1; ++j) {
            for (int n = last_in(g.cells, cell_key(i, j)); n != 0; n = g.cells.before[n - 1]) {
                const double* c = &g.mesh.cord[2 * (n - 1)];
                if (std::fabs(x - c[0]) <= g.tol_st && std::fabs(y - c[1]) <= g.tol_st &&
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

void clear_generated(Generated& g) {
    g.mesh.nn = 0;
    g.mesh.ne = 0;
    g.mesh.cord.clear();
    g.mesh.z.clear();
    g.mesh.nod.clear();
    // the slots keep their number, free
    std::fill(g.cells.slot.begin(), g.cells.slot.end(), CellSlot{});
    g.cells.before.clear();
    g.cells.used = 0;
}

int append_node(Generated& g, double x, double y) {
    int n = g.merging ? find_node(g, x, y) : 0;
    if (n != 0) return n;
    model::Model& mesh = g.mesh;
    try {
        mesh.cord.insert(mesh.cord.end(), {x, y});
        if (g.merging) file_node(g.cells, cell_key(cell_of(x), cell_of(y)), mesh.nn + 1);
    } catch (const std::bad_alloc&) {
        common::fail(" out of core for cord");
    }
    return ++mesh.nn;
}

void reserve_mesh(Generated& g, double triangles) {
    if (!(triangles >= 1)) return;
    const std::size_t t = static_cast<std::size_t>(std::min(triangles, 1e9));
    const std::size_t nodes = g.mesh.cord.size() / 2 + t / 2,
                      elements = g.mesh.nod.size() / model::nod_width + t;
    try {
        g.mesh.cord.reserve(2 * nodes);
        g.mesh.nod.reserve(model::nod_width * elements);
        if (g.merging) {
            g.cells.before.reserve(nodes);
            if (4 * nodes > g.cells.slot.size()) widen(g.cells, nodes);
        }
    } catch (const std::bad_alloc&) {
        // the tables grow as they fill, as far as memory goes
    } catch (const std::length_error&) {
    }
}

void append_element(Generated& g, const int corners[3], int mat) {
    model::Model& mesh = g.mesh;
    try {
        mesh.nod.resize(mesh.nod.size() + model::nod_width);
    } catch (const std::bad_alloc&) {
        common::fail(" out of core for nod");
    }
    model::set_element(mesh.nod, mesh.ne, corners[0], corners[1], corners[2], mat);
    ++mesh.ne;
}

void stack(Generated& g) {
    int c[3];
    for (int j = 0; j < 3; ++j) c[j] = append_node(g, g.cord_st[2 * j], g.cord_st[2 * j + 1]);
    append_element(g, c, g.nod_st[3]);
}

} // namespace meshgen
