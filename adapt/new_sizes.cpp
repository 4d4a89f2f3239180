// New element sizes from the element errors: the relative error of the
// mesh, each element's error ratio, its predicted size, and the scaling to
// the smallest size hmin; writes <project>.err and <project>.me.
#include "adapt.hpp"

#include "alloc.hpp"

#include "model/format.hpp"
#include "model/lines.hpp"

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

// Asks for hmin and takes the first real number of the answer line; an
// answer without a size above 0 is refused.
void ask_hmin(Adapt& a) {
    std::printf("Enter your own hmin \n");
    std::fflush(stdout);
    char line[model::max_record + 1] = "";
    if (!std::fgets(line, sizeof line, a.answers)) line[0] = '\0';
    std::string answer(line);
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    if (!parse_hmin(answer, a.hmin))
        model::fail("hmin must be a number greater than 0, not \"%s\"", answer.c_str());
}

namespace {

constexpr double smallest_size = 5e-7; // "%f" writes a smaller size as 0.000000

// Predicted sizes that no error bounds (an element without error energy)
// take the largest bounded one; when no element has any error, the current
// sizes are kept, so that the scaling makes the smallest of them hmin.
// he_min is the smallest bounded size and imin its element.
void bound_sizes(Adapt& a, double& he_min, int& imin, double& he_max) {
    int imax = 0;
    min_he(a.he, he_min, imin);
    if (imin == 0) {
        a.he = a.hi;
        min_he(a.he, he_min, imin);
    }
    max_he(a.he, he_max, imax);
    for (double& h : a.he)
        if (!(h > 0)) h = he_max;
}

} // namespace

// eg = ||e||g^2, ug = ||u||g^2. Writes sections 6 to 9 of the report, one
// error in percent per element to .err and one new size per element to .me;
// replaces hi by the new sizes.
void err_alloc_glob(Adapt& a, double eg, double ug) {
    const int ne = a.m.ne;
    zeroed(a.he, ne, "he");
    // Stresses whose energies overflow give no error to report and no size to write.
    if (!std::isfinite(eg) || !std::isfinite(ug))
        model::fail("%s: the energy of the stresses is not a finite number (||e||g**2 = %g, "
                    "||u||g**2 = %g): the stresses are too large for the arithmetic",
                    file_name(a, ".str").c_str(), eg, ug);

    const double nita = eg > 0 ? std::sqrt(eg / ug) : 0.0; // relative error, a fraction
    model::print(a.fp2, "\n \n ||e||g**2 = %12.5e \n ||u||g**2 = %12.5e\n", eg, ug);
    model::print(a.fp2, " nita = %f \n", nita);
    std::printf("\n nita (percent) from the current mesh = %f\n", 100 * nita);

    const double em = std::sqrt(ug / ne) * target; // permissible error norm per element
    model::print(a.fp2, " em = %f \n", em);
    std::fputs("\n \n elem   ||e||i**2      ||u||i**2          exi            hi_bg          "
               "nita_i % \n",
               a.fp2);
    {
        model::Table report(a.fp2), errors(a.fp4);
        for (int i = 0; i < ne; ++i) {
            const double r = a.err_norm[i] > 0 ? std::sqrt(a.err_norm[i]) : 0.0;
            double nita_i = 0, exi = 0; // no error: ratio 0, unbounded size (held as 0)
            if (r > 0) {
                nita_i = r / (em / target) * 100;
                exi = r / em;
                const double h = a.hi[i] / exi;
                if (std::isfinite(h)) a.he[i] = h;
            }
            // element, ||e||i^2, ||u||i^2, exi, current size, nita_i
            report.print("%5d   %12.5e   %12.5e   %12.5e   %12.5e   %4.1f \n", i + 1,
                         a.err_norm[i], a.disp_norm[i], exi, a.hi[i], nita_i);
            errors.print("%12.5f \n", nita_i);
        }
    }

    double he_min = 0, he_max = 0;
    int imin = 0;
    bound_sizes(a, he_min, imin, he_max);
    std::printf(" he_min = %f  he_max = %f\n", he_min, he_max);

    if (a.hmin_def == 0) ask_hmin(a);
    const double mag = a.hmin / he_min;
    std::printf("Magnification = %5.1f (hmin = %5.1f)\n", mag, a.hmin);
    model::print(a.fp2, "\n he_min = %f el.no = %d\n", he_min, imin);
    model::print(a.fp2, "\n user defined hmin = %f\n", a.hmin);
    model::print(a.fp2, "\n magnification factor mag (hmin/he_min) = %f \n", mag);

    model::print(a.fp2, "\n elem    hi[]_actual     hi[]  \n");
    model::Table report(a.fp2), sizes(a.fp6);
    for (int i = 0; i < ne; ++i) {
        a.hi[i] = mag * a.he[i];
        if (!(std::isfinite(a.hi[i]) && a.hi[i] > 0))
            model::fail("element %d: the new size %g (hmin %g times %g) is not a finite size > 0",
                        i + 1, a.hi[i], a.hmin, a.he[i] / he_min);
        // The size file holds six decimals: a smaller size would read back as 0.
        if (a.hi[i] < smallest_size)
            model::fail("element %d: the new size %g is below %g, the smallest that %s can hold",
                        i + 1, a.hi[i], smallest_size, file_name(a, ".me").c_str());
        // element, predicted size he, new size hi; then element and new size
        report.print(" %5d   %12.5e   %12.5e \n", i + 1, a.he[i], a.hi[i]);
        sizes.print(" %d   %f \n", i + 1, a.hi[i]);
    }
}

} // namespace adapt
