// The initial front of one background element, as meshing an element starts.
#pragma once

#include "meshgen/sides.hpp"
#include "meshgen/tables.hpp"

namespace meshgen_testing {

// In w: the frame of background element (p0, p1, p2), counterclockwise,
// with sizes h at its corners, its sides subdivided into the initial front,
// and bdn set to the front's nodes.
inline void initial_front(meshgen::Front& w, meshgen::Point p0, meshgen::Point p1,
                          meshgen::Point p2, const double h[3]) {
    w.ab.v[0] = p0;
    w.ab.v[1] = p1;
    w.ab.v[2] = p2;
    for (int j = 0; j < 3; ++j) w.ab.h[j] = h[j];
    meshgen::reset_local(w);
    meshgen::fprop(w, 1, 2);
    meshgen::fprop(w, 2, 3);
    meshgen::fprop(w, 3, 1);
    w.bdn = w.bdn1;
}

} // namespace meshgen_testing
