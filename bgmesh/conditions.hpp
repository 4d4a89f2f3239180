// Supports and loads: their checks against what meshgen does with them, and
// the nodal loads of the background mesh.
#pragma once

#include "geometry.hpp"

namespace bgmesh {

// Fails, naming the line, where meshgen would not keep a load as given: a
// point force on a loaded piece (meshgen computes the loads of a loaded
// piece anew on every mesh and drops the rest there), and a pressure on an
// arc whose circle another arc shares without the same pressure (meshgen
// loads every side on the circle).
void check_loads(const Geometry& g);

// The nodal loads of m: each boundary edge's traction or pressure resultant
// (times the thickness) half to each of its ends, and the point forces.
void nodal_loads(const Geometry& g, Background& m);

// The wanted size at each node of m.
void node_sizes(const Geometry& g, Background& m);

// Whether arcs p and q lie on one circle, to meshgen's tolerance.
bool same_circle(const Piece& p, const Piece& q);

} // namespace bgmesh
