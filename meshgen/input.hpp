// Reading the background mesh, the model the run starts from.
#pragma once

#include "tables.hpp"

#include <cstdio>
#include <string>

namespace meshgen {

// Reads <project>.dat into bg ("cannot open %s" when it does not open),
// keeping every record, and echoes its title and time-step values to out.
// A model larger than the memory is refused by the reader (" out of core
// for <table>").
void read_background(model::Model& bg, const std::string& project, std::FILE* out);

} // namespace meshgen
