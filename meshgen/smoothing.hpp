// Smoothing: moves every interior node of the generated mesh to the
// centroid of its neighbours, one pass over the nodes.
#pragma once

#include "tables.hpp"

#include <vector>

namespace meshgen {

// One pass over the nodes 1..nn of the generated mesh in ascending order
// with its node-element table sort; nodes moved earlier in the pass count with their new positions.
// A move that would give one of the node's triangles a signed area of 0 or less is not made, and a
// node marked in held (hold_nodes) stays. z is not changed.
void smooth1(Generated& g);

// Interior test of node n: its corner angles sum to 360 degrees within 3.
bool check_bound(const Generated& g, int n);

// Neighbours of node n: the corners of its elements in table and corner
// order, without n and without repeats (first occurrences kept).
std::vector<int> msm(const Generated& g, int n);

} // namespace meshgen
