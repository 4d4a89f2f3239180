// Test and benchmark support: structured rectangle models in memory.
#pragma once

#include "model/model.hpp"

#include <algorithm>
#include <numeric>
#include <random>

namespace testing_support {

// A plate of nx x ny squares on [0, length] x [0, height], each split into two
// counterclockwise triangles, numbered column by column (along y first), with
// the left edge clamped and `tip` spread over the right edge along y. With a
// seed other than 0, the node numbers are shuffled (a badly numbered mesh).
inline model::Model grid_model(int nx, int ny, double length, double height, double tip = -1.0,
                               unsigned seed = 0) {
    model::Model m;
    m.title = "grid\n";
    m.nn = (nx + 1) * (ny + 1);
    m.ne = 2 * nx * ny;
    m.nm = 1;
    m.ndime = 2;
    std::vector<int> number(m.nn);
    std::iota(number.begin(), number.end(), 1);
    if (seed != 0) {
        std::mt19937 rng(seed);
        std::shuffle(number.begin(), number.end(), rng);
    }
    auto node = [&](int i, int j) { return number[i * (ny + 1) + j]; };
    m.cord.assign(2 * m.nn, 0.0);
    m.z.assign(m.nn, 0.0);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            int n = node(i, j);
            m.cord[2 * (n - 1)] = length * i / nx;
            m.cord[2 * (n - 1) + 1] = height * j / ny;
        }
    m.nod.resize(static_cast<std::size_t>(model::nod_width) * m.ne);
    std::size_t e = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            model::set_element(m.nod, e++, a, b, c, 1);
            model::set_element(m.nod, e++, a, c, d, 1);
        }
    m.amat.push_back({1, 0.3, 1000.0, 1.0, 0.0, 0.0});
    for (int j = 0; j <= ny; ++j) m.nco.push_back({node(0, j), 1, 1, 0});
    m.nb = static_cast<int>(m.nco.size());
    std::vector<model::Load> loads;
    for (int j = 0; j <= ny; ++j)
        loads.push_back({node(nx, j), 0.0, tip / ny * ((j == 0 || j == ny) ? 0.5 : 1.0), 0.0});
    std::sort(loads.begin(), loads.end(), [](auto& p, auto& q) { return p.node < q.node; });
    if (loads.back().node != m.nn) loads.push_back({m.nn, 0.0, 0.0, 0.0});
    m.ncload = loads;
    m.iln = static_cast<int>(loads.size());
    return m;
}

} // namespace testing_support
