// The two written layouts of a model file: the mesh layout of the mesh
// generator and the renumbered layout of the analysis.
#pragma once

#include "model.hpp"

#include <cstdio>
#include <string>

namespace model {

// Opens `name` with `mode`, failing with "cannot open <name>".
std::FILE* open_or_fail(const std::string& name, const char* mode);

// Closes a written file, failing with "cannot write <name>" when anything of
// it could not be written.
void close_written(std::FILE* f, const std::string& name);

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

// Writes the renumbered layout of `m` to `name`. Links, quadrilaterals
// and node strings are not kept by the analysis: their counts are written 0.
// A number too wide for its field is refused before the file is created.
void routput(const Model& m, const std::string& name);

// The console echo of a model file's head, written by the programs that
// read one: the title as read and "%f %f \n" with dt and damp, as far as
// the head was read (head_lines).
void echo_head(std::FILE* out, const Model& m);

} // namespace model
