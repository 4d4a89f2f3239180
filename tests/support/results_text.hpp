// Test support: numbers read back from the listings the programs write, as
// the end-to-end tests check them against closed forms and references.
#pragma once

#include "files.hpp"

#include <map>
#include <utility>

namespace testing_support {

// The node displacements (x, y) of a femsolve listing (.fem), by node number.
std::map<int, std::pair<double, double>> listing_displacements(const fs::path& listing);

// The averaged sigma_x of the node at (x, y), to within tolerance in each
// coordinate, of an adapt nodal stress listing (.gst); a failure of the test
// when no node is there.
double nodal_sigma_x(const fs::path& gst, double x, double y, double tolerance);

} // namespace testing_support
