// Shape measures of a triangle and the quality test of a generated mesh.
#include "quality.hpp"

#include "geometry.hpp"

#include <algorithm>
#include <cmath>

namespace meshgen {

namespace {

// The sides and twice the area of a triangle, and whether it has a shape
// (counterclockwise, no side of zero length).
struct Sides {
    double la, lb, lc, twice_area;
    bool proper() const { return twice_area > 0 && la > 0 && lb > 0 && lc > 0; }
    // the smallest angle lies opposite the shortest side: sin = 2 area / (product of the others)
    double sine() const {
        const double others = la * lb * lc / std::min({la, lb, lc});
        return std::min(1.0, twice_area / others);
    }
};

Sides sides(Point a, Point b, Point c) {
    return {seglen(b, c), seglen(c, a), seglen(a, b), area2(a, b, c)};
}

} // namespace

Shape shape(Point a, Point b, Point c) {
    const Sides t = sides(a, b, c);
    if (!t.proper()) return {};
    const double angle = std::asin(t.sine()) * 180 / M_PI;
    // r = area / s, R = la lb lc / (4 area): 2r/R = 8 area^2 / (s la lb lc)
    const double s = (t.la + t.lb + t.lc) / 2;
    const double ratio = 2 * t.twice_area * t.twice_area / (s * t.la * t.lb * t.lc);
    return {angle, ratio};
}

double smallest_sine(Point a, Point b, Point c) {
    const Sides t = sides(a, b, c);
    return t.proper() ? t.sine() : 0;
}

Shape element_shape(const model::Model& m, int e) {
    const auto c = model::corners(m, e);
    return shape(nodecord(m, c[0]), nodecord(m, c[1]), nodecord(m, c[2]));
}

std::vector<char> copied_elements(const Generated& g, const model::Model& bg) {
    const model::Model& m = g.mesh;
    std::vector<char> copied(static_cast<std::size_t>(m.ne), 0);
    int k = 0; // next copied element of the generated mesh
    for (int b = 0; b < bg.ne && k < m.ne; ++b) {
        if (g.vec.empty() || g.vec[b] != 1) continue;
        bool same = true;
        for (int j = 0; j < 3 && same; ++j) {
            const int nb = model::corners(bg, b)[j], ng = model::corners(m, k)[j];
            same = bg.cord[2 * (nb - 1)] == m.cord[2 * (ng - 1)] &&
                   bg.cord[2 * (nb - 1) + 1] == m.cord[2 * (ng - 1) + 1];
        }
        copied[k++] = same;
    }
    return copied;
}

bool meets_quality(const model::Model& m, const std::vector<char>& copied) {
    int generated = 0, below_fair = 0;
    for (int e = 0; e < m.ne; ++e) {
        if (copied[e]) continue;
        const Shape s = element_shape(m, e);
        if (!(s.angle >= least_angle && s.ratio >= least_ratio)) return false;
        ++generated;
        below_fair += s.angle < fair_angle;
    }
    return below_fair <= std::max(fair_share * generated, static_cast<double>(fair_few));
}

} // namespace meshgen
