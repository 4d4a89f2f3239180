// Writing the model (the generated mesh after a refinement, the background
// otherwise) after the two head records of <project>o.dat.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// Appends the counts, quadrilateral count, nodes, elements and links with
// their lengths (tri_len, cabl_len), quadrilaterals, materials, restraints,
// the load list up to its terminating record and the node strings to `name`,
// and closes it. Fails with "cannot open %s " when it does not open.
void routput(const Mesh& m, const std::string& name);

} // namespace meshgen
