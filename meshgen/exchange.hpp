// Diagonal exchange: one pass that flips the longest side of an element when
// that raises the smallest angle of the two triangles beside it.
#pragma once

#include "tables.hpp"

namespace meshgen {

// One pass over the elements of the generated mesh m in ascending order;
// changes only corner numbers in nod.
void interdiag(model::Model& m);

// Smallest corner angle (radians) of the triangles (p0, p1, p2) and (q0, q1, q2),
// from a start of 1e10.
double minang(const Point p[3], const Point q[3]);

// The three corner angles (radians) of triangle t, each arccos of the unit
// side vectors' dot product at its corner.
void calcang(const Point t[3], double ang[3]);

} // namespace meshgen
