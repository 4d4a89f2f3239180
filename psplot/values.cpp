// Element values: errors or domain numbers from error.dat, stress components
// from stress.dat, and the extremes the colour fields are scaled by.
#include "common/error.hpp"
#include "psplot.hpp"

#include <cmath>

namespace psplot {

constexpr int stress_decimals = 5; // decimals implied in a stress field without a point

// One free-form value per element; divided by 100 unless colour_mode is 1.
void read_errors(Plot& p) {
    Source in;
    open_source(in, "error.dat");
    for (int i = 1; i <= p.model.ne; ++i) {
        double v = next_free_real(in, "the error of every element");
        p.val[i - 1][0] = p.colour_mode == 1 ? v : v / 100;
    }
    if (p.colour_mode == 1) maxerr(p);
}

// Asks the stress component, then reads sx sy sxy smax smin of every element
// at columns 1-12, 14-25, 27-38, 40-51 and 53-64 (blanks ignored).
void read_stresses(Plot& p) {
    const char* prompt = "enter 1 2 3 4 5 for sx sy sxy smax smin";
    Source in;
    open_source(in, "stress.dat");
    p.stress_component = ask_int(p.con, prompt);
    if (p.stress_component < 0 || p.stress_component > 5)
        common::fail("cannot use the answer to \"%s\": %d is not 0 to 5", prompt,
                     p.stress_component);
    for (int i = 1; i <= p.model.ne; ++i) {
        need_line(in, "the stresses of every element are read");
        for (int j = 0; j < 5; ++j)
            p.val[i - 1][j + 1] =
                real_at(in, 1 + 13 * j, 12, stress_decimals, Blanks::ignore, "stress");
    }
}

// errmax: the largest magnitude of column 0, starting from element 1's signed value.
void maxerr(Plot& p) {
    if (p.model.ne < 1) return;
    p.errmax = p.val[0][0];
    for (int i = 1; i <= p.model.ne; ++i) {
        double e = std::fabs(p.val[i - 1][0]);
        if (e > p.errmax) p.errmax = e;
    }
}

// valmax, then valmin, of column stress_component, from -1.0e30 in single precision.
void maxstr(Plot& p) {
    const int c = p.stress_component;
    p.valmax = static_cast<double>(-1.0e30f);
    for (int i = 1; i <= p.model.ne; ++i)
        if (p.val[i - 1][c] > p.valmax) p.valmax = p.val[i - 1][c];
    p.valmin = p.valmax;
    for (int i = 1; i <= p.model.ne; ++i)
        if (p.val[i - 1][c] < p.valmin) p.valmin = p.val[i - 1][c];
}

} // namespace psplot
