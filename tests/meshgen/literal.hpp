// The mesh generator's steps in their literal form, one scan after another
// as first written: the reference that the fast forms must reproduce exactly
// (equivalence tests), and the plain loops of the benchmarks.
#pragma once

#include "meshgen/apex.hpp"
#include "meshgen/curved.hpp"
#include "meshgen/exchange.hpp"
#include "meshgen/front.hpp"
#include "meshgen/geometry.hpp"
#include "meshgen/tables.hpp"

#include "common/error.hpp"
#include "model/node_elements.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace literal {

using meshgen::Front;
using meshgen::Generated;
using meshgen::Point;

// Segment classifier, both parameters divided out before any test.
inline int interseg(Point p1, Point p2, Point q1, Point q2, meshgen::SegFlags& f,
                    double tmax = 0.999) {
    double d = (p2.x - p1.x) * (q1.y - q2.y) - (q1.x - q2.x) * (p2.y - p1.y);
    f.oc = std::fabs(d) <= 0.0009 ? 1 : -1;
    if (std::fabs(d) <= 1e-4) {
        f.ob = meshgen::parallel(q1, q2, p1, p2);
        return -1;
    }
    double t = ((q1.y - q2.y) * (q1.x - p1.x) - (q1.x - q2.x) * (q1.y - p1.y)) / d;
    double u = ((p2.x - p1.x) * (q1.y - p1.y) - (p2.y - p1.y) * (q1.x - p1.x)) / d;
    if (t > 0 && t < tmax && u > 0 && u < 0.999) return 1;
    if (std::fabs(u) < 1e-11 && t >= 0 && t < 0.999)
        f.oa = 0;
    else if (std::fabs(1 - u) < 1e-11 && t >= 0 && t < 0.999)
        f.oa = 1;
    else
        f.oa = -1;
    return 0;
}

// Triangle appender: each corner is searched among the generated nodes
// 1 .. nn in ascending order; the first within tol_st in x and in y is it.
inline void stack(Generated& g) {
    model::Model& m = g.mesh;
    int c[3];
    for (int j = 0; j < 3; ++j) {
        double x = g.cord_st[2 * j], y = g.cord_st[2 * j + 1];
        int n = 0;
        for (int k = 1; k <= m.nn && n == 0; ++k)
            if (std::fabs(x - m.cord[2 * (k - 1)]) <= g.tol_st &&
                std::fabs(y - m.cord[2 * (k - 1) + 1]) <= g.tol_st)
                n = k;
        if (n == 0) {
            m.cord.insert(m.cord.end(), {x, y});
            n = ++m.nn;
        }
        c[j] = n;
    }
    m.nod.insert(m.nod.end(), {c[0], c[1], c[2], g.nod_st[3]});
    ++m.ne;
}

// Node-element table: for each node n and each element e = 1 .. ne in
// ascending order, e joins row n when n is one of its corners.
inline void search_node(model::NodeElements& sort, int nn, std::span<const int> nod) {
    int ne = static_cast<int>(nod.size() / 4);
    sort.start.assign(1, 0);
    sort.elems.clear();
    for (int n = 1; n <= nn; ++n) {
        for (int e = 0; e < ne; ++e)
            if (nod[4 * e] == n || nod[4 * e + 1] == n || nod[4 * e + 2] == n)
                sort.elems.push_back(e + 1);
        sort.start.push_back(static_cast<int>(sort.elems.size()));
    }
}

