// The triangle appender: moves a finished triangle into the generated mesh,
// merging its corners with generated nodes that are already there.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Merge tolerance for a background element whose smallest corner size is h:
// min(1e-4, 1e-3 h), so that fine meshes keep their distinct nodes.
double merge_tolerance(double h);

// Appends the triangle of cord_st (counterclockwise) with the material
// nod_st[3] as element ne+1 of the generated mesh. A corner within tol_st
// in x and in y of a generated node reuses the first such node (lowest
// number); otherwise it becomes node nn+1 (z 0). The generated mesh grows
// as it needs; fails with " out of core for cord" or "... nod" when the
// memory cannot hold it.
void stack(Generated& g);

// The corner of stack: the first generated node within tol_st of (x, y) in
// x and in y, else new node nn+1 there. A later call for the same point
// gives the same node (nodes are only added, with higher numbers). Without
// merging (a worker's record), always new node nn+1.
int append_node(Generated& g, double x, double y);

// The element of stack: corners (generated nodes) and material as element
// ne+1.
void append_element(Generated& g, const int corners[3], int mat);

// Room in the generated mesh for about `triangles` more triangles and half
// as many nodes (their cells too), so that its tables are not grown and
// copied as they fill; nothing is given when memory does not hold it.
void reserve_mesh(Generated& g, double triangles);

// Forgets the generated mesh's nodes and elements: nn = ne = 0 and empty
// cord, z, nod and node cells.
void clear_generated(Generated& g);

} // namespace meshgen
