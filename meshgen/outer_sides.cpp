// The boundary sides of a large mesh: every side goes into the group of its
// lower corner (a counting sort over the corner numbers), each group is
// sorted by the upper corner, and a side is a boundary side when its upper
// corner is the only one of its value in the group.
#include "outer_sides.hpp"

#include "geometry.hpp"

#include "model/model.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace meshgen {

std::vector<char> outer_sides(const std::vector<int>& nod, int ne) {
    const std::size_t sides = 3 * static_cast<std::size_t>(std::max(ne, 0));
    auto ends = [&](std::size_t s) {
        const auto c = model::corners(nod, static_cast<int>(s / 3));
        const int j = static_cast<int>(s % 3);
        int a = c[j], b = c[(j + 1) % 3];
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    // the range of the lower corners; numbers spread far beyond the mesh's
    // size (never from the mesh generator) take the ordered map
    int least = 0, most = 0;
    for (std::size_t s = 0; s < sides; ++s) {
        int lo = ends(s).first;
        if (s == 0 || lo < least) least = lo;
        if (s == 0 || lo > most) most = lo;
    }
    const std::int64_t span = sides == 0 ? 0 : std::int64_t(most) - least + 1;
    if (span > std::int64_t(sides) + 1000000) return boundary_sides(nod, ne);
    // group g = lower corner - least: sides start[g] .. start[g+1] of `order`
    auto group = [&](int lo) { return static_cast<std::size_t>(std::int64_t(lo) - least); };
    std::vector<std::size_t> start(static_cast<std::size_t>(span) + 1, 0);
    for (std::size_t s = 0; s < sides; ++s) ++start[group(ends(s).first) + 1];
    for (std::size_t g = 0; g < static_cast<std::size_t>(span); ++g) start[g + 1] += start[g];
    std::vector<std::pair<int, std::size_t>> order(sides); // upper corner, side
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t s = 0; s < sides; ++s) {
        auto [lo, hi] = ends(s);
        order[fill[group(lo)]++] = {hi, s};
    }
    std::vector<char> boundary(sides, 0);
    for (std::size_t g = 0; g < static_cast<std::size_t>(span); ++g) {
        auto first = order.begin() + static_cast<std::ptrdiff_t>(start[g]);
        auto last = order.begin() + static_cast<std::ptrdiff_t>(start[g + 1]);
        std::sort(first, last);
        for (auto i = first; i != last;) {
            auto j = i;
            while (j != last && j->first == i->first) ++j;
            if (j - i == 1) boundary[i->second] = 1;
            i = j;
        }
    }
    return boundary;
}

} // namespace meshgen
