// Distances, area coordinates, the segment classifier with its collinear
// containment test, the side test and the inner test point of a segment.
#include "geometry.hpp"

#include <cmath>

namespace meshgen {

double seglen(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void sidelen(const double x[3], const double y[3], double len[3]) {
    for (int j = 0; j < 3; ++j) {
        int k = (j + 1) % 3;
        len[j] = seglen(x[j], y[j], x[k], y[k]);
    }
}

void maxlen(const double* v, int n, double& vmax, int& index) {
    for (int j = 0; j < n; ++j)
        if (v[j] > vmax) {
            vmax = v[j];
            index = j;
        }
}

void lenod(int k, int corners[3]) {
    int c[3] = {corners[0], corners[1], corners[2]};
    for (int j = 0; j < 3; ++j) corners[j] = c[(k + j) % 3];
}

double dot(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

void areacord(Point t0, Point t1, Point t2, Point p, double l[3]) {
    const double x0 = t0.x, y0 = t0.y, x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y;
    // D: twice the signed area of the triangle
    double d = x1 * y2 - x2 * y1 + x2 * y0 - x0 * y2 + x0 * y1 - x1 * y0;
    l[0] = (x1 * y2 - x2 * y1 + (y1 - y2) * p.x + (x2 - x1) * p.y) / d;
    l[1] = (x2 * y0 - x0 * y2 + (y2 - y0) * p.x + (x0 - x2) * p.y) / d;
    l[2] = (x0 * y1 - x1 * y0 + (y0 - y1) * p.x + (x1 - x0) * p.y) / d;
}

int interseg(Point p1, Point p2, Point q1, Point q2, SegFlags& f, double tmax) {
    // P1 + t (P2 - P1) = Q1 + u (Q2 - Q1), solved by Cramer's rule with determinant d
    double d = (p2.x - p1.x) * (q1.y - q2.y) - (q1.x - q2.x) * (p2.y - p1.y);
    f.oc = std::fabs(d) <= 0.0009 ? 1 : -1;
    if (std::fabs(d) <= 1e-4) {
        f.ob = parallel(q1, q2, p1, p2);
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

int parallel(Point q1, Point q2, Point p1, Point p2) {
    double dp = seglen(p1, p2);
    double r1 = seglen(p1, q1) / dp;
    double r2 = seglen(p1, q2) / dp;
    double rq = seglen(q1, q2) / dp;
    double tol = 1e-4 * dp;
    // distance of Q1 and Q2 from the points as far from P1 along the ray P1 -> P2
    double e =
        std::fabs(p1.x + r1 * (p2.x - p1.x) - q1.x) + std::fabs(p1.y + r1 * (p2.y - p1.y) - q1.y) +
        std::fabs(p1.x + r2 * (p2.x - p1.x) - q2.x) + std::fabs(p1.y + r2 * (p2.y - p1.y) - q2.y);
    if (std::fabs(r1 - 1) <= tol) r1 = 1;
    if (std::fabs(r2 - 1) <= tol) r2 = 1;
    return (e < tol && rq < 0.999 && r1 <= 1 && r2 <= 1) ? 1 : -1;
}

int dirnode(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0 ? -1 : 1;
}

Point incord(Point p1, Point p2) {
    return {(p1.x + p2.x) / 2 - 0.001 * (p2.y - p1.y), (p1.y + p2.y) / 2 + 0.001 * (p2.x - p1.x)};
}

Point nodecord(const Mesh& m, int n) {
    return {m.cord[3 * (n - 1)], m.cord[3 * (n - 1) + 1]};
}

void elemcord(const Mesh& m, int e, int corners[3], double x[3], double y[3]) {
    for (int j = 0; j < 3; ++j) {
        corners[j] = m.nod[4 * e + j];
        Point p = nodecord(m, corners[j]);
        x[j] = p.x;
        y[j] = p.y;
    }
}

} // namespace meshgen
