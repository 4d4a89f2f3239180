// Shape measures of a triangle and the quality test of a generated mesh.
#include "quality.hpp"

#include "geometry.hpp"

#include <algorithm>
#include <cmath>

namespace meshgen {

Shape shape(Point a, Point b, Point c) {
    const double la = seglen(b, c), lb = seglen(c, a), lc = seglen(a, b);
    const double twice_area = area2(a, b, c);
    if (!(twice_area > 0) || !(la > 0 && lb > 0 && lc > 0)) return {};
    // the smallest angle lies opposite the shortest side: sin = 2 area / (product of the others)
    const double shortest = std::min({la, lb, lc});
    const double others = la * lb * lc / shortest;
    const double angle = std::asin(std::min(1.0, twice_area / others)) * 180 / M_PI;
    // r = area / s, R = la lb lc / (4 area): 2r/R = 8 area^2 / (s la lb lc)
    const double s = (la + lb + lc) / 2;
    const double ratio = 2 * twice_area * twice_area / (s * la * lb * lc);
    return {angle, ratio};
}

Shape element_shape(const Mesh& m, int e) {
    const int* c = &m.nod[4 * e];
    return shape(nodecord(m, c[0]), nodecord(m, c[1]), nodecord(m, c[2]));
}

std::vector<char> copied_elements(const Mesh& m) {
    std::vector<char> copied(static_cast<std::size_t>(m.ne), 0);
    int k = 0; // next copied element of the generated mesh
    for (int b = 0; b < m.ne_bg && k < m.ne; ++b) {
        if (m.vec.empty() || m.vec[b] != 1) continue;
        bool same = true;
        for (int j = 0; j < 3 && same; ++j) {
            const int nb = m.nod_bg[4 * b + j], ng = m.nod[4 * k + j];
            same = m.cord_bg[2 * (nb - 1)] == m.cord[3 * (ng - 1)] &&
                   m.cord_bg[2 * (nb - 1) + 1] == m.cord[3 * (ng - 1) + 1];
        }
        copied[k++] = same;
    }
    return copied;
}

bool meets_quality(const Mesh& m, const std::vector<char>& copied) {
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
