// The size mesh: wanted sizes taken from a separate mesh (the last analysed
// one, with its element or node sizes) instead of the background's corners.
#pragma once

#include "tables.hpp"

#include "model/model.hpp"

#include <string>

namespace meshgen {

// Reads <name>.dat and its sizes (<name>.men, a size per node, or when that
// does not open <name>.me, a size per element, each node taking the mean of
// its elements) into run.sizes and builds its grid. Fails with one line on a
// missing or unreadable file, a mesh of no triangle or a size not > 0.
void read_size_mesh(Run& run, const std::string& name);

// The size mesh's wanted size at p: linear in the triangle holding p, or,
// for a point in none, at the nearest point of the nearest triangle.
double size_at(const SizeMesh& s, Point p);

// Gives every background node in hhi (bg.nn entries) the size at its place.
void sizes_at_nodes(const SizeMesh& s, const model::Model& bg, std::vector<double>& hhi);

// With a size mesh, background element e (from 0) is copied unchanged only
// when also half its longest side is below every size the size mesh holds
// near it (at the nodes of its triangles in the grid cells of e's box).
bool small_enough(const SizeMesh& s, const model::Model& bg, int e);

// Multiplies the size mesh's coordinates and sizes by u (the units of the meshing).
void scale_size_mesh(SizeMesh& s, double u);

} // namespace meshgen
