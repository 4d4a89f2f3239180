// The whole run of femsolve: plane-stress analysis of a model file with
// constant-strain triangles.
#pragma once

#include <cstdio>

namespace femsolve {

// Runs femsolve with the arguments as main has them: console answers read
// from `in`, every console line written to `out`. Writes <project>.fem,
// <project>.str and the renumbered model file; returns the exit status (1
// with the failure's one line on `out`).
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace femsolve
