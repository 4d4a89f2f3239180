// Boundary node distribution: the local mesh of one background element and
// the graded nodes along its three sides, chained into the initial front.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Meshes every background element not copied unchanged, in ascending order.
void bound_send(Mesh& m);

// Sets up the local mesh of background element e (index from 0): ab, the
// vertices as local nodes 1, 2, 3 with sizes hhix, an empty front; then
// subdivides its sides and triangulates it (boundnode).
void aow(Mesh& m, int e);

// Subdivides sides 1->2, 2->3, 3->1, sets bdn = bdn1 and triangulates.
void boundnode(Mesh& m, int e);

// Subdivides the side from local vertex a to local vertex b: the walk from
// the end with the larger size (a on equal sizes), the end correction onto
// the far end, the drop of points on vertices, the reversal of a side walked
// from b, and the side's front segments a -> ... -> b appended to seg.
void fprop(Mesh& m, int a, int b);

// Resets the local mesh for the element in ab.
void reset_local(Mesh& m);

} // namespace meshgen
