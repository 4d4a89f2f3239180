// The size field of the geometry file's size and grow records.
#include "sizes.hpp"

#include "outline.hpp"

#include <algorithm>
#include <cmath>

namespace bgmesh {

double size_at(const Geometry& g, Point p) {
    double h = g.size;
    for (const LocalSize& s : g.sizes) {
        double d;
        if (s.point >= 0) {
            Point q = g.points[s.point].p;
            d = std::hypot(p.x - q.x, p.y - q.y);
        } else {
            double at;
            d = piece_distance(g.pieces[s.piece], p, at);
        }
        h = std::min(h, s.h + g.grow * d);
    }
    return h;
}

} // namespace bgmesh
