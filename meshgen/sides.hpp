// Boundary node distribution: the local mesh of one background element and
// the graded nodes along its three sides, chained into the initial front.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Meshes every background element of bg not copied unchanged (vec), in
// ascending order, into the generated mesh g, with the sizes and boundary
// file of run: one front workspace serves them all, or, for a large mesh,
// one per worker thread (worker_count) with the same result.
void bound_send(Generated& g, const model::Model& bg, Run& run);

// Sets up the front f for background element e (index from 0): ab (with
// its curved sides and the merge tolerance of g), the vertices as local
// nodes 1, 2, 3 with sizes hhix, an empty front; then subdivides its sides
// and triangulates it into g (boundnode).
void aow(Front& f, Generated& g, const model::Model& bg, Run& run, int e);

// Subdivides sides 1->2, 2->3, 3->1, sets bdn = bdn1 and triangulates (trian).
void boundnode(Front& f, Generated& g, Run& run);

// Subdivides the side from local vertex a to local vertex b: the walk from
// the end with the larger size (a on equal sizes), the end correction onto
// the far end, the drop of points on vertices, the reversal of a side walked
// from b, and the side's front segments a -> ... -> b appended to seg.
void fprop(Front& f, int a, int b);

// Gives the tables of the front at least their first sizes (first_nodes,
// first_triangles, first_front, first_side); they grow past them as an
// element needs, and the entries already there are kept.
void size_front(Front& f);

// Resets the local mesh for the element in ab.
void reset_local(Front& f);

} // namespace meshgen
