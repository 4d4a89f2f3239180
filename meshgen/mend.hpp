// Mending of a generated mesh that falls short of the quality of
// quality.hpp: diagonal exchange and node moves over the whole mesh, across
// the sides of the background elements, on the poor elements only.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Does nothing to a mesh that meets_quality. Otherwise, in rounds until
// nothing changes (at most max_rounds): every element below fair_angle or
// least_ratio has each side flipped when that raises the smallest angle of
// the two triangles beside it, then each of its free nodes moved to raise the
// smallest angle of the triangles around it. A side between two materials,
// on the boundary or of an element copied unchanged is not flipped; a node
// on the boundary or between materials, held (hold_nodes) or a corner of a
// copied element (of the background bg) is not moved. Changes nod and cord
// of the generated mesh in place; rebuilds sort when it changed them.
// Returns the elements flipped plus the nodes moved.
int mend(Generated& g, const model::Model& bg);

constexpr int max_rounds = 8;

} // namespace meshgen
