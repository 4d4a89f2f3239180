// The start of the generated mesh from the background, and the pass that
// moves background elements already small enough into it unchanged.
#pragma once

#include "tables.hpp"

#include <vector>

namespace meshgen {

// Starts the generated mesh in g from the background bg: its records but
// the nodes, elements, restraints and loads; checks the size field of run
// and runs the copied-element pass. Returns the number of background load
// records (also left in the generated mesh's iln).
int store_bg(Generated& g, const model::Model& bg, const Run& run);

// For every background element in ascending order whose side test gives
// -1 (and, with a size mesh, that small_enough finds small enough for it):
// vec[e] = 1, append it unchanged, count it in knt_bg.
void scan_div(Generated& g, const model::Model& bg, const std::vector<double>& hhi,
              const SizeMesh* sizes);

// Side test of background element e (index from 0) with the sizes hhi: -1
// when every side is short (0.5 L < min of its two end sizes), 1 when the
// element is meshed.
int cmp_side_hhi(const model::Model& bg, const std::vector<double>& hhi, int e);

// Appends background element e unchanged, corners in their own order.
void p_stack(Generated& g, const model::Model& bg, const std::vector<double>& hhi, int e);

// Smallest of the three corner sizes of background element e.
double min_corner_size(const model::Model& bg, const std::vector<double>& hhi, int e);

} // namespace meshgen