// Diagonal exchange: for each element, its longest side P0 P1; the
// neighbour across it is searched among all elements in ascending order.
inline void interdiag(model::Model& m) {
    using meshgen::nodecord;
    for (int e = 0; e < m.ne; ++e) {
        int ec[3];
        double x[3], y[3], len[3];
        meshgen::elemcord(m, e, ec, x, y);
        meshgen::sidelen(x, y, len);
        double longest = 0;
        int k = -1;
        meshgen::maxlen(len, 3, longest, k);
        if (k < 0) continue;
        meshgen::lenod(k, ec);
        int p0 = ec[0], p1 = ec[1], p2 = ec[2];
        for (int f = 0; f < m.ne; ++f) {
            if (f == e) continue;
            int fc[3] = {m.nod[4 * f], m.nod[4 * f + 1], m.nod[4 * f + 2]};
            int side = -1;
            for (int j = 0; j < 3 && side < 0; ++j) {
                int u = fc[j], v = fc[(j + 1) % 3];
                if ((u == p0 && v == p1) || (u == p1 && v == p0)) side = j;
            }
            if (side < 0) continue;
            meshgen::lenod(side, fc);
            meshgen::SegFlags flags;
            if (meshgen::interseg(nodecord(m, p0), nodecord(m, p1), nodecord(m, p2),
                                  nodecord(m, fc[2]), flags) != 1)
                continue;
            int ne_[3] = {fc[2], ec[1], ec[2]};
            int nf_[3] = {ec[2], fc[1], fc[2]};
            Point te[3] = {nodecord(m, ec[0]), nodecord(m, ec[1]), nodecord(m, ec[2])};
            Point tf[3] = {nodecord(m, fc[0]), nodecord(m, fc[1]), nodecord(m, fc[2])};
            Point ue[3] = {nodecord(m, ne_[0]), nodecord(m, ne_[1]), nodecord(m, ne_[2])};
            Point uf[3] = {nodecord(m, nf_[0]), nodecord(m, nf_[1]), nodecord(m, nf_[2])};
            if (meshgen::minang(te, tf) < meshgen::minang(uf, ue))
                for (int j = 0; j < 3; ++j) {
                    m.nod[4 * e + j] = ne_[j];
                    m.nod[4 * f + j] = nf_[j];
                }
            break;
        }
    }
}

// Candidate lists: ten passes over the front in front order, each taking the
// nearest node to p0 not yet listed (not a, not b); the distance of every
// front node is taken again in every pass.
inline bool candidates(const Front& w, const meshgen::Base& s, bool limited,
                       meshgen::Candidates& list) {
    list.fill(0);
    int count = 0;
    for (int pass = 0; pass < 10; ++pass) {
        int best = 0;
        double best_d = 0;
        for (int i = 0; i < w.nsgt; ++i)
            for (int j = 0; j < 2; ++j) {
                int n = w.seg[i][j];
                if (n == s.a || n == s.b) continue;
                bool listed = false;
                for (int k = 0; k < count; ++k)
                    if (list[k] == n) listed = true;
                if (listed) continue;
                double d = meshgen::seglen(s.p[0], meshgen::local(w, n));
                if (limited && !(d - s.delta <= 1e-8)) continue;
                if (best == 0 || d < best_d) {
                    best = n;
                    best_d = d;
                }
            }
        if (best == 0) break;
        list[count++] = best;
    }
    return count > 0;
}

// Front update after triangle (a, b, e): the new sides, then the area
// coordinates of every segment's inner test point by areacord.
inline void prune(Front& w, int a, int b, int e) {
    meshgen::addsegment(w, a, e);
    meshgen::addsegment(w, e, b);
    Point t0 = meshgen::local(w, a), t1 = meshgen::local(w, b), t2 = meshgen::local(w, e);
    int kept = 0;
    for (int i = 0; i < w.nsgt; ++i) {
        Point p = meshgen::incord(meshgen::local(w, w.seg[i][0]), meshgen::local(w, w.seg[i][1]));
        double l[3];
        meshgen::areacord(t0, t1, t2, p, l);
        bool inside = true;
        for (double& c : l) {
            if (std::fabs(c) <= 1e-10) c = 0;
            if (std::fabs(c - 1) <= 1e-10) c = 1;
            if (c < 0 || c > 1) inside = false;
        }
        const auto& sg = w.seg[i];
        const bool side =
            (sg[0] == a && sg[1] == b) || (sg[0] == b && sg[1] == e) || (sg[0] == e && sg[1] == a);
        if (!inside && !side) w.bseg[kept++] = w.seg[i];
    }
    std::copy(w.bseg.begin(), w.bseg.begin() + kept, w.seg.begin());
    w.nsgt = kept;
}

// Rotation of the front to its shortest segment: every segment's length by
// seglen; a segment replaces the shortest so far when shorter by more than
// 1e-10.
inline void renum(Front& w) {
    double least = 1e33;
    int first = 0;
    for (int i = 0; i < w.nsgt; ++i) {
        double len =
            meshgen::seglen(meshgen::local(w, w.seg[i][0]), meshgen::local(w, w.seg[i][1]));
        if (len < least && std::fabs(len - least) > 1e-10) {
            least = len;
            first = i;
        }
    }
    std::rotate(w.seg.begin(), w.seg.begin() + first, w.seg.begin() + w.nsgt);
}

