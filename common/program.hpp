// What the run of every program shares: the --help and --version answers,
// and the end of a run, where a failure becomes its one printed line.
#pragma once

#include "error.hpp"

#include <cstdio>

namespace common {

// --help (or -h) and --version: a single argument that writes `usage`, or
// "<program> <version>", to out and ends the run (true); every other command
// line is the program's own (false).
bool usage_or_version(int argc, const char* const* argv, std::FILE* out, const char* program,
                      const char* usage);

// The exit status of a run that ended normally: 1 when console lines did not
// reach `out` (a failed write is a failed run too), else 0.
int finish(std::FILE* out);

// The exit status of a run that failed: `prefix`, the message and a line end
// written to out; 1.
int report(std::FILE* out, const Error& e, const char* prefix = "");

} // namespace common
