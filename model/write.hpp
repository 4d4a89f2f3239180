// The two written layouts of a model file: the mesh layout of the mesh
// generator and the renumbered layout of the analysis.
#pragma once

#include "model.hpp"

#include <cstdio>
#include <string>

namespace model {

// Coordinates and loads are written in 15 columns, in a form that every
// reader of the suite takes from the same 15 columns (at most 14 characters,
// so that a blank always stays before the value).
// - Coordinates of a model whose extent (the larger side of the box of its
//   nodes) is at least fine_extent: "%15.5f", never off by more than 1e-5 of
//   the extent. Those of a smaller model keep the same digits relative to its
//   extent: 5 + k decimals, where 10^k (extent_unit) brings the extent to
//   [5, 50), so that a plate in metres is written as the same digits as the
//   plate in centimetres.
// - Loads: "%15.5f" where it reads back exactly.
// - Any other value, and any whose fixed form would not leave a blank before
//   it, with as many significant digits as 14 columns hold (fixed with more
//   decimals, or in exponent form, whichever reads back nearer: 8 digits or
//   more, 7 for a negative value with an exponent of three digits).
constexpr double fine_extent = 0.5;

// The larger side of the box of the nodes of m (0 without nodes).
double extent(const Model& m);

// 1 for an extent of fine_extent or more (or one that is not a finite number
// > 0), else 10^k, the least k with extent 10^k >= 5.
double extent_unit(double extent);

// The decimals of the coordinates of a model of this extent: 5 + k.
int coordinate_decimals(double extent);

// The text, at most 14 characters, with which a coordinate or load v is
// written: the fixed form with `decimals` decimals where it fits (and, when
// `exact`, reads back as v), else the nearest text of 14 characters.
std::string real_text(double v, int decimals, bool exact);

// Mesh layout, first two records: the title as read and "%10.5f%10.5f\n".
void write_mesh_head(std::FILE* f, const std::string& title, double dt, double damp);

// Mesh layout, every record after the time-step line: counts, quadrilateral
// count, nodes with z, elements and links with their side lengths,
// quadrilaterals, materials, restraints, the load list up to its terminating
// record, node strings. A number too wide for its field (it would run into
// the field before it) is refused before the first record is written.
void write_mesh_body(std::FILE* f, const Model& m);

// Name of the renumbered model file: the project with its last character
// replaced by "_", then ".dat" ("plate1" gives "plate_.dat").
std::string renumbered_name(const std::string& project);

// Writes the renumbered layout of `m` to `name`, with every load record of
// m.ncload. Links, quadrilaterals and node strings are not kept by the
// analysis: their counts are written 0.
// A number too wide for its field is refused before the file is created.
void routput(const Model& m, const std::string& name);

// The records routput writes, to the open stream f, refused as routput
// refuses them before the first record is written.
void write_renumbered(std::FILE* f, const Model& m);

// The console echo of a model file's head, written by the programs that
// read one: the title as read and "%f %f \n" with dt and damp, as far as
// the head was read (head_lines).
void echo_head(std::FILE* out, const Model& m);

} // namespace model
