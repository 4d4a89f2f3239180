// The boundary file <project>.bnd: circles that curve boundary sides and
// distributed loads on segments and arcs, applied anew to every mesh.
//
//   arc         xc yc r                 boundary sides with both ends on the circle are curved
//   traction    x1 y1 x2 y2 tx ty       uniform traction (force per unit area) on a segment
//   pressure    x1 y1 x2 y2 p           normal pressure on a segment, > 0 into the material
//   arcpressure xc yc r p               normal pressure on the boundary on a circle
//
// One record a line, free format; blank lines and text after '#' ignored.
#pragma once

#include "tables.hpp"

#include <cstdio>
#include <string>

namespace meshgen {

// Reads the records of a boundary file from `in`, named `name` in messages;
// fails with "<name>, line <k>: ..." on a line that is not a known record, a
// value that is not a finite number, a radius <= 0 or a segment of zero length.
BoundaryFile parse_boundary(std::FILE* in, const std::string& name);

// Matches the records of bnd to the boundary sides of the background mesh
// bg (a side of exactly one element) and fills side_arc, with the tolerance
// tol from the extent of its nodes; fails when a record lies on no boundary
// side of `model_name` or a side lies on two different circles.
void match_boundary(BoundaryFile& bnd, const model::Model& bg, const std::string& name,
                    const std::string& model_name);

// Reads <project>.bnd into bnd when it exists, and matches it to bg.
void read_boundary(BoundaryFile& bnd, const model::Model& bg, const std::string& project);

// Writes the boundary file unchanged as <project>o.bnd when there is one.
void write_boundary(const BoundaryFile& bnd, const std::string& project);

} // namespace meshgen
