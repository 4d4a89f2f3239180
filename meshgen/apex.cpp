// Apex selection: candidate lists, the clearance and conflict tests, the
// first choice and the fallback, in the order the front relies on.
#include "apex.hpp"

#include "geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace meshgen {

namespace {

constexpr double factor = 1.5; // a listed node is taken first when nearer than 1.5 delta to A and B

// Ten passes; each appends the front node nearest p0 that is not a, b or
// listed. Front nodes are met in front order, and only a strictly nearer
// node replaces the best so far, so the first of equally near nodes wins.
// The distances are taken once, position by position in front order; a pass
// then compares the stored values, and a node taken leaves the positions.
bool candidates(Front& w, const Base& s, bool limited, Candidates& list) {
    list.fill(0);
    grow_table(w.cand_node, 2 * std::size_t(w.nsgt), "cand_node");
    grow_table(w.cand_dist, 2 * std::size_t(w.nsgt), "cand_dist");
    int* node = w.cand_node.data();    // front positions still in the race
    double* dist = w.cand_dist.data(); // their distances from p0
    int kept = 0;
    int last = 0; // node of the position before, met again where segments join
    // Within the radius, a node is within it in x and in y; the factor keeps
    // the rounding of the distance on the far side of the test.
    const double reach = (s.delta + 1e-8) * (1 + 1e-9);
    // the ends of far segments lie beyond the radius
    const bool split = limited && s.split;
    const int count_in = split ? w.nnear : w.nsgt;
    for (int k = 0; k < count_in; ++k) {
        const int i = split ? w.near_seg[k] : k;
        for (int j = 0; j < 2; ++j) {
            int n = w.seg[i][j];
            if (n == last) continue; // the same distance, later: it never wins
            last = n;
            if (n == s.a || n == s.b) continue;
            const Point q = j == 0 ? w.segx[i].p : w.segx[i].q;
            if (limited && (std::fabs(q.x - s.p[0].x) > reach || std::fabs(q.y - s.p[0].y) > reach))
                continue;
            double d = seglen(s.p[0], q);
            if (limited && !(d - s.delta <= 1e-8)) continue;
            node[kept] = n;
            dist[kept] = d;
            ++kept;
        }
    }
    int count = 0;
    for (int pass = 0; pass < 10 && kept > 0; ++pass) {
        int best = 0;
        double best_d = 0;
        for (int k = 0; k < kept; ++k)
            if (best == 0 || dist[k] < best_d) {
                best = node[k];
                best_d = dist[k];
            }
        list[count++] = best;
        int left = 0;
        for (int k = 0; k < kept; ++k)
            if (node[k] != best) {
                node[left] = node[k];
                dist[left] = dist[k];
                ++left;
            }
        kept = left;
    }
    return count > 0;
}

// p lies on segment q1 q2 strictly between its ends (relative 1e-9), within
// `width` of its length from it.
bool on_segment(Point p, Point q1, Point q2, double width = 1e-9) {
    const double dx = q2.x - q1.x, dy = q2.y - q1.y;
    const double l2 = dx * dx + dy * dy;
    if (!(l2 > 0)) return false;
    const double cross = dx * (p.y - q1.y) - dy * (p.x - q1.x);
    if (!(std::fabs(cross) <= width * l2)) return false; // off the line: no need for t
    const double t = ((p.x - q1.x) * dx + (p.y - q1.y) * dy) / l2;
    return t > 1e-9 && t < 1 - 1e-9;
}

// p lies in the box core of the base's split.
bool in_core(const Base& s, Point p) {
    return s.split && p.x >= s.core[0] && p.x <= s.core[1] && p.y >= s.core[2] && p.y <= s.core[3];
}

// Makes local node bdn1+1 at p; returns its number.
int new_node(Front& w, Point p) {
    grow_table(w.cordx, 2 * std::size_t(w.bdn1) + 2, "cordx");
    w.cordx[2 * w.bdn1] = p.x;
    w.cordx[2 * w.bdn1 + 1] = p.y;
    return ++w.bdn1;
}

} // namespace

bool nearnode(Front& w, const Base& s, Candidates& list) {
    return candidates(w, s, true, list);
}

void nearnode_ult(Front& w, const Base& s, Candidates& list) {
    candidates(w, s, false, list);
}

