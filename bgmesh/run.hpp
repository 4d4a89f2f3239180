// The whole run of the background generator, with its console as a stream.
#pragma once

#include <cstdio>

namespace bgmesh {

// Runs bgmesh on the command line argv (argc entries, the program name
// first), every console line written to `out`. Returns the exit status: 0,
// or 1 when the run failed (its message is the one console line) or the
// console lines could not be written. Nothing is written on a failure.
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace bgmesh
