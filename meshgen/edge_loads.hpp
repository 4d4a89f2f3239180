// Distributed loads of the boundary file on the generated mesh.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Replaces the loads at the nodes of every loaded boundary part of the
// generated mesh m (nod, cord; ncload as the transfer left it) by the
// consistent nodal forces of its traction or pressure of bnd: on each
// generated boundary edge of the part, traction x edge length (in the
// model's units: divided by unit) x the thickness of the edge's element,
// half to each end. Loads at other nodes are kept; the list stays in
// ascending node order.
void edge_loads(model::Model& m, const BoundaryFile& bnd, double unit);

} // namespace meshgen