void split_front(Front& w, Base& s) {
    if (w.near_seg.size() < static_cast<std::size_t>(w.nsgt)) {
        w.near_seg.resize(w.nsgt);
        w.far_seg.resize(w.nsgt);
    }
    // The points of the tests: trial points on M p0, listed nodes within the
    // radius of p0, the box of a new triangle, the clearance box widened by d0.
    const double reach = (s.delta + 1e-8) * (1 + 1e-9);
    const Point p0 = s.p[0];
    const double c = 2 * reach;
    double* core = s.core;
    core[0] = std::min({s.A.x, s.B.x, p0.x}) - c;
    core[1] = std::max({s.A.x, s.B.x, p0.x}) + c;
    core[2] = std::min({s.A.y, s.B.y, p0.y}) - c;
    core[3] = std::max({s.A.y, s.B.y, p0.y}) + c;
    const Box region({core[0], core[2]}, {core[1], core[3]}, seglen(s.M, s.p[4]));
    // A segment no longer than `longest` (|dx| + |dy|) beyond the region by
    // the margin of the widest span it can make with any box in the region
    // is clear of that box, and its ends lie beyond the radius of p0 where the
    // core reaches beyond it in the rounding of the test.
    const double longest = 4 * c;
    const double span = (region.spans + longest) * (1 + 1e-9);
    const double margin = 1e-3 * span * (1 + span);
    const double x0 = region.x0 - margin, x1 = region.x1 + margin;
    const double y0 = region.y0 - margin, y1 = region.y1 + margin;
    const bool any_far = span < 1e6 && p0.x - core[0] > reach && core[1] - p0.x > reach &&
                         p0.y - core[2] > reach && core[3] - p0.y > reach;
    const FrontSide* segx = w.segx.data();
    int* near = w.near_seg.data();
    int* far = w.far_seg.data();
    int nnear = 0, nfar = 0;
    for (int i = 0; i < w.nsgt; ++i) {
        const Point p = segx[i].p, q = segx[i].q;
        if (any_far && std::fabs(q.x - p.x) + std::fabs(q.y - p.y) <= longest &&
            (std::min(p.x, q.x) > x1 || std::max(p.x, q.x) < x0 || std::min(p.y, q.y) > y1 ||
             std::max(p.y, q.y) < y0))
            far[nfar++] = i;
        else
            near[nnear++] = i;
    }
    w.nnear = nnear;
    w.nfar = nfar;
    s.split = true;
}

