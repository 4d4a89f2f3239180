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

Point bg_point(const Mesh& m, int n) {
    return {m.cord_bg[2 * (n - 1)], m.cord_bg[2 * (n - 1) + 1]};
}

bool same_place(Point p, Point q) {
    return std::fabs(p.x - q.x) <= coincide && std::fabs(p.y - q.y) <= coincide;
}

// Distance from p to the segment a b.
double to_segment(Point p, Point a, Point b) {
    double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    double t = l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return seglen(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

// A boundary side of the background whose two ends are restrained, with the
// flags it passes on.
struct RestrainedSide {
    Point a, b;
    model::Restraint flags;
};

// First restraint record of each background node (index into nco_bg, -1).
std::vector<int> first_record(const Mesh& m) {
    std::vector<int> first(static_cast<std::size_t>(m.nn_bg) + 1, -1);
    for (int k = 0; k < static_cast<int>(m.nco_bg.size()); ++k) {
        int n = m.nco_bg[k].node;
        if (n >= 1 && n <= m.nn_bg && first[n] < 0) first[n] = k;
    }
    return first;
}

std::vector<RestrainedSide> restrained_sides(const Mesh& m, const std::vector<int>& first) {
    const std::vector<char> boundary = boundary_sides(m.nod_bg, m.ne_bg);
    std::vector<RestrainedSide> sides;
    for (int e = 0; e < m.ne_bg; ++e)
        for (int j = 0; j < 3; ++j) {
            int a = m.nod_bg[4 * e + j], b = m.nod_bg[4 * e + (j + 1) % 3];
            if (!boundary[3 * e + j] || first[a] < 0 || first[b] < 0) continue;
            const model::Restraint& ra = m.nco_bg[first[a]];
            const model::Restraint& rb = m.nco_bg[first[b]];
            model::Restraint r{0, ra.fx > 0 && rb.fx > 0, ra.fy > 0 && rb.fy > 0,
                               ra.f3 > 0 && rb.f3 > 0};
            if (r.fx == 0 && r.fy == 0) continue;
            sides.push_back({bg_point(m, a), bg_point(m, b), r});
        }
    return sides;
}

} // namespace

void nb_iln(Mesh& m, int count) {
    std::vector<int> first = first_record(m);
    std::vector<RestrainedSide> sides = restrained_sides(m, first);
    m.nco.clear();
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        bool done = false;
        for (const model::Restraint& r : m.nco_bg)
            if (r.node >= 1 && r.node <= m.nn_bg && same_place(p, bg_point(m, r.node))) {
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

    std::vector<int> nc;
    std::vector<std::array<double, 3>> aload;
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        for (int k = 0; k < count; ++k) {
            int bn = m.nc_bg[k];
            if (bn > m.nn) break;
            if (bn < 1 || bn > m.nn_bg) continue; // names no background node
            if (same_place(p, bg_point(m, bn))) {
                nc.push_back(n);
                aload.push_back(m.aload[k]);
                break;
            }
        }
    }
    m.nc.swap(nc);
    m.aload.swap(aload);
}

void hold_nodes(Mesh& m, int count) {
    std::vector<Point> places;
    for (const model::Restraint& r : m.nco_bg)
        if (r.node >= 1 && r.node <= m.nn_bg) places.push_back(bg_point(m, r.node));
    for (int k = 0; k < count && k < static_cast<int>(m.nc_bg.size()); ++k) {
        int bn = m.nc_bg[k];
        if (bn > m.nn) break;
        if (bn >= 1 && bn <= m.nn_bg) places.push_back(bg_point(m, bn));
    }
    common::alloc_array(m.held, m.nn, "held");
    for (int n = 1; n <= m.nn; ++n) {
        Point p = nodecord(m, n);
        for (Point q : places)
            if (same_place(p, q)) {
                m.held[n - 1] = 1;
                break;
            }
    }
}

void end_load(Mesh& m, bool refined) {
    if (!refined) return;
    m.nc.push_back(load_end);
    m.aload.push_back({0, 0, 0});
}

} // namespace meshgen
