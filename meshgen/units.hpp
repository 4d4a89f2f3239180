// The units the mesh is generated in. The classifier of the advancing front,
// the merge of shared nodes and the transfer of restraints and loads test
// distances against fixed thresholds, so a model described in small units
// (a plate of 0.1 m) would be meshed unlike the same plate in centimetres. A
// model whose extent is below model::fine_extent is therefore meshed in the
// units that bring its extent to [5, 50) by a power of ten, and written back
// in its own units: the plate in metres gives the mesh of the plate in
// centimetres. Every other model is meshed in its own units.
#pragma once

#include "tables.hpp"

namespace meshgen {

// The larger side of the box of the background nodes.
double background_extent(const model::Model& bg);

// Sets run.unit from the background's extent (model::extent_unit, the power
// of ten by which the writer keeps the digits of a small model) and
// multiplies the background coordinates (x, y and z), the wanted sizes and
// the geometry of the boundary file (its tolerance too) by it.
void to_mesh_units(Run& run, model::Model& bg);

// Divides the coordinates (x, y and z) of the model written by unit: the
// model's units.
void to_model_units(model::Model& m, double unit);

} // namespace meshgen
