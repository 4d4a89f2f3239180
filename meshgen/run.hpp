// The whole run of the mesh generator, with its console as two streams.
#pragma once

#include <cstdio>

namespace meshgen {

// Runs the mesh generator on the command line argv (argc entries, the
// program name first): console answers are read from `in`, every console
// line is written to `out`. Returns the exit status: 0, or 1 when the run
// failed (its message is the last console line) or the console lines could
// not be written. <project>o.dat is created only when the run succeeds.
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace meshgen
