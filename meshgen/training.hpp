// Training records: per meshed background element its corners, the sizes
// wanted there and the number of triangles made.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// Creates <project>.inf as the training file of run m, replacing an older
// file; fails with "cannot open %s".
void openw_info(Run& m, const std::string& project);

// Appends the record of element ab meshed into `count` triangles:
// "%6.3f" x, y of the three corners and their three sizes, "%3d" count.
void write_info(Run& m, const Element& ab, int count);

// Closes the training file; fails with "cannot write %s" when a record was
// not written.
void closew_info(Run& m);

// Closes the training file of a run that failed while meshing, keeping the
// records of the elements meshed so far; nothing when it is not open.
void abandon_info(Run& m);

} // namespace meshgen
