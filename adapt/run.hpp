// The whole estimator run: the project and hmin from the command line or the
// console, the analysed model and its stresses read, the report and the new
// element sizes written.
#pragma once

#include <cstdio>

namespace adapt {

// Runs adapt with main's arguments in the working directory: console answers
// read from `in`, every console line written to `out`; the exit status (0,
// or 1 after a failure line or a console that could not be written).
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace adapt
