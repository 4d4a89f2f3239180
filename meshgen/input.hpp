// Reading the background mesh, the model the run starts from.
#pragma once

#include "tables.hpp"

#include <cstdio>
#include <string>

namespace meshgen {

// Reads <project>.dat into bg ("cannot open %s" when it does not open),
// keeping every record, and echoes its title and time-step values to out.
// Refuses a background beyond max_nodes or max_elems.
void read_background(model::Model& bg, const std::string& project, std::FILE* out);

} // namespace meshgen
