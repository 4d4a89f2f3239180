// A small mesh built in memory and the estimator's state after reading it
// and its stresses, for the unit tests of adapt's steps.
#pragma once

#include "adapt/adapt.hpp"

#include "support/files.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace adapt_testing {

using adapt::Adapt;

inline constexpr double tight = 1e-12; // relative tolerance of exact arithmetic up to rounding

struct Mesh {
    std::vector<std::array<double, 2>> xy;       // node coordinates
    std::vector<std::array<int, 3>> corners;     // counterclockwise, from 1
    std::vector<std::array<double, 3>> stresses; // sx, sy, sxy per element
    double nu = 0.0;
    double e = 1000.0;
};

inline std::string contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

// The program's state after reading the mesh and its stresses: sizes,
// node-element table, report, result files and console as scratch files.
struct Fixture {
    testing_support::TempDir dir;
    Adapt a;

    explicit Fixture(const Mesh& mesh) {
        a.buf_s = (dir / "unit").string();
        model::Model& m = a.m;
        m.nn = static_cast<int>(mesh.xy.size());
        m.ne = static_cast<int>(mesh.corners.size());
        m.nm = 1;
        for (auto [x, y] : mesh.xy) m.cord.insert(m.cord.end(), {x, y});
        m.nod.resize(model::nod_width * mesh.corners.size());
        for (std::size_t e = 0; e < mesh.corners.size(); ++e) {
            const auto& c = mesh.corners[e];
            model::set_element(m.nod, e, c[0], c[1], c[2], 1);
        }
        m.amat.push_back({1, mesh.nu, mesh.e, 1.0, 0.0, 0.0});
        adapt::alloc_sort(a);
        adapt::allocate(a);
        adapt::elem_size_calc(a);
        for (int e = 0; e < m.ne && e < static_cast<int>(mesh.stresses.size()); ++e)
            for (int c = 0; c < 3; ++c) a.ste[3 * e + c] = mesh.stresses[e][c];
        adapt::search_node(a);
        a.fp2 = std::tmpfile();
        a.fp4 = std::tmpfile();
        a.fp6 = std::tmpfile();
        a.out = std::tmpfile();
    }
    ~Fixture() { std::fclose(a.out); }
    double steAN(int node, int c) const { return a.steAN[3 * (node - 1) + c]; }
    double avg_ste(int elem, int c) const { return a.avg_ste[3 * (elem - 1) + c]; }
    double avg_err(int elem, int c) const { return a.avg_err[3 * (elem - 1) + c]; }
};

// Two triangles over the square (0,0)-(2,2), sharing the diagonal 1-3.
inline Mesh square(std::array<double, 3> s1, std::array<double, 3> s2) {
    return {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 2, 3}, {1, 3, 4}}, {s1, s2}};
}

} // namespace adapt_testing