// Conflict test of the new sides A-p and B-p: every front segment through
// the whole classifier.
inline int inter(const Front& w, const meshgen::Base& s, Point p, bool trial) {
    double tmax = trial ? 1.0 : 0.999;
    for (int i = 0; i < w.nsgt; ++i) {
        int n1 = w.seg[i][0], n2 = w.seg[i][1];
        Point q1 = meshgen::local(w, n1), q2 = meshgen::local(w, n2);
        bool base = (n1 == s.a && n2 == s.b) || (n1 == s.b && n2 == s.a);
        meshgen::SegFlags f1, f2;
        int r1 = literal::interseg(s.A, p, q1, q2, f1, tmax);
        int r2 = literal::interseg(s.B, p, q1, q2, f2, tmax);
        if (!base) {
            if (r1 == 1 || r2 == 1) return 1;
            if ((f1.oa == 0 && f2.oa == 1) || (f1.oa == 1 && f2.oa == 0)) return 1;
            if (f1.ob == 1 || f2.ob == 1) return 1;
            if (r1 == -1 && r2 == -1) return 1;
        } else if (r1 == -1 && r2 == -1) {
            return 1;
        }
        if (f1.oc == 1 && f2.oc == 1) return 1;
        // a segment from a corner of the triangle (A, B, p) to a node that is
        // no corner, into the triangle or with its inner test point in it
        auto corner = [&](int n, Point q) {
            return n == s.a || n == s.b || (q.x == p.x && q.y == p.y);
        };
        auto into = [&](int n, Point q, Point o) {
            return (n == s.a && meshgen::into_corner(s.A, s.B, p, o) == 2) ||
                   (n == s.b && meshgen::into_corner(s.B, p, s.A, o) == 2) ||
                   (q.x == p.x && q.y == p.y && meshgen::into_corner(p, s.A, s.B, o) == 2);
        };
        if (!base && corner(n1, q1) != corner(n2, q2) &&
            (into(n1, q1, q2) || into(n2, q2, q1) ||
             meshgen::in_closed_triangle(s.A, s.B, p, meshgen::incord(q1, q2))))
            return 1;
        // q1 within side_gap of a new side's length from it (a thousandth,
        // 3e-3 in the last attempt), strictly between its ends (relative 1e-9)
        for (Point c : {s.A, s.B}) {
            double l2 = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
            if (!(l2 > 0)) continue;
            double cross = (p.x - c.x) * (q1.y - c.y) - (p.y - c.y) * (q1.x - c.x);
            double t = ((q1.x - c.x) * (p.x - c.x) + (q1.y - c.y) * (p.y - c.y)) / l2;
            if (std::fabs(cross) <= w.side_gap * l2 && t > 1e-9 && t < 1 - 1e-9) return 1;
        }
        if (trial) {
            // p on the segment strictly between its ends (relative 1e-9)
            double l2 = (q2.x - q1.x) * (q2.x - q1.x) + (q2.y - q1.y) * (q2.y - q1.y);
            if (l2 > 0) {
                double cross = (q2.x - q1.x) * (p.y - q1.y) - (q2.y - q1.y) * (p.x - q1.x);
                double t = ((p.x - q1.x) * (q2.x - q1.x) + (p.y - q1.y) * (q2.y - q1.y)) / l2;
                if (std::fabs(cross) <= 1e-9 * l2 && t > 1e-9 && t < 1 - 1e-9) return 1;
            }
        }
    }
    return -1;
}

