// Transfer of the background's restraints and loads onto the generated
// nodes, and the closing of the load list.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Rebuilds nco (nb) and the load list ncload of the generated mesh m from
// those of the background bg, in generated node order. Restraints: a node coinciding (1e-6 in x and
// y) with the node of a background restraint record gets that record's flags (the first such
// record); else a node within 1e-6 of a boundary side of the background
// (a side of one element only) whose two ends both have restraint records
// gets, per flag, 1 when both end records have it > 0 and 0 otherwise,
// provided the x or the y flag results (first such side in element and side
// order). Loads: a node coinciding with the node of a background load
// record, among the first `count` before one whose node exceeds nn, gets
// the first such record's components.
void nb_iln(model::Model& m, const model::Model& bg, int count);

// Marks in g.held the generated nodes that coincide (1e-6 in x and y) with the
// node of a background restraint record or of one of the first `count` load
// records that nb_iln transfers, so that smoothing does not move them off the
// place the record names (a node moved there would lose its record).
void hold_nodes(Generated& g, const model::Model& bg, int count);

// Closes the load list of the model written: after a refinement a record
// (model::closing_load_node(nn), 0, 0, 0) follows the transferred ones;
// otherwise the list stays as read.
void end_load(model::Model& m, bool refined);

} // namespace meshgen
