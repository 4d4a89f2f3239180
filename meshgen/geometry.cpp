// Distances, area coordinates, the segment classifier with its collinear
// containment test, the side test and the inner test point of a segment.
#include "geometry.hpp"

#include <cmath>
#include <map>
#include <utility>

namespace meshgen {

void sidelen(const double x[3], const double y[3], double len[3]) {
    for (int j = 0; j < 3; ++j) {
        int k = (j + 1) % 3;
        len[j] = seglen(x[j], y[j], x[k], y[k]);
    }
}

// vmax and index carry over from the caller: if nothing in v exceeds the incoming vmax, both stay
// as they were.
void maxlen(const double* v, int n, double& vmax, int& index) {
    for (int j = 0; j < n; ++j)
        if (v[j] > vmax) {
            vmax = v[j];
            index = j;
        }
}

void lenod(int k, int corners[3]) {
    // Copied first because the loop overwrites corners while still reading it; k = 1 turns (7, 8,
    // 9) into (8, 9, 7), so the orientation is kept.
    int c[3] = {corners[0], corners[1], corners[2]};
    for (int j = 0; j < 3; ++j) corners[j] = c[(k + j) % 3];
}

int parallel(Point q1, Point q2, Point p1, Point p2) {
    double dp = seglen(p1, p2);
    double r1 = seglen(p1, q1) / dp;
    double r2 = seglen(p1, q2) / dp;
    double rq = seglen(q1, q2) / dp;
    // Serves below both as a length, against e, and as a ratio, against r1 and r2.
    double tol = 1e-4 * dp;
    // distance of Q1 and Q2 from the points as far from P1 along the ray P1 -> P2
    double e =
        std::fabs(p1.x + r1 * (p2.x - p1.x) - q1.x) + std::fabs(p1.y + r1 * (p2.y - p1.y) - q1.y) +
        std::fabs(p1.x + r2 * (p2.x - p1.x) - q2.x) + std::fabs(p1.y + r2 * (p2.y - p1.y) - q2.y);
    // Lets an end that coincides with P2 pass r <= 1 despite rounding.
    if (std::fabs(r1 - 1) <= tol) r1 = 1;
    if (std::fabs(r2 - 1) <= tol) r2 = 1;
    return (e < tol && rq < 0.999 && r1 <= 1 && r2 <= 1) ? 1 : -1;
}

std::vector<char> boundary_sides(const std::vector<int>& nod, int ne) {
    auto side = [&](int e, int j) {
        const auto c = model::corners(nod, e);
        int a = c[j], b = c[(j + 1) % 3];
        // Ordered, so neighbours running along a shared side in opposite directions count under
        // one key.
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    std::map<std::pair<int, int>, int> uses;
    for (int e = 0; e < ne; ++e)
        for (int j = 0; j < 3; ++j) ++uses[side(e, j)];
    std::vector<char> boundary(3 * static_cast<std::size_t>(ne));
    // Needs the finished counts, hence a second pass: with (1,2,3) and (2,4,3), side 2-3 counts 2
    // and the others 1.
    for (int e = 0; e < ne; ++e)
        for (int j = 0; j < 3; ++j) boundary[3 * e + j] = uses[side(e, j)] == 1;
    return boundary;
}

void elemcord(const model::Model& m, int e, int corners[3], double x[3], double y[3]) {
    const auto c = model::corners(m, e);
    for (int j = 0; j < 3; ++j) {
        corners[j] = c[j];
        Point p = nodecord(m, corners[j]);
        x[j] = p.x;
        y[j] = p.y;
    }
}

} // namespace meshgen
