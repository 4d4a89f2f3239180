// The whole exporter run: the command line, the model file and the result
// files named on it read, the grid written.
#pragma once

#include <cstdio>

namespace vtkexport {

// Runs vtkexport with main's arguments: every console line written to `out`
// (`in` is not read: the exporter asks nothing); the exit status (0, or 1
// after a failure line or a console that could not be written).
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace vtkexport
