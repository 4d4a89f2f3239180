// The supports of the model, checked before either solver runs: a node that
// no element uses, and a part of the mesh that the restraints do not hold
// against the rigid-body motions of the plane, are modelling errors that the
// elimination would only report as a vanishing pivot and the conjugate
// gradients not at all.
#include "femsolve.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace femsolve {

namespace {

// Connected parts of the mesh: nodes joined by a shared element.
struct Parts {
    std::vector<int> up;
    explicit Parts(int n) : up(static_cast<std::size_t>(n)) { std::iota(up.begin(), up.end(), 0); }
    int root(int a) {
        while (up[a] != a) a = up[a] = up[up[a]];
        return a;
    }
    void join(int a, int b) {
        a = root(a);
        b = root(b);
        if (a != b) up[std::max(a, b)] = std::min(a, b);
    }
};

// What the restraints of one part hold: an x restraint at (x, y) holds the
// motions (1, 0, -y) of (translation x, translation y, rotation), a y
// restraint (0, 1, x); gram is the sum of their outer products, taken about
// the middle of the part's box and in units of its size, so that its rank
// does not depend on where the part lies or on the model's units.
struct Held {
    double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    int first = 0; // the part's least node number
    bool x = false, y = false;
    double gram[3][3] = {};
};

} // namespace

void check_supports(const Fem& fem) {
    const model::Model& m = fem.model;
    std::vector<char> used(static_cast<std::size_t>(m.nn), 0);
    Parts parts(m.nn);
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int k = 0; k < 3; ++k) used[c[k] - 1] = 1;
        parts.join(c[0] - 1, c[1] - 1);
        parts.join(c[0] - 1, c[2] - 1);
    }
    for (int n = 1; n <= m.nn; ++n)
        if (!used[n - 1])
            common::fail("node %d belongs to no element: every node of the model must be a corner "
                         "of an element",
                         n);

    std::vector<Held> held(static_cast<std::size_t>(m.nn));
    for (int n = m.nn; n >= 1; --n) {
        Held& h = held[parts.root(n - 1)];
        h.first = n;
        for (int k = 0; k < 2; ++k) {
            h.lo[k] = std::min(h.lo[k], m.cord[2 * (n - 1) + k]);
            h.hi[k] = std::max(h.hi[k], m.cord[2 * (n - 1) + k]);
        }
    }
    for (const model::Restraint& r : m.nco) {
        Held& h = held[parts.root(r.node - 1)];
        const double size = std::max({h.hi[0] - h.lo[0], h.hi[1] - h.lo[1], 1e-300});
        const double x = (m.cord[2 * (r.node - 1)] - 0.5 * (h.lo[0] + h.hi[0])) / size;
        const double y = (m.cord[2 * (r.node - 1) + 1] - 0.5 * (h.lo[1] + h.hi[1])) / size;
        auto add = [&h](const double(&row)[3]) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) h.gram[i][j] += row[i] * row[j];
        };
        if (r.fx > 0) {
            h.x = true;
            add({1, 0, -y});
        }
        if (r.fy > 0) {
            h.y = true;
            add({0, 1, x});
        }
    }
    for (int n = 0; n < m.nn; ++n) {
        if (parts.root(n) != n) continue;
        const Held& h = held[n];
        const char* free = nullptr;
        if (!h.x) {
            free = "move along x";
        } else if (!h.y) {
            free = "move along y";
        } else {
            // The rank is 3 when the determinant is not lost against the
            // cube of the mean eigenvalue: a part held at one point only, or
            // by x restraints all at one height and y restraints all on one
            // vertical line, can turn about where those lines cross.
            const double(&g)[3][3] = h.gram;
            const double det = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) -
                               g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                               g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
            const double mean = (g[0][0] + g[1][1] + g[2][2]) / 3;
            if (!(det > 1e-12 * mean * mean * mean)) free = "turn in the plane";
        }
        if (free)
            common::fail(
                "the part of the mesh with node %d is free to %s: restrain it against both "
                "translations and the rotation",
                h.first, free);
    }
}

} // namespace femsolve
