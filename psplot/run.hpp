// The whole plotter run: the settings asked on the console, the model and its
// element values read, a PostScript page written for every view drawn.
#pragma once

#include <cstdio>

namespace psplot {

// Runs psplot with main's arguments in the working directory: console answers
// read from `in`, every console line written to `out`; the exit status
// (0, or 1 after a failure line or a console that could not be written).
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out);

} // namespace psplot
