// Constitutive matrix of plane stress.
#include "material.hpp"

#include <cmath>

namespace element {

void form_D(double nu, double e, double d[9]) {
    double b = e / (1.0 - std::pow(nu, 2.0));
    d[0] = b;
    d[1] = nu * b;
    d[2] = 0.0;
    d[3] = nu * b;
    d[4] = b;
    d[5] = 0.0;
    d[6] = 0.0;
    d[7] = 0.0;
    d[8] = b * (1.0 - nu) * 0.5;
}

} // namespace element
