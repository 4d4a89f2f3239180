// New element sizes from the element errors: each element's predicted size,
// the bounds of the predicted sizes, and their scaling to the smallest size
// hmin.
#include "adapt.hpp"

#include "common/alloc.hpp"
#include "model/write.hpp"

#include <cmath>

namespace adapt {

// Smallest positive value and its element number (from 1); ties keep the
// first. Values that are not positive mark unbounded sizes and are passed
// over; the number stays 0 when no value is below the start value.
void min_he(std::span<const double> values, double& min, int& index) {
    min = min_start;
    index = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] > 0 && min > values[i]) {
            min = values[i];
            index = static_cast<int>(i) + 1;
        }
}

// Largest value and its element number (from 1); ties keep the first; the
// number stays 0 when no value is above the start value.
void max_he(std::span<const double> values, double& max, int& index) {
    max = max_start;
    index = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (max < values[i]) {
            max = values[i];
            index = static_cast<int>(i) + 1;
        }
}

// Reads hi, err_norm and exi; writes he = hi / exi, the size at which the
// element's error would be the permissible one, where that is finite; an
// element without error, or whose quotient is not finite, keeps 0.
void predict_sizes(Adapt& a) {
    common::alloc_array(a.he, a.m.ne, "he");
    for (int i = 0; i < a.m.ne; ++i)
        if (a.err_norm[i] > 0) {
            const double h = a.hi[i] / a.exi[i];
            if (std::isfinite(h)) a.he[i] = h;
        }
}

// Predicted sizes that no error bounds (0) take the largest bounded one;
// when no element has any error, the current sizes are kept, so that the
// scaling makes the smallest of them hmin. Writes he_min, the smallest
// bounded size, imin its element, and he_max.
void bound_sizes(Adapt& a) {
    int imax = 0;
    min_he(a.he, a.he_min, a.imin);
    if (a.imin == 0) {
        a.he = a.hi;
        min_he(a.he, a.he_min, a.imin);
    }
    max_he(a.he, a.he_max, imax);
    for (double& h : a.he)
        if (!(h > 0)) h = a.he_max;
}

// Writes size_decimals and returns the smallest size that <project>.me can
// hold: the sizes keep the digits relative to the model's extent that the
// coordinates of the model file keep, six decimals, and k more in a model
// whose extent 10^k brings to [5, 50); a size below half the last decimal
// would read back as 0.
double size_digits(Adapt& a) {
    const double extent = model::extent(a.m);
    a.size_decimals = 1 + model::coordinate_decimals(extent);
    return 5e-7 / model::extent_unit(extent);
}

// Writes mag = hmin / he_min, then replaces hi by the new sizes mag he, in
// element order; sized counts them. A new size that is not finite and
// above 0, or too small for the size file to hold, fails naming its element.
void scale_sizes(Adapt& a) {
    const double smallest_size = size_digits(a);
    a.mag = a.hmin / a.he_min;
    a.sized = 0;
    for (int i = 0; i < a.m.ne; ++i) {
        const double h = a.mag * a.he[i];
        if (!(std::isfinite(h) && h > 0))
            common::fail("element %d: the new size %g (hmin %g times %g) is not a finite size > 0",
                         i + 1, h, a.hmin, a.he[i] / a.he_min);
        if (h < smallest_size)
            common::fail("element %d: the new size %g is below %g, the smallest that %s can hold",
                         i + 1, h, smallest_size, file_name(a, ".me").c_str());
        a.hi[i] = h;
        a.sized = i + 1;
    }
}

} // namespace adapt
