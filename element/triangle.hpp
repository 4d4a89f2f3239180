// The constant-strain triangle: its stress matrix and its stiffness.
#pragma once

#include "model/model.hpp"

namespace element {

// From corners (x[a], y[a]), a = 0..2, and the material: the stress matrix
// S = D B (3 x 6, row by row) into s and the stiffness t A B^T D B (6 x 6,
// row by row) into k, both over the displacements x, y of corner 0, 1, 2.
// A is the signed area, positive for counterclockwise corners: clockwise
// corners negate k and keep S; a degenerate triangle divides by zero.
void cst_matrices(const double x[3], const double y[3], const model::Material& mt, double s[18],
                  double k[36]);

// The same for element e (from 0) of m: its corners and its material.
void cst_matrices(const model::Model& m, int e, double s[18], double k[36]);

} // namespace element
