// Geometric primitives shared by the phases of the mesh generator. Every
// tolerance is an absolute value in model units unless it is a ratio.
#pragma once

#include "tables.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace meshgen {

// Flags of the segment classifier; a caller that reads oa or ob sets them
// to -1000 first so that an untouched flag is recognisable.
struct SegFlags {
    int oa = -1000; // where the line of P1P2 meets Q1Q2: 0 through Q1, 1 through Q2, -1 elsewhere
    int ob = -1000; // parallel segments: 1 when Q1Q2 lies on P1P2, inside it, -1 otherwise
    int oc = -1000; // 1 when the two are nearly parallel (|d| <= 0.0009), -1 otherwise
};

inline double seglen(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
inline double seglen(Point p, Point q) {
    return seglen(p.x, p.y, q.x, q.y);
}

// len[j] = distance from corner j to corner (j+1) mod 3.
void sidelen(const double x[3], const double y[3], double len[3]);

// Running maximum over v[0..n): a value replaces it only when strictly
// greater, so with vmax = 0, index = -1 the first of equal maxima wins.
void maxlen(const double* v, int n, double& vmax, int& index);

// Rotates the corner list cyclically so that position k comes first.
void lenod(int k, int corners[3]);

// (x2-x1)(x4-x3) + (y2-y1)(y4-y3).
inline double dot(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4) {
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

// Area coordinates of p in the triangle t0, t1, t2 (signed; each in [0, 1]
// for a point of the closed triangle, whatever the triangle's orientation).
inline void areacord(Point t0, Point t1, Point t2, Point p, double l[3]) {
    const double x0 = t0.x, y0 = t0.y, x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y;
    // D: twice the signed area of the triangle
    double d = x1 * y2 - x2 * y1 + x2 * y0 - x0 * y2 + x0 * y1 - x1 * y0;
    l[0] = (x1 * y2 - x2 * y1 + (y1 - y2) * p.x + (x2 - x1) * p.y) / d;
    l[1] = (x2 * y0 - x0 * y2 + (y2 - y0) * p.x + (x0 - x2) * p.y) / d;
    l[2] = (x0 * y1 - x1 * y0 + (y0 - y1) * p.x + (x1 - x0) * p.y) / d;
}

// 1 when Q1Q2 lies on P1P2, inside it and shorter than it; -1 otherwise.
int parallel(Point q1, Point q2, Point p1, Point p2);

// Segment classifier of P1P2 against Q1Q2: 1 when they cross (0 < t < tmax
// and 0 < u < 0.999), -1 when parallel (|d| <= 1e-4, ob set by `parallel`),
// 0 otherwise with oa set. oc is set on every call. The front's conflict
// test passes tmax = 1 for the sides to a new point; 0.999 otherwise.
inline int interseg(Point p1, Point p2, Point q1, Point q2, SegFlags& f, double tmax = 0.999) {
    // P1 + t (P2 - P1) = Q1 + u (Q2 - Q1), solved by Cramer's rule with determinant d
    double d = (p2.x - p1.x) * (q1.y - q2.y) - (q1.x - q2.x) * (p2.y - p1.y);
    f.oc = std::fabs(d) <= 0.0009 ? 1 : -1;
    if (std::fabs(d) <= 1e-4) {
        f.ob = parallel(q1, q2, p1, p2);
        return -1;
    }
    double tn = (q1.y - q2.y) * (q1.x - p1.x) - (q1.x - q2.x) * (q1.y - p1.y);
    double un = (p2.x - p1.x) * (q1.y - p1.y) - (p2.y - p1.y) * (q1.x - p1.x);
    // |t| >= 2 or |u| >= 2 (the quotient rounds to 2 or beyond): neither a
    // crossing nor a line through an end, without dividing
    if (std::fabs(tn) >= 2 * std::fabs(d) || std::fabs(un) >= 2 * std::fabs(d)) {
        f.oa = -1;
        return 0;
    }
    double t = tn / d;
    double u = un / d;
    if (t > 0 && t < tmax && u > 0 && u < 0.999) return 1;
    if (std::fabs(u) < 1e-11 && t >= 0 && t < 0.999)
        f.oa = 0;
    else if (std::fabs(1 - u) < 1e-11 && t >= 0 && t < 0.999)
        f.oa = 1;
    else
        f.oa = -1;
    return 0;
}

// -1 when p lies strictly to the left of the directed line a -> b, 1 otherwise
// (also on the line).
inline int dirnode(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0 ? -1 : 1;
}

// Inner test point of the directed segment p1 -> p2: its midpoint moved to
// the left by a thousandth of its length.
inline Point incord(Point p1, Point p2) {
    return {(p1.x + p2.x) / 2 - 0.001 * (p2.y - p1.y), (p1.y + p2.y) / 2 + 0.001 * (p2.x - p1.x)};
}

// Twice the signed area of p0, p1, p2: positive when counterclockwise.
inline double area2(Point p0, Point p1, Point p2) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

// From corner c of the counterclockwise triangle (c, u, v), where o lies
// about the triangle's angle at c: 2 strictly inside it (o - c to the left
// of u - c and to the right of v - c, by sines above 1e-9 of the 1-norms, so
// never at c itself), 1 outside it but within sines of 3e-3 of it (where a
// point a sine of 2e-3 off the direction of o - c may lie inside), 0 beyond.
inline int into_corner(Point c, Point u, Point v, Point o) {
    const double ox = o.x - c.x, oy = o.y - c.y, ux = u.x - c.x, uy = u.y - c.y;
    const double vx = v.x - c.x, vy = v.y - c.y;
    const double no = std::fabs(ox) + std::fabs(oy);
    const double cu = ux * oy - uy * ox, nu = (std::fabs(ux) + std::fabs(uy)) * no;
    const double cv = ox * vy - oy * vx, nv = (std::fabs(vx) + std::fabs(vy)) * no;
    if (cu > 1e-9 * nu && cv > 1e-9 * nv) return 2;
    return cu > -3e-3 * nu && cv > -3e-3 * nv ? 1 : 0;
}

// p lies in the closed triangle t0 t1 t2 as the front update tests a
// segment's inner test point: its area coordinates, each within 1e-10 of 0
// or 1 taken as that, all in [0, 1].
inline bool in_closed_triangle(Point t0, Point t1, Point t2, Point p) {
    double l[3];
    areacord(t0, t1, t2, p, l);
    for (double c : l) {
        if (std::fabs(c) <= 1e-10) c = 0;
        if (std::fabs(c - 1) <= 1e-10) c = 1;
        if (c < 0 || c > 1) return false;
    }
    return true;
}

// Coordinates of node n (from 1) of a model (the background or the generated mesh).
inline Point nodecord(const model::Model& m, int n) {
    return {m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1]};
}

// Corners of element e (index from 0) of a model and their coordinates.
void elemcord(const model::Model& m, int e, int corners[3], double x[3], double y[3]);

// For side j (corner j to corner j+1) of each of the ne elements of `nod`
// (4 a element: corners and material), at 3e+j: whether it is a boundary
// side, a side of that element only.
std::vector<char> boundary_sides(const std::vector<int>& nod, int ne);

// Local node k (from 1) of the element being meshed, in the front's frame.
inline Point local(const Front& w, int k) {
    return {w.cordx[2 * (k - 1)], w.cordx[2 * (k - 1) + 1]};
}

// A box around the points that a front test is about, for passing over the
// front segments that lie well clear of it. A segment clear of the box by
// a thousandth of the spans and of their squares (the parallel test's
// tolerance grows with the square of the length it measures) can neither
// cross, touch nor hold anything in the box, whatever the rounding, so the
// tests' outcome for it depends on directions alone. Spans of a million or
// more take no shortcut.
struct Box {
    double x0, x1, y0, y1;
    double spans; // (x1 - x0) + (y1 - y0)

    Box(Point a, Point b, double widen = 0)
        : x0(std::min(a.x, b.x) - widen), x1(std::max(a.x, b.x) + widen),
          y0(std::min(a.y, b.y) - widen), y1(std::max(a.y, b.y) + widen),
          spans((x1 - x0) + (y1 - y0)) {}
    Box(Point a, Point b, Point c) : Box(a, b) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
        spans = (x1 - x0) + (y1 - y0);
    }

    // Segment q1 q2 lies clear of the box; false where a coordinate is not
    // a number.
    bool clear_of(Point q1, Point q2) const {
        const double qx0 = std::min(q1.x, q2.x), qx1 = std::max(q1.x, q2.x);
        const double qy0 = std::min(q1.y, q2.y), qy1 = std::max(q1.y, q2.y);
        // not a number where any coordinate is not one
        const double span = spans + std::fabs(q1.x - q2.x) + std::fabs(q1.y - q2.y);
        if (!(span < 1e6)) return false;
        const double margin = 1e-3 * span * (1 + span);
        return qx0 > x1 + margin || qx1 < x0 - margin || qy0 > y1 + margin || qy1 < y0 - margin;
    }
};

} // namespace meshgen