namespace {

// The clearance test of q against front segment i.
bool too_close(const Front& w, const Base& s, Point q, double d0, const Box& around, int i) {
    const Point p = w.segx[i].p, r = w.segx[i].q;
    if (around.clear_of(p, r)) return false;
    SegFlags f;
    if (interseg(s.M, q, p, r, f) == 1) return true;
    if (dirnode(p, r, q) != -1) return false;
    // foot of the perpendicular from q: p + t (r - p)
    double t =
        dot(p.x, p.y, q.x, q.y, p.x, p.y, r.x, r.y) / dot(p.x, p.y, r.x, r.y, p.x, p.y, r.x, r.y);
    if (std::fabs(t) <= 1e-10) t = 0;
    if (std::fabs(t - 1) <= 1e-10) t = 1;
    if (t < 0 || t > 1) return false;
    Point foot{p.x + t * (r.x - p.x), p.y + t * (r.y - p.y)};
    return seglen(q, foot) < d0;
}

// Segment q1 q2 (clear of the new sides' box) is nearly parallel to both
// new sides A p and B p, as the classifier measures it.
bool parallel_to_both(const Base& s, Point p, Point q1, Point q2) {
    const double d1 = (p.x - s.A.x) * (q1.y - q2.y) - (q1.x - q2.x) * (p.y - s.A.y);
    const double d2 = (p.x - s.B.x) * (q1.y - q2.y) - (q1.x - q2.x) * (p.y - s.B.y);
    return std::fabs(d1) <= 0.0009 && std::fabs(d2) <= 0.0009;
}

// Front segment g (local nodes n1 -> n2) runs from a corner of the
// triangle (A, B, p) to a node that is no corner (p a corner where an end is
// the same point), into the triangle or with its inner test point in it: a
// front node inside the triangle, which no new side crosses when the front
// reaches it only from the corners, or a segment just outside a side that
// the front update would take for closed.
bool runs_into(const Base& s, Point p, int n1, int n2, const FrontSide& g, bool ccw) {
    auto corner = [&](int n, Point q) {
        return n == s.a || n == s.b || (q.x == p.x && q.y == p.y);
    };
    const bool c1 = corner(n1, g.p), c2 = corner(n2, g.q);
    if (c1 == c2) return false; // a side of the triangle, or clear of its corners
    const Point o = c1 ? g.q : g.p;
    const int n = c1 ? n1 : n2;
    const int into = n == s.a   ? into_corner(s.A, s.B, p, o)
                     : n == s.b ? into_corner(s.B, p, s.A, o)
                                : into_corner(p, s.A, s.B, o);
    // the test point lies 0.002 of the segment's half length off it, so in a
    // counterclockwise triangle only where the segment runs near its angle
    return into == 2 || ((into == 1 || !ccw) && in_closed_triangle(s.A, s.B, p, g.in));
}

// The new sides A -> p and B -> p of a conflict test: their vectors and
// squared lengths, taken once for every segment.
struct NewSides {
    double ax, ay, la; // p - A, |p - A|^2
    double bx, by, lb; // p - B, |p - B|^2
    bool ccw;          // the triangle (A, B, p) is counterclockwise
    NewSides(const Base& s, Point p)
        : ax(p.x - s.A.x), ay(p.y - s.A.y), la(ax * ax + ay * ay), bx(p.x - s.B.x), by(p.y - s.B.y),
          lb(bx * bx + by * by), ccw(area2(s.A, s.B, p) > 0) {}
};

// The conflict test of the triangle (A, B, p) against front segment i
// that is not clear of the new sides' box.
bool crosses(const Front& w, const Base& s, Point p, bool trial, const NewSides& t, int i) {
    const double tmax = trial ? 1.0 : 0.999;
    const Point q1 = w.segx[i].p, q2 = w.segx[i].q;
    const int n1 = w.seg[i][0], n2 = w.seg[i][1];
    bool base = (n1 == s.a && n2 == s.b) || (n1 == s.b && n2 == s.a);
    SegFlags f1, f2;
    int r1 = interseg(s.A, p, q1, q2, f1, tmax);
    if (!base && r1 == 1) return true; // a new side crosses it: no need for the other
    int r2 = interseg(s.B, p, q1, q2, f2, tmax);
    if (!base) {
        if (r1 == 1 || r2 == 1) return true; // a new side crosses it
        if ((f1.oa == 0 && f2.oa == 1) || (f1.oa == 1 && f2.oa == 0))
            return true;                           // through both its ends
        if (f1.ob == 1 || f2.ob == 1) return true; // it lies along a new side
        if (r1 == -1 && r2 == -1) return true;     // both sides parallel to it
    } else if (r1 == -1 && r2 == -1) {
        return true; // the apex lies on the line of the base
    }
    if (f1.oc == 1 && f2.oc == 1) return true; // both sides nearly parallel to it
    if (!base && runs_into(s, p, n1, n2, w.segx[i], t.ccw)) return true;
    // a front node on a new side or within side_gap (a thousandth, 3e-3 in
    // the last attempt) of its length from it, strictly between its ends
    // (each front node starts a segment): the side would leave a sliver
    // thinner than the offset of its segments' test points, which the front
    // update takes for closed or no apex can close; of the most, far from
    // the lines of both sides, t is not needed
    const double gap = w.side_gap;
    const double ca = t.ax * (q1.y - s.A.y) - t.ay * (q1.x - s.A.x);
    if (std::fabs(ca) <= gap * t.la && on_segment(q1, s.A, p, gap)) return true;
    const double cb = t.bx * (q1.y - s.B.y) - t.by * (q1.x - s.B.x);
    if (std::fabs(cb) <= gap * t.lb && on_segment(q1, s.B, p, gap)) return true;
    return trial && on_segment(p, q1, q2);
}

// The conflict test of the triangle (A, B, p) against front segment i.
inline bool conflicts(const Front& w, const Base& s, Point p, bool trial, const Box& sides,
                      const NewSides& t, int i) {
    const FrontSide& g = w.segx[i];
    // Clear of the new sides (so not the base), the segment is in their way
    // only when nearly parallel to both, as the classifier measures it.
    if (sides.clear_of(g.p, g.q)) return parallel_to_both(s, p, g.p, g.q);
    return crosses(w, s, p, trial, t, i);
}

} // namespace

