// Geometry of the boundary file: points on its circles and segments, the
// curved side walk's positions, and the test that a new node of the front
// stays inside an element whose sides may be arcs.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Distance within which a point counts as on a circle or a segment of the
// boundary file, for a background mesh of the given extent: 2e-5 in the units
// it is meshed in (model::extent_unit), above the rounding of a coordinate written with
// 5 decimals (5e-6 in x and in y); a small model's coordinates are written
// with all the digits their fields hold.
double on_tolerance(double extent);

// p lies on the circle to tol.
bool on_circle(const Arc& c, Point p, double tol);

// Distance from p to the segment a b.
double to_segment(Point p, Point a, Point b);

// Signed angle from a to b about the centre, in (-pi, pi]: the shorter arc.
double arc_angle(const Arc& c, Point a, Point b);

// A side a b with both ends on the circle is curved when its shorter arc
// spans less than a half circle (ends on the circle to tol).
bool curves(const Arc& c, Point a, Point b, double tol);

// The point of the circle at arc length t from a toward b along the shorter
// arc (t from 0 to |arc_angle| r).
Point arc_point(const Arc& c, Point a, Point b, double t);

// Local point p (in the front's frame) lies in the element being meshed: in
// its triangle (area coordinates above -1e-9), or, beyond a curved side that
// bulges out of the triangle, between the chord and the arc.
bool inside_element(const Front& w, Point p);

} // namespace meshgen
