// Transfer of the background's restraints and loads onto the generated
// nodes, and the closing of the load list.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Rebuilds nco and the load list for the generated mesh, in generated node
// order. Restraints: a node coinciding (1e-6 in x and y) with the node of a
// background restraint record gets that record's flags (the first such
// record); else a node within 1e-6 of a boundary side of the background
// (a side of one element only) whose two ends both have restraint records
// gets, per flag, 1 when both end records have it > 0 and 0 otherwise,
// provided the x or the y flag results (first such side in element and side
// order). Loads: a node coinciding with the node of a background load
// record, among the first `count` before one whose node exceeds nn, gets
// the first such record's components.
void nb_iln(Mesh& m, int count);

// Marks in held the generated nodes that coincide (1e-6 in x and y) with the
// node of a background restraint record or of one of the first `count` load
// records that nb_iln transfers, so that smoothing does not move them off the
// place the record names (a node moved there would lose its record).
void hold_nodes(Mesh& m, int count);

// Closes the load list: after a refinement a record (50000, 0, 0, 0)
// follows the transferred ones; otherwise the list stays as read.
void end_load(Mesh& m, bool refined);

} // namespace meshgen
