// Geometry of the circles and segments of the boundary file.
#include "curved.hpp"

#include "geometry.hpp"
#include "model/write.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meshgen {

double on_tolerance(double extent) {
    return 2e-5 / model::extent_unit(extent);
}

bool on_circle(const Arc& c, Point p, double tol) {
    return std::fabs(std::hypot(p.x - c.c.x, p.y - c.c.y) - c.r) <= tol;
}

double to_segment(Point p, Point a, Point b) {
    double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    // Position of the foot of the perpendicular, 0 at a and 1 at b; a segment of zero length takes
    // t = 0, the distance to a. For p = (5, 0) and the segment (0, 0) to (4, 0), t is 1.25,
    // clamped to 1, and the distance is 1.
    double t = l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return seglen(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

double arc_angle(const Arc& c, Point a, Point b) {
    double ta = std::atan2(a.y - c.c.y, a.x - c.c.x);
    double tb = std::atan2(b.y - c.c.y, b.x - c.c.x);
    double d = tb - ta;
    // The difference of two atan2 values can pass half a turn. From 170 to -170 degrees it is
    // -340, and adding a full turn gives the short way, 20.
    if (d > std::numbers::pi) d -= 2 * std::numbers::pi;
    if (d <= -std::numbers::pi) d += 2 * std::numbers::pi;
    return d;
}

bool curves(const Arc& c, Point a, Point b, double tol) {
    if (!on_circle(c, a, tol) || !on_circle(c, b, tol) || seglen(a, b) <= tol) return false;
    // At half a circle neither arc is the shorter one and the sign of the angle hangs on rounding,
    // so spans within 1e-6 of pi are left straight.
    return std::fabs(arc_angle(c, a, b)) < std::numbers::pi - 1e-6;
}

Point arc_point(const Arc& c, Point a, Point b, double t) {
    double d = arc_angle(c, a, b);
    // Arc length over radius gives the angle, turned in the direction of the shorter arc.
    double theta = std::atan2(a.y - c.c.y, a.x - c.c.x) + (d < 0 ? -t : t) / c.r;
    return {c.c.x + c.r * std::cos(theta), c.c.y + c.r * std::sin(theta)};
}

bool inside_element(const Front& w, Point p) {
    double l[3];
    areacord(local(w, 1), local(w, 2), local(w, 3), p, l);
    if (l[0] >= -1e-9 && l[1] >= -1e-9 && l[2] >= -1e-9) return true;
    // side j runs from vertex j to vertex j+1; area coordinate j+2 vanishes on it
    for (int j = 0; j < 3; ++j) {
        int arc = w.ab.arc[j];
        // Only a curved side that p lies beyond can still take it in.
        if (arc < 0 || l[(j + 2) % 3] >= -1e-9) continue;
        const Arc& c = w.ab.circle[j];
        // The circles and vertices in w.ab are not in the front's scaled frame, so p is mapped
        // back before it is compared with them.
        Point q = w.scaled ? Point{w.frame0.x + w.frame_s * p.x, w.frame0.y + w.frame_s * p.y} : p;
        Point a = w.ab.v[j], b = w.ab.v[(j + 1) % 3];
        // the arc bulges out where its middle lies beyond the chord
        Point mid = arc_point(c, a, b, 0.5 * std::fabs(arc_angle(c, a, b)) * c.r);
        if (area2(a, b, mid) >= 0) continue;
        double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        double t = ((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y)) / l2;
        // The foot of q must fall between the chord's ends, and q may pass the circle by no more
        // than the tolerance.
        if (t >= 0 && t <= 1 && std::hypot(q.x - c.c.x, q.y - c.c.y) <= c.r + w.ab.tol) return true;
    }
    return false;
}

} // namespace meshgen
