// Mending of the poor elements of a generated mesh: diagonal exchange and
// node moves that raise the smallest angle where it is lowest.
#include "mend.hpp"

#include "geometry.hpp"
#include "quality.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace meshgen {

namespace {

// The generated mesh with the elements around each node and which elements
// are poor, both kept up to date as sides are flipped and nodes moved, and
// what may be changed.
struct Work {
    model::Model& m;                      // the generated mesh
    const std::vector<char>& held;        // per node (n at n-1): held in place, or empty
    std::vector<std::vector<int>> around; // per node (from 1): elements (from 0), ascending
    std::vector<char> copied;             // per element: copied unchanged, never changed
    std::vector<char> fixed;              // per node (from 1): never moved
    std::vector<char> poor;               // per element: below fair_angle or least_ratio

    Point at(int n) const { return nodecord(m, n); }
    std::span<const int, 3> corners(int e) const { return model::corners(m, e); }
    int material(int e) const { return model::material_of(m, e); }
    double angle(int e) const { return element_shape(m, e).angle; }
    void rate(int e) {
        const Shape s = element_shape(m, e);
        poor[e] = s.angle < fair_angle || s.ratio < least_ratio;
    }
};

void add_to(std::vector<int>& row, int e) {
    row.insert(std::lower_bound(row.begin(), row.end(), e), e);
}

void remove_from(std::vector<int>& row, int e) {
    auto it = std::lower_bound(row.begin(), row.end(), e);
    if (it != row.end() && *it == e) row.erase(it);
}

// The element other than e with a side p q, -1 when none.
int across(const Work& w, int e, int p, int q) {
    for (int f : w.around[p])
        if (f != e && std::binary_search(w.around[q].begin(), w.around[q].end(), f)) return f;
    return -1;
}

// Nodes on the boundary (a side of one element) or between materials, held
// nodes and corners of copied elements stay where they are.
void mark_fixed(Work& w) {
    const model::Model& m = w.m;
    w.fixed.assign(static_cast<std::size_t>(m.nn) + 1, 0);
    for (int n = 1; n <= m.nn; ++n) {
        const auto& row = w.around[n];
        if (row.empty() || (!w.held.empty() && w.held[n - 1])) w.fixed[n] = 1;
        for (int e : row)
            if (w.copied[e] || w.material(e) != w.material(row[0])) w.fixed[n] = 1;
    }
    for (int e = 0; e < m.ne; ++e)
        for (int j = 0; j < 3; ++j) {
            const int p = w.corners(e)[j], q = w.corners(e)[(j + 1) % 3];
            if (across(w, e, p, q) < 0) w.fixed[p] = w.fixed[q] = 1;
        }
}

// Flips side j of e, (p0, p1, p2) with the neighbour (p1, p0, q), to
// (p0, q, p2) and (q, p1, p2) when both stay counterclockwise and the
// smallest angle of the pair rises.
bool flip(Work& w, int e, int j) {
    model::Model& m = w.m;
    const auto c = w.corners(e);
    const int p0 = c[j], p1 = c[(j + 1) % 3], p2 = c[(j + 2) % 3];
    const int f = across(w, e, p0, p1);
    if (f < 0 || w.copied[f] || w.material(f) != w.material(e)) return false;
    const auto d = w.corners(f);
    int q = 0;
    for (int k = 0; k < 3; ++k)
        if (d[k] != p0 && d[k] != p1) q = d[k];
    const Point a = w.at(p0), b = w.at(p1), t = w.at(p2), r = w.at(q);
    if (!(area2(a, r, t) > 0 && area2(r, b, t) > 0)) return false; // not convex
    const double before = std::min(w.angle(e), w.angle(f));
    const double after = std::min(shape(a, r, t).angle, shape(r, b, t).angle);
    if (!(after > before)) return false;
    const int mat_e = w.material(e), mat_f = w.material(f);
    for (int k = 0; k < 3; ++k) {
        remove_from(w.around[w.corners(e)[k]], e);
        remove_from(w.around[w.corners(f)[k]], f);
    }
    const int ne_[4] = {p0, q, p2, mat_e}, nf_[4] = {q, p1, p2, mat_f};
    model::set_element(m.nod, e, ne_[0], ne_[1], ne_[2], ne_[3]);
    model::set_element(m.nod, f, nf_[0], nf_[1], nf_[2], nf_[3]);
    for (int k = 0; k < 3; ++k) {
        add_to(w.around[ne_[k]], e);
        add_to(w.around[nf_[k]], f);
    }
    w.rate(e);
    w.rate(f);
    return true;
}

// Sine of the smallest angle of the elements around n with n at p; 0 when
// one of them turns clockwise.
double ring_sine(const Work& w, int n, Point p) {
    double least = 1;
    for (int e : w.around[n]) {
        const auto c = w.corners(e);
        Point t[3];
        for (int k = 0; k < 3; ++k) t[k] = c[k] == n ? p : w.at(c[k]);
        least = std::min(least, smallest_sine(t[0], t[1], t[2]));
    }
    return least;
}

// Moves free node n to raise the smallest angle around it: the centroid of
// its neighbours, then a compass search from the better of the two, each
// step taken only when it raises that angle.
bool move(Work& w, int n) {
    model::Model& m = w.m;
    if (w.fixed[n]) return false;
    Point best = w.at(n);
    const double start = ring_sine(w, n, best);
    double value = start;
    double sx = 0, sy = 0, shortest = 1e300;
    int count = 0;
    for (int e : w.around[n])
        for (int k = 0; k < 3; ++k) {
            const int c = w.corners(e)[k];
            if (c == n) continue;
            const Point p = w.at(c);
            sx += p.x;
            sy += p.y;
            ++count;
            shortest = std::min(shortest, seglen(p, best));
        }
    const Point centre{sx / count, sy / count};
    const double at_centre = ring_sine(w, n, centre);
    if (at_centre > value) {
        best = centre;
        value = at_centre;
    }
    static constexpr double dx[8] = {1, 0.7071, 0, -0.7071, -1, -0.7071, 0, 0.7071};
    static constexpr double dy[8] = {0, 0.7071, 1, 0.7071, 0, -0.7071, -1, -0.7071};
    double step = 0.25 * shortest;
    for (int tries = 0; tries < 12; ++tries) {
        bool better = false;
        for (int k = 0; k < 8; ++k) {
            const Point p{best.x + step * dx[k], best.y + step * dy[k]};
            const double v = ring_sine(w, n, p);
            if (v > value) {
                best = p;
                value = v;
                better = true;
            }
        }
        if (!better) step /= 2;
    }
    if (!(value > start)) return false;
    m.cord[2 * (n - 1)] = best.x;
    m.cord[2 * (n - 1) + 1] = best.y;
    for (int e : w.around[n]) w.rate(e);
    return true;
}

} // namespace

