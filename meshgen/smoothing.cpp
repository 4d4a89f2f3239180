// Laplacian smoothing of the interior nodes, guarded against inverting a
// triangle.
#include "smoothing.hpp"

#include "geometry.hpp"

#include <algorithm>
#include <cmath>

namespace meshgen {

namespace {

constexpr double degrees = 57.29577951; // per radian

// Corner angle at node n of element e (index from 0), in degrees.
double corner_angle(const model::Model& m, int e, int n) {
    const auto c = model::corners(m, e);
    int k = 0;
    while (k < 3 && c[k] != n) ++k;
    Point p = nodecord(m, c[k]), q = nodecord(m, c[(k + 1) % 3]), r = nodecord(m, c[(k + 2) % 3]);
    double v = dot(p.x, p.y, q.x, q.y, p.x, p.y, r.x, r.y) / (seglen(p, q) * seglen(p, r));
    return std::acos(std::clamp(v, -1.0, 1.0)) * degrees;
}

// Marks of neighbours: one per node number that nod holds and per node 1..nn,
// 0 at first.
std::vector<int> marks(const model::Model& m) {
    int top = m.nn;
    for (int e = 0; e < m.ne; ++e)
        for (int n : model::corners(m, e)) top = std::max(top, n);
    return std::vector<int>(static_cast<std::size_t>(top) + 1, 0);
}

// Neighbours of node n into list (msm with elimcom): the corners of its
// elements in table and corner order, n and repeats left out, so that each
// node stands where it first occurs. The list's storage is reused; seen
// (from marks) holds n at the nodes listed for n.
void neighbours(const Generated& g, int n, std::vector<int>& list, std::vector<int>& seen) {
    const auto row = g.sort.row(n);
    list.resize(3 * row.size());
    int* out = list.data();
    int* mark = seen.data();
    int count = 0;
    for (int e : row) {
        for (const int v : model::corners(g.mesh, e - 1)) {
            if (v == n || mark[v] == n) continue;
            mark[v] = n;
            out[count++] = v;
        }
    }
    list.resize(count);
}

// Mean position of the listed nodes as they stand (avgcom).
Point avgcom(const model::Model& m, const std::vector<int>& list) {
    double sx = 0, sy = 0;
    for (int n : list) {
        Point p = nodecord(m, n);
        sx += p.x;
        sy += p.y;
    }
    double k = static_cast<double>(list.size());
    return {sx / k, sy / k};
}

// True when every element around n stays counterclockwise with n at p.
bool keeps_orientation(const Generated& g, int n, Point p) {
    const model::Model& m = g.mesh;
    for (int e : g.sort.row(n)) {
        const auto c = model::corners(m, e - 1);
        Point q[3];
        for (int j = 0; j < 3; ++j) q[j] = c[j] == n ? p : nodecord(m, c[j]);
        if (!(area2(q[0], q[1], q[2]) > 0)) return false;
    }
    return true;
}

// The elements at n close around it once: each element (n, a, b) in corner
// order is counterclockwise with its angle at n clear of 0 and 180 degrees
// (sin > 1e-6, far beyond the rounding of the cross product), every
// neighbour starts one wedge a -> b and ends one (so the wedges chain into
// cycles), and the ray from n in +x lies in exactly one half-open wedge
// [a, b). The wedges then turn through 360 degrees exactly, and the computed
// corner angles, each within 1e-6 degrees of its own, sum to 360 far within
// 3. starts and ends (from marks) hold n at the nodes met for n.
bool closes_once(const Generated& g, int n, std::vector<int>& starts, std::vector<int>& ends) {
    const model::Model& m = g.mesh;
    const Point o = nodecord(m, n);
    int crossings = 0;
    for (int e : g.sort.row(n)) {
        const auto c = model::corners(m, e - 1);
        const int k = c[0] == n ? 0 : c[1] == n ? 1 : 2;
        const int a = c[(k + 1) % 3], b = c[(k + 2) % 3];
        if (c[k] != n || a == n || b == n) return false;
        if (starts[a] == n || ends[b] == n) return false; // a second wedge from a or to b
        starts[a] = n;
        ends[b] = n;
        const Point pa = nodecord(m, a), pb = nodecord(m, b);
        const double ax = pa.x - o.x, ay = pa.y - o.y, bx = pb.x - o.x, by = pb.y - o.y;
        const double cross = ax * by - bx * ay;
        if (!(cross > 0 && cross * cross > 1e-12 * (ax * ax + ay * ay) * (bx * bx + by * by)))
            return false;
        // the signs of the differences are exact: +x lies in [a, b) when a
        // is not above n and b is above it
        crossings += ay <= 0 && by > 0;
    }
    if (crossings != 1) return false;
    // as many wedges start as end, each at a different node: every node that
    // ends one starts one too
    for (int e : g.sort.row(n)) {
        const auto c = model::corners(m, e - 1);
        const int k = c[0] == n ? 0 : c[1] == n ? 1 : 2;
        if (starts[c[(k + 2) % 3]] != n) return false;
    }
    return true;
}

// check_bound with the marks of closes_once; a fan that closes once needs
// no angles.
bool interior(const Generated& g, int n, std::vector<int>& starts, std::vector<int>& ends) {
    if (closes_once(g, n, starts, ends)) return true;
    double sum = 0;
    for (int e : g.sort.row(n)) sum += corner_angle(g.mesh, e - 1, n);
    return std::fabs(sum - 360) <= 3;
}

} // namespace

bool check_bound(const Generated& g, int n) {
    std::vector<int> starts = marks(g.mesh), ends = marks(g.mesh);
    return interior(g, n, starts, ends);
}

std::vector<int> msm(const Generated& g, int n) {
    std::vector<int> list, seen = marks(g.mesh);
    neighbours(g, n, list, seen);
    return list;
}

void smooth1(Generated& g) {
    model::Model& m = g.mesh;
    std::vector<int> list;
    std::vector<int> seen = marks(m), starts = seen, ends = seen;
    for (int n = 1; n <= m.nn; ++n) {
        if (!g.held.empty() && g.held[n - 1]) continue; // carries a restraint or a load
        if (g.sort.row(n).empty() || !interior(g, n, starts, ends)) continue;
        neighbours(g, n, list, seen);
        if (list.empty()) continue;
        Point p = avgcom(m, list);
        if (!keeps_orientation(g, n, p)) continue;
        m.cord[2 * (n - 1)] = p.x;
        m.cord[2 * (n - 1) + 1] = p.y;
    }
}

} // namespace meshgen
