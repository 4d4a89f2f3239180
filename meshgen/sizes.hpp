// The size field: wanted element sizes at the background nodes (hhi), read
// from the nodal size file or derived from the element sizes of the
// mesh-parameter file.
#pragma once

#include "tables.hpp"

#include "common/lines.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace meshgen {

// Reads nn lines of the open nodal size file into hhi (nn entries): line i,
// "node size", gives node i its size (the node number is not used) and
// prints "%3d    %f\n" to out (unless null); a line beginning with "!" leaves node i at 0. Fails
// naming the file and line when the file ends early or a line holds no size.
void r_node_mesh(std::vector<double>& hhi, int nn, common::LineReader& in, std::FILE* out);

// Reads bg.ne lines "element size" of the open mesh-parameter file and
// gives every background node in hhi the mean size of its elements (0 for
// a node of no element).
void node_para(std::vector<double>& hhi, const model::Model& bg, common::LineReader& in);

// Fills run.hhi (bg.nn entries) from <project>.men, or from <project>.me
// when that does not open, with the messages of the file choice on run.out;
// with a size mesh (run.size_mesh), from the size mesh at each node instead.
void read_sizes(Run& run, const model::Model& bg);

// Refuses a size field with a size that is 0, negative or not finite at a
// corner of a background element that is to be meshed (the side walk would
// not end), naming the node (its size in the model's units, unit).
void check_sizes(const model::Model& bg, const std::vector<double>& hhi, double unit);

// Bytes a generated triangle takes at least: its corners and material, half
// a node's coordinates, merge cell and node-element slots.
constexpr double bytes_per_triangle = 64;

// Refuses a size field whose mesh cannot fit the machine's memory: the
// triangles of every element to be meshed, its area over that of the
// equilateral triangle of its corners' mean size, at bytes_per_triangle
// (" out of core for the generated mesh: ... need ... GB").
void check_memory(const model::Model& bg, const std::vector<double>& hhi);

} // namespace meshgen
