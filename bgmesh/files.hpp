// The three files of the project that bgmesh writes: the model file (the
// background mesh with its restraints and loads), the sizes and the
// boundary file.
#pragma once

#include "geometry.hpp"

#include "model/model.hpp"

#include <string>

namespace bgmesh {

// The model of the background mesh m: one material, the restraints in node
// order, the load list in node order ending on the last node.
model::Model background_model(const Geometry& g, const Background& m);

// Fails when an element of the model turns clockwise or flat at the
// coordinates as the model file writes them (sizes too small for its
// decimals).
void check_written(const Geometry& g, const model::Model& mm);

// The boundary file's text: every circle of an arc, every traction and
// pressure with the exact geometry of its piece.
std::string boundary_text(const Geometry& g, const std::string& project);

// Writes <project>.dat, <project>.men and <project>.bnd; when one of them
// cannot be written, none of the three is left.
void write_project(const model::Model& mm, const Background& m, const std::string& bnd,
                   const std::string& project);

} // namespace bgmesh
