// Reading the background mesh into the model tables.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// Reads <project>.dat ("cannot open %s" when it does not open), keeping
// every record, and echoes its title and time-step values to m.out.
// Refuses a background beyond max_nodes or max_elems.
void read_background(Mesh& m, const std::string& project);

} // namespace meshgen
