// The size of the next mesh: how many elements meshgen's refinement of this
// mesh at the new sizes will have, predicted element by element.
//
// meshgen takes each node's size as the mean of the new sizes of the
// elements around it, copies an element unchanged when each of its sides is
// shorter than twice the smaller size of its two ends, and fills every other
// element with triangles of the sizes at its corners. A filled element gives
// its area over c h^2 of them, taken as the mean of that count at its three
// corners' sizes h: c = sqrt(3)/4, the area of the equilateral triangle of
// side h, is what meshgen's meshes of a uniform size approach (the quarter
// plate with a hole, area 99.215: 0.42 h^2 per element at h = 0.1, 0.431 h^2
// at h = 0.0152 with 996 798 elements). An element filled with only a few
// triangles, as one halved by --accuracy, has at least as many as the points
// its divided sides put on its boundary, less 2, which is more than its area
// gives when a side's division rounds up. On the examples' cycles the count
// comes within 9 % of meshgen's.
#include "adapt.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace adapt {

// c: the area of one element of size h, in h^2 (sqrt(3)/4)
constexpr double area_per_element = 0.4330127018922193;

// Reads cord, nod, sort and the new sizes hi; writes next_elements and
// next_copied.
void predict_next_mesh(Adapt& a) {
    std::vector<double> node_size(static_cast<std::size_t>(a.m.nn), 0.0);
    for (int n = 1; n <= a.m.nn; ++n) {
        auto row = a.sort.row(n);
        double sum = 0;
        for (int e : row) sum += a.hi[e - 1];
        node_size[n - 1] = row.empty() ? 0.0 : sum / static_cast<double>(row.size());
    }
    double total = 0;
    a.next_copied = 0;
    for (int e = 0; e < a.m.ne; ++e) {
        const auto c = model::corners(a.m, e);
        double x[3], y[3], h[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = a.m.cord[2 * (c[k] - 1)];
            y[k] = a.m.cord[2 * (c[k] - 1) + 1];
            h[k] = node_size[c[k] - 1];
        }
        double side[3]; // side k from corner k to corner k + 1
        bool copied = true;
        for (int k = 0; k < 3; ++k) {
            const int l = (k + 1) % 3;
            side[k] = std::hypot(x[l] - x[k], y[l] - y[k]);
            if (!(0.5 * side[k] < std::min(h[k], h[l]))) copied = false;
        }
        if (copied) {
            total += 1;
            ++a.next_copied;
            continue;
        }
        const double area =
            std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
        double by_area = 0;
        for (int k = 0; k < 3; ++k) by_area += area / (area_per_element * h[k] * h[k]) / 3;
        // a side of length L is divided into about L / h pieces, h the mean
        // size of its ends, at least one; b points on the element's boundary
        // make at least b - 2 triangles
        double points = 0;
        for (int k = 0; k < 3; ++k)
            points += std::max(1.0, std::round(side[k] / ((h[k] + h[(k + 1) % 3]) / 2)));
        total += std::max(by_area, points - 2);
    }
    a.next_elements = std::llround(std::min(total, 9e18)); // within a long long
}

} // namespace adapt
