// Generated fronts for the equivalence tests: lattice points (ties in
// distance everywhere) joined by random segments, with the front's geometry
// measured.
#pragma once

#include "meshgen/front.hpp"
#include "meshgen/tables.hpp"

#include <cmath>
#include <random>

namespace meshgen_testing {

// A local mesh of `nodes` lattice points, coordinates k * step with k in
// [-spread, spread], and a front of `segments` random segments between them
// (the front beyond nsgt filled too, for a front that grows its tables); most fronts are chains.
inline meshgen::Front lattice_front(std::mt19937_64& rng, int nodes, int segments, double step,
                                    int spread = 6) {
    using namespace meshgen;
    Front m;
    m.cordx.resize(2 * first_nodes);
    m.seg.resize(first_front);
    m.bseg.resize(first_front);
    std::uniform_int_distribution<int> k(-spread, spread);
    for (int n = 0; n < nodes; ++n) {
        m.cordx[2 * n] = k(rng) * step;
        m.cordx[2 * n + 1] = k(rng) * step;
    }
    m.bdn1 = nodes;
    std::uniform_int_distribution<int> node(1, nodes);
    m.nsgt = segments;
    for (auto& sg : m.seg) sg = {node(rng), node(rng)};
    // each segment starts where the one before ends
    if (rng() % 4 != 0)
        for (int i = 1; i < first_front; ++i) m.seg[i][0] = m.seg[i - 1][1];
    measure_front(m);
    return m;
}

// A front like the ones an element's sides give: `nodes` lattice points
// around a circle, three lattice steps or so apart (a few moved by one),
// joined in order into a closed chain of short segments; a few chords across.
inline meshgen::Front ring_front(std::mt19937_64& rng, int nodes, double step) {
    using namespace meshgen;
    Front m;
    m.cordx.resize(2 * first_nodes);
    m.seg.resize(first_front);
    m.bseg.resize(first_front);
    std::uniform_int_distribution<int> jitter(-4, 4);
    const double radius = 3 * nodes / 6.283185307179586;
    auto moved = [&] { return std::abs(jitter(rng)) == 4 ? jitter(rng) / 4 : 0; };
    for (int n = 0; n < nodes; ++n) {
        const double angle = 6.283185307179586 * n / nodes;
        m.cordx[2 * n] = (std::round(radius * std::cos(angle)) + moved()) * step;
        m.cordx[2 * n + 1] = (std::round(radius * std::sin(angle)) + moved()) * step;
    }
    m.bdn1 = nodes;
    m.nsgt = nodes;
    for (int n = 0; n < nodes; ++n) m.seg[n] = {n + 1, (n + 1) % nodes + 1};
    for (int k = 0; k < 3; ++k) {
        const int i = static_cast<int>(rng() % nodes);
        m.seg[i][1] = 1 + static_cast<int>(rng() % nodes);
    }
    measure_front(m);
    return m;
}

// The front's geometry segx is that of its segments, exactly.
inline bool in_step(const meshgen::Front& w) {
    for (int i = 0; i < w.nsgt; ++i) {
        const meshgen::FrontSide g = meshgen::measure_side(w, w.seg[i][0], w.seg[i][1]);
        const meshgen::FrontSide& h = w.segx[i];
        if (g.p.x != h.p.x || g.p.y != h.p.y || g.q.x != h.q.x || g.q.y != h.q.y ||
            g.in.x != h.in.x || g.in.y != h.in.y || g.sq != h.sq)
            return false;
    }
    return true;
}

} // namespace meshgen_testing