// Clearance test of point q: every front segment but the first, crossed by
// M-q or nearer to q than the height of p4 above the base.
inline int pt_dist(const Front& w, const meshgen::Base& s, Point q) {
    double d0 = meshgen::seglen(s.M, s.p[4]);
    for (int i = 1; i < w.nsgt; ++i) {
        Point p = meshgen::local(w, w.seg[i][0]), r = meshgen::local(w, w.seg[i][1]);
        meshgen::SegFlags f;
        if (literal::interseg(s.M, q, p, r, f) == 1) return 1;
        if (meshgen::dirnode(p, r, q) != -1) continue;
        double t = meshgen::dot(p.x, p.y, q.x, q.y, p.x, p.y, r.x, r.y) /
                   meshgen::dot(p.x, p.y, r.x, r.y, p.x, p.y, r.x, r.y);
        if (std::fabs(t) <= 1e-10) t = 0;
        if (std::fabs(t - 1) <= 1e-10) t = 1;
        if (t < 0 || t > 1) continue;
        Point foot{p.x + t * (r.x - p.x), p.y + t * (r.y - p.y)};
        if (meshgen::seglen(q, foot) < d0) return 1;
    }
    return -1;
}

// Apex choice of one step in the order of choose_apex, every test by the
// literal scans above: radius list, clearance of p4, first choice with the
// factor 1.5, fallback with the unrestricted list.
inline int choose_apex(Front& w, const meshgen::Base& s) {
    using meshgen::seglen;
    auto new_node = [&](Point p) {
        w.cordx[2 * w.bdn1] = p.x;
        w.cordx[2 * w.bdn1 + 1] = p.y;
        return ++w.bdn1;
    };
    auto valid = [&](int n) {
        Point q = meshgen::local(w, n);
        return meshgen::dirnode(s.A, s.B, q) == -1 && literal::inter(w, s, q, false) == -1;
    };
    meshgen::Candidates list;
    bool empty = !literal::candidates(w, s, true, list);
    if (empty && literal::pt_dist(w, s, s.p[4]) == 1) {
        literal::candidates(w, s, false, list);
        empty = false;
    }
    int first_valid = 0;
    for (int n : list) {
        if (empty || n == 0) break;
        if (!valid(n)) continue;
        if (first_valid == 0) first_valid = n;
        Point q = meshgen::local(w, n);
        if (seglen(s.A, q) < 1.5 * s.delta && seglen(s.B, q) < 1.5 * s.delta) return n;
    }
    int k = 0;
    while (k < 5 && literal::inter(w, s, s.p[k], true) != -1) ++k;
    if (k < 5) {
        int tight = literal::pt_dist(w, s, s.p[k]);
        while (tight == 1 && k <= 2) {
            ++k;
            if (k <= 2) tight = literal::pt_dist(w, s, s.p[k]);
        }
        if (tight == 1 && first_valid != 0) return first_valid;
        if (!(tight == 1 && w.strict)) return new_node(s.p[k]);
    }
    literal::candidates(w, s, false, list);
    for (int n : list) {
        if (n == 0) break;
        if (valid(n)) return n;
    }
    for (int j = 0; j < 5; ++j)
        if (literal::inter(w, s, s.p[j], true) == -1) return new_node(s.p[j]);
    return -1;
}

// One advance of the front from the boundary state, as meshgen::advance,
// with the literal apex choice, front update and rotation.
inline meshgen::FrontEnd advance(Front& w) {
    using meshgen::FrontEnd;
    meshgen::runaway_bound(w);
    w.en = 0;
    literal::renum(w);
    while (w.nsgt > 0) {
        int a = w.seg[0][0], b = w.seg[0][1];
        Point A = meshgen::local(w, a), B = meshgen::local(w, b);
        Point M{(A.x + B.x) / 2, (A.y + B.y) / 2};
        double delta = meshgen::seldel(meshgen::search_elbg1(w, M), meshgen::seglen(A, B));
        meshgen::Base s = meshgen::perpcord(w, a, b, delta);
        int nodes = w.bdn1;
        int e = literal::choose_apex(w, s);
        if (w.bdn1 > w.most_nodes || w.en > w.most_triangles) return FrontEnd::runaway;
        if (e < 0) return FrontEnd::no_apex;
        if (w.bdn1 > nodes && !meshgen::inside_element(w, meshgen::local(w, e)))
            return FrontEnd::left;
        meshgen::grow_table(w.nodx, 4 * (std::size_t(w.en) + 1), "nodx");
        int* t = &w.nodx[4 * w.en];
        t[0] = a;
        t[1] = b;
        t[2] = e;
        t[3] = w.mats;
        ++w.en;
        literal::prune(w, a, b, e);
        if (w.nsgt == 0) break;
        literal::renum(w);
    }
    return FrontEnd::closed;
}

} // namespace literal
