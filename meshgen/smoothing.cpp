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
double corner_angle(const Mesh& m, int e, int n) {
    const int* c = &m.nod[4 * e];
    int k = 0;
    while (k < 3 && c[k] != n) ++k;
    Point p = nodecord(m, c[k]), q = nodecord(m, c[(k + 1) % 3]), r = nodecord(m, c[(k + 2) % 3]);
    double v = dot(p.x, p.y, q.x, q.y, p.x, p.y, r.x, r.y) / (seglen(p, q) * seglen(p, r));
    return std::acos(std::clamp(v, -1.0, 1.0)) * degrees;
}

// Neighbours of node n into list (msm with elimcom): the corners of its
// elements in table and corner order, n and repeats left out, so that each
// node stands where it first occurs. The list's storage is reused; seen
// (per node, from 1) holds n at the nodes listed for n.
void neighbours(const Mesh& m, int n, std::vector<int>& list, std::vector<int>& seen) {
    list.clear();
    if (seen.size() < static_cast<std::size_t>(m.nn) + 1) seen.resize(m.nn + 1);
    for (int e : m.sort.row(n))
        for (int j = 0; j < 3; ++j) {
            int c = m.nod[4 * (e - 1) + j];
            if (static_cast<std::size_t>(c) >= seen.size()) seen.resize(c + 1);
            if (c == n || seen[c] == n) continue;
            seen[c] = n;
            list.push_back(c);
        }
}

// Mean position of the listed nodes as they stand (avgcom).
Point avgcom(const Mesh& m, const std::vector<int>& list) {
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
bool keeps_orientation(const Mesh& m, int n, Point p) {
    for (int e : m.sort.row(n)) {
        const int* c = &m.nod[4 * (e - 1)];
        Point q[3];
        for (int j = 0; j < 3; ++j) q[j] = c[j] == n ? p : nodecord(m, c[j]);
        if (!(area2(q[0], q[1], q[2]) > 0)) return false;
    }
    return true;
}

} // namespace

bool check_bound(const Mesh& m, int n) {
    double sum = 0;
    for (int e : m.sort.row(n)) sum += corner_angle(m, e - 1, n);
    return std::fabs(sum - 360) <= 3;
}

std::vector<int> msm(const Mesh& m, int n) {
    std::vector<int> list, seen;
    neighbours(m, n, list, seen);
    return list;
}

void smooth1(Mesh& m) {
    std::vector<int> list, seen;
    for (int n = 1; n <= m.nn; ++n) {
        if (!m.held.empty() && m.held[n - 1]) continue; // carries a restraint or a load
        if (m.sort.row(n).empty() || !check_bound(m, n)) continue;
        neighbours(m, n, list, seen);
        if (list.empty()) continue;
        Point p = avgcom(m, list);
        if (!keeps_orientation(m, n, p)) continue;
        m.cord[3 * (n - 1)] = p.x;
        m.cord[3 * (n - 1) + 1] = p.y;
    }
}

} // namespace meshgen
