// The wanted element size at every place of the structure.
#pragma once

#include "geometry.hpp"

namespace bgmesh {

// The size at p: the smallest of the default size and, for every local
// size, its h plus the growth times the distance of p from its point or piece.
double size_at(const Geometry& g, Point p);

// The sides of the background triangles may be this many times the size
// at their centre: meshgen then grades inside every one of them (it copies
// an element whose sides are all shorter than twice their ends' sizes).
constexpr double coarseness = 3;

} // namespace bgmesh
