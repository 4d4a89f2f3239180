// The boundary as the triangulation takes it: every chain a closed list of
// points, with the piece of the chord to the next point.
#pragma once

#include "geometry.hpp"

#include <vector>

namespace bgmesh {

struct BoundaryPoint {
    Point p;
    int piece = 0;  // the piece of the chord from this point to the next
    int before = 0; // the piece of the chord from the point before to this one
    int point = -1; // the named point here, -1 for none
};
using Boundary = std::vector<std::vector<BoundaryPoint>>;

// The restraint flags of a boundary point: of the pieces it lies on and of
// the named point there.
int boundary_fix(const Geometry& g, const BoundaryPoint& b);

// The chains split at their pieces' ends and named points, each arc into
// chords of at most `step` radians. A stretch between two of those corners
// has two chords where one would join two corners restrained beyond its
// piece's own support (meshgen restrains a side in the directions both its
// ends restrain), and where a straight one would join two points of an arc's
// circle (meshgen would curve it).
Boundary split_boundary(const Geometry& g, double step);

} // namespace bgmesh
