// The size field: wanted element sizes at the background nodes (hhi), read
// from the nodal size file or derived from the element sizes of the
// mesh-parameter file.
#pragma once

#include "tables.hpp"

#include "common/lines.hpp"

#include <string>

namespace meshgen {

// Reads nn lines of the open nodal size file into hhi: line i, "node size",
// gives node i its size (the node number is not used) and prints
// "%3d    %f\n"; a line beginning with "!" leaves node i at 0. Fails naming
// the file and line when the file ends early or a line holds no size.
void r_node_mesh(Mesh& m, common::LineReader& in);

// Reads ne lines "element size" of the open mesh-parameter file into hi,
// builds the node-element table and gives every node the mean size of its
// elements (0 for a node of no element).
void node_para(Mesh& m, common::LineReader& in);

// Fills hhi (nn entries) from <project>.men, or from <project>.me when that
// does not open, with the messages of the file choice.
void read_sizes(Mesh& m, const std::string& project);

// Refuses a size field with a size that is 0, negative or not finite at a
// corner of a background element that is to be meshed (the side walk would
// not end), naming the node. Reads the background copy.
void check_sizes(const Mesh& m);

} // namespace meshgen
