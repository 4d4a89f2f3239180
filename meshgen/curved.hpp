// Geometry of the boundary file: points on its circles and segments, the
// curved side walk's positions, and the test that a new node of the front
// stays inside an element whose sides may be arcs.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Distance within which a point counts as on a circle or a segment of the
// boundary file: above the rounding of a coordinate written with 5 decimals
// (5e-6 in x and in y).
constexpr double on_tol = 2e-5;

// p lies on the circle to on_tol.
bool on_circle(const Arc& c, Point p);

// Distance from p to the segment a b.
double to_segment(Point p, Point a, Point b);

// Signed angle from a to b about the centre, in (-pi, pi]: the shorter arc.
double arc_angle(const Arc& c, Point a, Point b);

// A side a b with both ends on the circle is curved when its shorter arc
// spans less than a half circle.
bool curves(const Arc& c, Point a, Point b);

// The point of the circle at arc length t from a toward b along the shorter
// arc (t from 0 to |arc_angle| r).
Point arc_point(const Arc& c, Point a, Point b, double t);

// Local point p (in the front's frame) lies in the element being meshed: in
// its triangle (area coordinates above -1e-9), or, beyond a curved side that
// bulges out of the triangle, between the chord and the arc.
bool inside_element(const Mesh& m, Point p);

} // namespace meshgen