int pt_dist(const Front& w, const Base& s, Point q) {
    double d0 = seglen(s.M, s.p[4]);
    // A segment clear of M q by more than d0 neither crosses M q nor comes
    // within d0 of q; of a split front, the far segments are.
    const Box around(s.M, q, d0);
    if (in_core(s, q)) {
        for (int k = 0; k < w.nnear; ++k) {
            const int i = w.near_seg[k];
            if (i != 0 && too_close(w, s, q, d0, around, i)) return 1;
        }
        return -1;
    }
    for (int i = 1; i < w.nsgt; ++i)
        if (too_close(w, s, q, d0, around, i)) return 1;
    return -1;
}

// Any segment in the way decides, so the segments are taken in any order:
// of a split front, the far ones (clear of the new sides) by their directions
// alone, then the near ones.
int inter(const Front& w, const Base& s, Point p, bool trial) {
    const Box sides(s.A, s.B, p);
    const NewSides t(s, p);
    if (in_core(s, p)) {
        // A segment nearly parallel to both new sides is short: with
        // U1 = p - A, U2 = p - B, its W = (U1 x W U2 - U2 x W U1) / (U1 x U2),
        // so |W| <= 0.0009 (|U1| + |U2|) / |U1 x U2| beyond rounding; twice
        // that bound leaves the longer ones out.
        const double ax = p.x - s.A.x, ay = p.y - s.A.y, bx = p.x - s.B.x, by = p.y - s.B.y;
        const double n1 = std::fabs(ax) + std::fabs(ay), n2 = std::fabs(bx) + std::fabs(by);
        const double area = std::fabs(ax * by - ay * bx) - 1e-9 * n1 * n2;
        double bound = 2 * 0.0009 * (n1 + n2) / area;
        const double longest = area > 0 ? bound * bound : HUGE_VAL;
        for (int k = 0; k < w.nfar; ++k) {
            const FrontSide& g = w.segx[w.far_seg[k]];
            if (!(g.sq > longest) && parallel_to_both(s, p, g.p, g.q)) return 1;
        }
        for (int k = 0; k < w.nnear; ++k)
            if (conflicts(w, s, p, trial, sides, t, w.near_seg[k])) return 1;
        return -1;
    }
    for (int i = 0; i < w.nsgt; ++i)
        if (conflicts(w, s, p, trial, sides, t, i)) return 1;
    return -1;
}

int selnode(Front& w, const Base& s, const Candidates& list, bool empty) {
    int first_valid = 0;
    if (!empty) {
        for (int n : list) {
            if (n == 0) break;
            Point q = local(w, n);
            const bool near =
                seglen(s.A, q) < factor * s.delta && seglen(s.B, q) < factor * s.delta;
            // once a valid node is known, a node too far is passed over untested
            if (!near && first_valid != 0) continue;
            if (dirnode(s.A, s.B, q) != -1 || inter(w, s, q, false) != -1) continue;
            if (first_valid == 0) first_valid = n;
            if (near) return n;
        }
    }
    int k = 0;
    while (k < 5 && inter(w, s, s.p[k], true) != -1) ++k;
    if (k == 5) return -1;
    // climb down the normal while too tight, testing p0..p2; p3 reached from p2 is untested
    int tight = pt_dist(w, s, s.p[k]);
    while (tight == 1 && k <= 2) {
        ++k;
        if (k <= 2) tight = pt_dist(w, s, s.p[k]);
    }
    if (tight == 1 && first_valid != 0) return first_valid;
    if (tight == 1 && w.strict) return -1; // leave it to the fallback's wider list
    return new_node(w, s.p[k]);
}

int selnode_drs(Front& w, const Base& s, const Candidates& list) {
    for (int n : list) {
        if (n == 0) break;
        Point q = local(w, n);
        if (dirnode(s.A, s.B, q) == -1 && inter(w, s, q, false) == -1) return n;
    }
    for (int k = 0; k < 5; ++k)
        if (inter(w, s, s.p[k], true) == -1) return new_node(w, s.p[k]);
    return -1;
}

int choose_apex(Front& w, const Base& base) {
    Base s = base;
    split_front(w, s);
    Candidates list;
    bool empty = !nearnode(w, s, list);
    if (empty && pt_dist(w, s, s.p[4]) == 1) {
        nearnode_ult(w, s, list);
        empty = false;
    }
    int e = selnode(w, s, list, empty);
    if (e != -1) return e;
    nearnode_ult(w, s, list);
    return selnode_drs(w, s, list);
}

} // namespace meshgen
