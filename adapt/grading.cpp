// Sizes that may grow as well as shrink (--grow, with --recovery and an
// accuracy): each element's new size so that the error is spread evenly over
// the next mesh, bounded per cycle, then graded so that neighbours' sizes
// stay within a ratio.
//
// The rule. Linear triangles converge as ||e|| ~ h^p, p = 1, in the energy
// norm. An element K of area A with error energy ||e||K^2 has the error
// density ||e||K^2 / A, which goes as h^(2p); a new element of size h in K
// covers about c h^2 of it (c = sqrt(3)/4, as the next mesh's count takes
// it), so it carries the error energy (||e||K^2 / A) (h / hK)^(2p) c h^2.
// The permitted error of the next mesh, eta = accuracy ||u||g, shared
// equally by its N elements, gives each e_t = eta / sqrt(N). Setting the new
// element's error to e_t gives h = hK (e_t / e^K)^(1/(p+1)), with
// e^K = sqrt(c hK^2 / A) ||e||K the error of an element of K's own size at
// K's density (the area-normalised error). N = sum A / (c h^2) is
// re-estimated from the sizes and the sizes from N until N settles (it
// moves as the square root of the last N, so a few passes). p = 1 is taken
// at the singular points too: their lower local rate would ask for smaller
// sizes there, and the next cycle's estimate asks for them then, within the
// shrink bound of each cycle.
//
// The bounds. Each cycle a size changes at most by grow_limit up and
// shrink_limit down of the element's size; hmin bounds it from below (an
// element already below hmin is not raised above its own size by it); an
// element without error grows by grow_limit. Then the sizes are graded: two
// elements sharing a node differ by at most grade_ratio, the larger one
// taken down to grade_ratio times the smaller (a size is never raised to
// grade). Grading may take a size below the shrink bound or hmin, only near
// a much smaller one.
#include "adapt.hpp"

#include "common/alloc.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace adapt {

namespace {

constexpr double rate = 1;                         // p, the energy-norm rate of linear triangles
constexpr double per_element = 0.4330127018922193; // c, the area of an element of size h, in h^2
constexpr int most_passes = 50;                    // passes of the fixed point at most
constexpr double settled = 1e-3;                   // relative change of N that ends it

// The element's size for the share e_t^2 = share of the error energy: the
// rule's size, unbounded (a size without error or area gets 0).
double rule_size(double err2, double area, double h, double share) {
    if (!(err2 > 0) || !(area > 0)) return 0.0;
    const double normalised2 = per_element * h * h / area * err2; // (e^K)^2
    return h * std::pow(share / normalised2, 1 / (2 * (rate + 1)));
}

} // namespace

// Reads hi (the current sizes), err_norm, ug, accuracy, hmin and the
// geometry; writes he (the rule's unbounded sizes, 0 where unbounded),
// grow_share (e_t^2), grow_elements (N), grow_passes, and the bounded new
// sizes into `sizes` (ne, in element order).
void spread_sizes(Adapt& a, std::vector<double>& sizes) {
    const int ne = a.m.ne;
    common::alloc_array(a.he, ne, "he");
    sizes.assign(static_cast<std::size_t>(ne), 0.0);
    std::vector<double> area(static_cast<std::size_t>(ne));
    for (int e = 0; e < ne; ++e) {
        elem_area(a, e, area[e]);
        area[e] = std::fabs(area[e]);
    }
    const double allowed2 = a.accuracy * a.accuracy * a.ug; // eta^2
    double n = std::max(1.0, static_cast<double>(ne));
    a.grow_passes = 0;
    for (int pass = 1; pass <= most_passes; ++pass) {
        a.grow_passes = pass;
        a.grow_share = allowed2 / n;
        double next = 0;
        for (int e = 0; e < ne; ++e) {
            const double h0 = a.hi[e];
            double h = rule_size(a.err_norm[e], area[e], h0, a.grow_share);
            if (!std::isfinite(h)) h = 0.0;
            a.he[e] = h;
            if (!(h > 0)) h = area[e] > 0 ? grow_limit * h0 : h0;
            h = std::clamp(h, h0 / shrink_limit, grow_limit * h0);
            h = std::max(h, std::min(a.hmin, h0));
            sizes[e] = h;
            if (area[e] > 0) next += area[e] / (per_element * h * h);
        }
        next = std::max(1.0, next);
        const bool done = std::fabs(next - n) <= settled * n;
        n = next;
        if (done) break;
    }
    a.grow_elements = std::llround(std::min(n, 9e18));
}

// Reads nod and sort; takes down every size in `sizes` (ne, in element
// order) that is more than grade_ratio times that of an element sharing a
// node with it, to grade_ratio times it, smallest sizes first, so that
// afterwards no two elements around a node differ by more than grade_ratio.
void grade_sizes(const Adapt& a, std::vector<double>& sizes) {
    using Entry = std::pair<double, int>; // size, element from 0
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (int e = 0; e < a.m.ne; ++e) queue.push({sizes[e], e});
    while (!queue.empty()) {
        const auto [h, e] = queue.top();
        queue.pop();
        if (h > sizes[e]) continue; // taken down since it was queued
        const double bound = grade_ratio * h;
        for (int node : model::corners(a.m, e))
            for (int other : a.sort.row(node))
                if (sizes[other - 1] > bound) {
                    sizes[other - 1] = bound;
                    queue.push({bound, other - 1});
                }
    }
}

// Reads what spread_sizes and grade_sizes read; writes he, he_min and imin,
// he_max, grow_share, grow_elements, grow_passes, graded_elements, refined and grown, and
// replaces hi by the graded new sizes, in element order; sized counts them.
// A new size too small for the size file to hold fails naming its element.
void grow_sizes(Adapt& a) {
    const double smallest_size = size_digits(a);
    std::vector<double> sizes;
    spread_sizes(a, sizes);
    grade_sizes(a, sizes);
    // the count of the graded sizes: the grading only takes sizes down
    double graded = 0;
    for (int e = 0; e < a.m.ne; ++e) {
        double area = 0;
        elem_area(a, e, area);
        graded += std::fabs(area) / (per_element * sizes[e] * sizes[e]);
    }
    a.graded_elements = std::llround(std::min(std::max(1.0, graded), 9e18));
    min_he(a.he, a.he_min, a.imin);
    int imax = 0;
    max_he(a.he, a.he_max, imax);
    a.refined = 0;
    a.grown = 0;
    a.sized = 0;
    for (int i = 0; i < a.m.ne; ++i) {
        const double h = sizes[i];
        if (h < smallest_size)
            common::fail("element %d: the new size %g is below %g, the smallest that %s can hold",
                         i + 1, h, smallest_size, file_name(a, ".me").c_str());
        if (h < a.hi[i]) ++a.refined;
        if (h > a.hi[i]) ++a.grown;
        a.hi[i] = h;
        a.sized = i + 1;
    }
}

} // namespace adapt
