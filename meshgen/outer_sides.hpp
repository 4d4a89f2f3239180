// The boundary sides of a large mesh, found through the sides grouped by
// their lower node: the marks of boundary_sides (geometry.hpp) without its
// ordered map of every side.
#pragma once

#include <vector>

namespace meshgen {

// For side j (corner j to corner j+1) of each of the ne elements of `nod`
// (4 a element: corners and material), at 3e+j: 1 when no other side of
// any element joins its two corners (a boundary side), as boundary_sides
// gives it for every corner numbering.
std::vector<char> outer_sides(const std::vector<int>& nod, int ne);

} // namespace meshgen
