// Generated backgrounds for the random meshing tests: a grid of cells with
// its inner nodes jittered and each cell cut by a random diagonal.
#pragma once

#include "model/model.hpp"

#include <random>

namespace meshgen_testing {

// Fills m with the (nx + 1)(ny + 1) nodes and 2 nx ny triangles of a grid
// over [0, lx] x [0, ly], each inner node moved by up to `jitter` of a cell
// in x and y, each cell cut along a diagonal chosen by rng; a cell's second
// triangle has material `second`, its first material 1.
template <class Rng>
void jittered_grid(model::Model& m, Rng& rng, int nx, int ny, double lx, double ly, double jitter,
                   int second) {
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    m.nn = (nx + 1) * (ny + 1);
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            double x = lx * i / nx, y = ly * j / ny;
            if (i > 0 && i < nx) x += uniform(-jitter, jitter) * lx / nx;
            if (j > 0 && j < ny) y += uniform(-jitter, jitter) * ly / ny;
            m.cord.insert(m.cord.end(), {x, y});
        }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            if (rng() % 2)
                m.nod.insert(m.nod.end(), {a, b, c, 1, a, c, d, second});
            else
                m.nod.insert(m.nod.end(), {a, b, d, 1, b, c, d, second});
        }
    m.ne = 2 * nx * ny;
}

} // namespace meshgen_testing
