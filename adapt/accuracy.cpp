// New element sizes for a requested accuracy (--accuracy): each element's
// size from its own error, so that the next mesh spreads its error evenly at
// the accuracy asked.
//
// The rule. Linear triangles converge as ||e|| ~ h^p with p = 1 in the
// energy norm, so an element's error energy goes as h^2 times its area. The
// permitted error energy of the mesh, accuracy^2 ||u||g^2, shared equally
// among the ne elements gives each em^2 = accuracy^2 ||u||g^2 / ne. An
// element whose ||e||i is above em is given h_new = hi (em / ||e||i)^(1/p),
// the size at which its own error would be em, and at most half its size:
// meshgen copies a background element unchanged unless a corner's size is
// at most half of a side, so a smaller step would leave it as it is and the
// cycles would stall just above the accuracy. An element at or below em
// keeps its size: meshgen cannot make an element larger than its background
// element. hmin bounds the new sizes from below only, and an element already
// smaller than hmin keeps its size.
#include "adapt.hpp"

#include "common/alloc.hpp"

#include <algorithm>
#include <cmath>

namespace adapt {

constexpr double rate = 1;     // p, the energy-norm convergence rate of linear triangles
constexpr double remesh = 0.5; // the largest new size of an element refined, of its size

// Reads hi, err_norm, em and hmin; writes he (the size the rule predicts),
// he_min (the smallest) and imin, he_max, refined, and replaces hi by the new
// sizes, in element order; sized counts them. A new size too small for the
// size file to hold fails naming its element.
void accuracy_sizes(Adapt& a) {
    const double smallest_size = size_digits(a);
    common::alloc_array(a.he, a.m.ne, "he");
    for (int i = 0; i < a.m.ne; ++i) {
        const double r = a.err_norm[i] > 0 ? std::sqrt(a.err_norm[i]) : 0.0; // ||e||i
        const double h =
            r > a.em ? std::min(a.hi[i] * std::pow(a.em / r, 1 / rate), remesh * a.hi[i]) : a.hi[i];
        a.he[i] = std::isfinite(h) && h > 0 ? h : a.hi[i];
    }
    min_he(a.he, a.he_min, a.imin);
    int imax = 0;
    max_he(a.he, a.he_max, imax);
    a.refined = 0;
    a.sized = 0;
    for (int i = 0; i < a.m.ne; ++i) {
        const double h = std::min(a.hi[i], std::max(a.he[i], a.hmin));
        if (h < smallest_size)
            common::fail("element %d: the new size %g is below %g, the smallest that %s can hold",
                         i + 1, h, smallest_size, file_name(a, ".me").c_str());
        if (h < a.hi[i]) ++a.refined;
        a.hi[i] = h;
        a.sized = i + 1;
    }
}

} // namespace adapt
