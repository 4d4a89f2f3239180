// Boundary-condition transfer. A boundary side between two restrained
// background nodes is restrained along its whole length in the directions
// both of its ends restrain.
#include "transfer.hpp"

#include "geometry.hpp"

#include "common/alloc.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace meshgen {

namespace {

constexpr double coincide = 1e-6; // positions closer than this in x and in y are one

Point bg_point(const model::Model& bg, int n) {
    return nodecord(bg, n);
}

// The test is a box, not a distance: points 1e-6 apart in both x and y are still one place, though
// about 1.4e-6 apart.
bool same_place(Point p, Point q) {
    return std::fabs(p.x - q.x) <= coincide && std::fabs(p.y - q.y) <= coincide;
}

// Distance from p to the segment a b.
double to_segment(Point p, Point a, Point b) {
    double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    // A segment of zero length takes t = 0, so the division is skipped and the distance is that to
    // a.
    double t = l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
    // Beyond an end the nearest point is that end: for a = (0,0), b = (10,0), p = (12,0), t = 1.2
    // becomes 1 and the distance is 2.
    t = std::clamp(t, 0.0, 1.0);
    return seglen(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

// A boundary side of the background whose two ends are restrained, with the
// flags it passes on.
struct RestrainedSide {
    Point a, b;
    model::Restraint flags;
};

// First restraint record of each background node (index into bg.nco, -1).
std::vector<int> first_record(const model::Model& bg) {
    std::vector<int> first(static_cast<std::size_t>(bg.nn) + 1, -1);
    for (int k = 0; k < static_cast<int>(bg.nco.size()); ++k) {
        int n = bg.nco[k].node;
        if (n >= 1 && n <= bg.nn && first[n] < 0) first[n] = k;
    }
    return first;
}

std::vector<RestrainedSide> restrained_sides(const model::Model& bg,
                                             const std::vector<int>& first) {
    const std::vector<char> boundary = boundary_sides(bg.nod, bg.ne);
    std::vector<RestrainedSide> sides;
    for (int e = 0; e < bg.ne; ++e)
        for (int j = 0; j < 3; ++j) {
            const auto c = model::corners(bg, e);
            int a = c[j], b = c[(j + 1) % 3];
            if (!boundary[3 * e + j] || first[a] < 0 || first[b] < 0) continue;
            const model::Restraint& ra = bg.nco[first[a]];
            const model::Restraint& rb = bg.nco[first[b]];
            model::Restraint r{0, ra.fx > 0 && rb.fx > 0, ra.fy > 0 && rb.fy > 0,
                               ra.f3 > 0 && rb.f3 > 0};
            if (r.fx == 0 && r.fy == 0) continue;
            sides.push_back({bg_point(bg, a), bg_point(bg, b), r});
        }
    return sides;
}

} // namespace

void nb_iln(model::Model& m, const model::Model& bg, int count) {
    std::vector<int> first = first_record(bg);
    std::vector<RestrainedSide> sides = restrained_sides(bg, first);
    m.nco.clear();
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        bool done = false;
        for (const model::Restraint& r : bg.nco)
            if (r.node >= 1 && r.node <= bg.nn && same_place(p, bg_point(bg, r.node))) {
                m.nco.push_back({n, r.fx, r.fy, r.f3});
                done = true;
                break;
            }
        if (done) continue;
        for (const RestrainedSide& s : sides)
            if (to_segment(p, s.a, s.b) <= coincide) {
                m.nco.push_back({n, s.flags.fx, s.flags.fy, s.flags.f3});
                break;
            }
    }
    m.nb = static_cast<int>(m.nco.size());

    // the loads of the background records, each to the first generated node at its node
    std::vector<model::Load> loads;
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        for (int k = 0; k < count; ++k) {
            const model::Load& l = bg.ncload[k];
            int bn = l.node;
            if (bn > m.nn) break;
            if (bn < 1 || bn > bg.nn) continue; // names no background node
            if (same_place(p, bg_point(bg, bn))) {
                loads.push_back({n, l.fx, l.fy, l.f3});
                break;
            }
        }
    }
    m.ncload.swap(loads);
}

void hold_nodes(Generated& g, const model::Model& bg, int count) {
    const model::Model& m = g.mesh;
    std::vector<Point> places;
    for (const model::Restraint& r : bg.nco)
        if (r.node >= 1 && r.node <= bg.nn) places.push_back(bg_point(bg, r.node));
    for (int k = 0; k < count && k < static_cast<int>(bg.ncload.size()); ++k) {
        int bn = bg.ncload[k].node;
        if (bn > m.nn) break;
        if (bn >= 1 && bn <= bg.nn) places.push_back(bg_point(bg, bn));
    }
    common::alloc_array(g.held, m.nn, "held");
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        for (Point q : places)
            if (same_place(p, q)) {
                g.held[n - 1] = 1;
                break;
            }
    }
}

void end_load(model::Model& m, bool refined) {
    if (!refined) return;
    m.ncload.push_back({model::closing_load_node(m.nn), 0, 0, 0});
}

} // namespace meshgen