int mend(Generated& g, const model::Model& bg) {
    model::Model& m = g.mesh;
    std::vector<char> copied = copied_elements(g, bg);
    if (meets_quality(m, copied)) return 0;
    Work w{m,
           g.held,
           std::vector<std::vector<int>>(static_cast<std::size_t>(m.nn) + 1),
           std::move(copied),
           {},
           std::vector<char>(static_cast<std::size_t>(m.ne), 0)};
    for (int e = 0; e < m.ne; ++e)
        for (int n : model::corners(m, e)) w.around[n].push_back(e);
    for (auto& row : w.around) row.erase(std::unique(row.begin(), row.end()), row.end());
    mark_fixed(w);
    for (int e = 0; e < m.ne; ++e) w.rate(e);
    int changes = 0;
    for (int round = 0; round < max_rounds; ++round) {
        int made = 0;
        for (int e = 0; e < m.ne; ++e) {
            if (w.copied[e] || !w.poor[e]) continue;
            for (int j = 0; j < 3; ++j)
                if (flip(w, e, j)) {
                    ++made;
                    break;
                }
        }
        std::vector<int> nodes;
        for (int e = 0; e < m.ne; ++e)
            if (!w.copied[e] && w.poor[e])
                nodes.insert(nodes.end(), w.corners(e).begin(), w.corners(e).end());
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        for (int n : nodes) made += move(w, n);
        changes += made;
        if (made == 0) break;
    }
    if (changes > 0) model::search_node(g.sort, m.nn, m.nod);
    return changes;
}

} // namespace meshgen
