// Constitutive matrix of plane stress.
#pragma once

namespace element {

// Fills d (3 x 3, row by row) for Poisson's ratio nu and Young's modulus e:
// b = e / (1 - nu^2) on the normal terms, nu*b coupling, b(1 - nu)/2 shear.
void form_D(double nu, double e, double d[9]);

} // namespace element
