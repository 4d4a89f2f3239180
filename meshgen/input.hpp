// Reading the background mesh into the model tables.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// Opens <project>.dat ("cannot open %s"), creates `output` ("cannot open
// %s"), reads the model file keeping every record, echoes the title and the
// time-step values, writes the first two records of `output` and closes
// both. Refuses a background beyond max_nodes or max_elems.
void read_background(Mesh& m, const std::string& project, const std::string& output);

} // namespace meshgen
