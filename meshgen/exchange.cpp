// Diagonal exchange. The neighbour across a side is looked up through the
// elements around its two nodes (kept up to date as diagonals change), which
// finds the same element as a scan of all elements in ascending order.
#include "exchange.hpp"

#include "geometry.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace meshgen {

namespace {

using Around =
    std::vector<std::vector<int>>; // per node (from 1): elements (index from 0), ascending

void add_to(Around& around, int n, int e) {
    auto& row = around[n];
    row.insert(std::lower_bound(row.begin(), row.end(), e), e);
}

void remove_from(Around& around, int n, int e) {
    auto& row = around[n];
    auto it = std::lower_bound(row.begin(), row.end(), e);
    if (it != row.end() && *it == e) row.erase(it);
}

// Neighbour test of element f across the side p0 p1: rotates f's corners so
// that its side joining p0 and p1 comes first; false when f has no such side.
bool comp(const model::Model& m, int f, int p0, int p1, int fc[3]) {
    const auto c = model::corners(m, f);
    for (int j = 0; j < 3; ++j) fc[j] = c[j];
    for (int j = 0; j < 3; ++j) {
        int u = fc[j], v = fc[(j + 1) % 3];
        if ((u == p0 && v == p1) || (u == p1 && v == p0)) {
            lenod(j, fc);
            return true;
        }
    }
    return false;
}

// The exchange of e = (p0, p1, p2) and f = (f0, f1, q) for (q, p1, p2) and
// (p2, f1, q) when that raises the smallest angle strictly.
bool swap(model::Model& m, int e, const int ec[3], int f, const int fc[3], Around& around) {
    auto pt = [&](int n) { return nodecord(m, n); };
    Point te[3] = {pt(ec[0]), pt(ec[1]), pt(ec[2])};
    Point tf[3] = {pt(fc[0]), pt(fc[1]), pt(fc[2])};
    int ne_[3] = {fc[2], ec[1], ec[2]};
    int nf_[3] = {ec[2], fc[1], fc[2]};
    Point ue[3] = {pt(ne_[0]), pt(ne_[1]), pt(ne_[2])};
    Point uf[3] = {pt(nf_[0]), pt(nf_[1]), pt(nf_[2])};
    if (!(minang(te, tf) < minang(uf, ue))) return false;
    const auto ce = model::corners(m.nod, e), cf = model::corners(m.nod, f);
    for (int j = 0; j < 3; ++j) {
        remove_from(around, ce[j], e);
        remove_from(around, cf[j], f);
    }
    for (int j = 0; j < 3; ++j) {
        ce[j] = ne_[j];
        cf[j] = nf_[j];
    }
    for (int j = 0; j < 3; ++j) {
        add_to(around, ne_[j], e);
        add_to(around, nf_[j], f);
    }
    return true;
}

} // namespace

void calcang(const Point t[3], double ang[3]) {
    for (int j = 0; j < 3; ++j) {
        const Point& c = t[j];
        const Point& p = t[(j + 1) % 3];
        const Point& q = t[(j + 2) % 3];
        double r = dot(c.x, c.y, p.x, p.y, c.x, c.y, q.x, q.y) / (seglen(c, p) * seglen(c, q));
        ang[j] = std::acos(std::clamp(r, -1.0, 1.0));
    }
}

// The smallest of the six angles as calcang takes them, with the arccos taken
// only of the cosines within 1e-9 of the largest: arccos falls by at least
// 1e-9 over that step, far beyond its rounding, so a cosine further below
// gives a larger angle, which the smallest never is. A cosine that is not a
// number gives no angle.
double minang(const Point p[3], const Point q[3]) {
    const Point* t[2] = {p, q};
    double r[6];
    double largest = -HUGE_VAL;
    for (int i = 0; i < 6; ++i) {
        const Point* u = t[i / 3];
        const int j = i % 3;
        const Point& c = u[j];
        const Point& a = u[(j + 1) % 3];
        const Point& b = u[(j + 2) % 3];
        r[i] = std::clamp(
            dot(c.x, c.y, a.x, a.y, c.x, c.y, b.x, b.y) / (seglen(c, a) * seglen(c, b)), -1.0, 1.0);
        if (r[i] > largest) largest = r[i];
    }
    double least = 1e10;
    for (double v : r)
        if (v >= largest - 1e-9) least = std::min(least, std::acos(v));
    return least;
}

void interdiag(model::Model& m) {
    Around around(static_cast<std::size_t>(m.nn) + 1);
    // each row sized once for its elements and a few the exchanges add
    std::vector<int> count(around.size());
    for (int e = 0; e < m.ne; ++e)
        for (int n : model::corners(m, e)) ++count[n];
    for (std::size_t n = 0; n < around.size(); ++n) around[n].reserve(count[n] + 2);
    for (int e = 0; e < m.ne; ++e)
        for (int n : model::corners(m, e)) {
            auto& row = around[n];
            if (row.empty() || row.back() != e) row.push_back(e);
        }
    std::vector<int> shared; // elements at both ends of the longest side, reused
    for (int e = 0; e < m.ne; ++e) {
        int ec[3];
        double x[3], y[3], len[3];
        elemcord(m, e, ec, x, y);
        sidelen(x, y, len);
        double longest = 0;
        int k = -1;
        maxlen(len, 3, longest, k);
        if (k < 0) continue;
        lenod(k, ec);
        int p0 = ec[0], p1 = ec[1], p2 = ec[2];
        shared.clear();
        std::set_intersection(around[p0].begin(), around[p0].end(), around[p1].begin(),
                              around[p1].end(), std::back_inserter(shared));
        for (int f : shared) {
            if (f == e) continue;
            int fc[3];
            if (!comp(m, f, p0, p1, fc)) continue;
            SegFlags flags;
            if (interseg(nodecord(m, p0), nodecord(m, p1), nodecord(m, p2), nodecord(m, fc[2]),
                         flags) != 1)
                continue;
            swap(m, e, ec, f, fc, around);
            break;
        }
    }
}

} // namespace meshgen
