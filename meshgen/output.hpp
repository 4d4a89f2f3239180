// Writing the model (the generated mesh after a refinement, the background
// otherwise) as <project>o.dat, once the run has computed all of it.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// Creates `name` ("cannot open %s" when it does not open) and writes the
// whole model in the mesh layout: title, time-step line, counts,
// quadrilateral count, nodes, elements and links with their lengths
// (tri_len, cabl_len), quadrilaterals, materials, restraints, the load list
// up to its terminating record and the node strings. Checks the links
// before the file is created; a file that is not written whole (a number
// too wide for its field, a full disk) is removed, so that a failed run
// leaves none.
void routput(const model::Model& m, const std::string& name);

} // namespace meshgen
