// The background triangulation: a constrained Delaunay triangulation of the
// boundary chords and the named points inside, refined to a shape bound and
// to the sizes.
#pragma once

#include "boundary.hpp"
#include "geometry.hpp"

namespace bgmesh {

// The shape bound of the refinement: the smallest angle of every triangle
// not forced smaller by the boundary, in degrees.
constexpr double shape_angle = 20.7;

// Triangulates the boundary `b` of `g` with the named points inside, refined
// until every triangle meets the shape bound and its longest side is at most
// `coarseness` times the size at its centre. Fills the nodes, the
// counterclockwise elements, the boundary edges with their pieces; nodes
// that the refinement put on an arc's chord are moved onto its circle.
// The triangulation grows as the sizes need; fails with "... out of core
// for the background triangulation" when the memory cannot hold it.
Background triangulate(const Geometry& g, const Boundary& b);

// The smallest angle of the elements of m, in degrees.
double smallest_angle(const Background& m);

} // namespace bgmesh
