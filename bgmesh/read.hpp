// The reader of the geometry file <project>.geom.
#pragma once

#include "geometry.hpp"

#include <cstdio>
#include <string>

namespace bgmesh {

// Reads the geometry file open as `in` (named `name` in messages): its
// records, the chains closed, every name resolved, the numbers checked.
// Fails with "<name>, line <n>: ..." on the first record it cannot take.
Geometry read_geometry(std::FILE* in, const std::string& name);

} // namespace bgmesh
