// The three benchmark models: rectangles of about 5 000, 20 000 and 50 000
// nodes, numbered along their short side, the largest with a semi-band near 500.
#pragma once

namespace bench_sizes {

struct Grid {
    int nx, ny; // squares along x and y; nodes (nx+1)(ny+1)
};

constexpr Grid grids[] = {{62, 79}, {125, 159}, {199, 249}};

} // namespace bench_sizes
