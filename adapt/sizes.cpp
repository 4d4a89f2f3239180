// Current element sizes: the mean of the three side lengths.
#include "adapt.hpp"

#include <cmath>

namespace adapt {

namespace {

// x and y of node n (from 1).
void nodecord(const Adapt& a, int n, double& x, double& y) {
    x = a.m.cord[2 * (n - 1)];
    y = a.m.cord[2 * (n - 1) + 1];
}

// x and y of the three corners of element e (0-based), in the order of nod.
void elemcord(const Adapt& a, int e, double x[3], double y[3]) {
    const auto c = model::corners(a.m, e);
    for (int k = 0; k < 3; ++k) nodecord(a, c[k], x[k], y[k]);
}

double seglen(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

} // namespace

// Reads cord and nod; writes hi[e] = (|12| + |23| + |31|) / 3.
void elem_size_calc(Adapt& a) {
    for (int e = 0; e < a.m.ne; ++e) {
        double x[3], y[3];
        elemcord(a, e, x, y);
        double sum = seglen(x[0], y[0], x[1], y[1]) + seglen(x[1], y[1], x[2], y[2]) +
                     seglen(x[2], y[2], x[0], y[0]);
        a.hi[e] = sum / 3.0;
    }
}

} // namespace adapt
