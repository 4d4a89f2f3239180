// Background mesh preparation: the copy of the background out of the model
// tables, and the pass that moves elements already small enough into the
// generated mesh unchanged.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Copies the background (nodes, elements, restraint records, load nodes)
// into the background copy, checks the size field and runs the
// copied-element pass; the generated mesh starts empty. Returns the number
// of background load records (also left in iln).
int store_bg(Mesh& m);

// For every background element in ascending order whose side test gives
// -1: vec[e] = 1, append it unchanged, count it in knt_bg.
void scan_div(Mesh& m);

// Side test of background element e (index from 0): -1 when every side is
// short (0.5 L < min of its two end sizes), 1 when the element is meshed.
int cmp_side_hhi(const Mesh& m, int e);

// Appends background element e unchanged, corners in their own order.
void p_stack(Mesh& m, int e);

// Smallest of the three corner sizes of background element e.
double min_corner_size(const Mesh& m, int e);

} // namespace meshgen
