// The run of the mesh generator: command line or console answers, and the
// phases of a refinement in their order.
#pragma once

#include "tables.hpp"

namespace meshgen {

// Checks the argument count ("usage filename 1 1 "), writes the banner to
// run.out and takes the project name from the first argument or from run.in.
void start(int argc, const char* const* argv, Run& run);

// Asks the refine and post-processing questions on the console of run; with
// three arguments both answers are 1 and nothing is asked.
void ask_answers(Run& run);

// The refinement of the background bg into g: start of the generated mesh,
// meshing of every element with its training records, optional diagonal
// exchange and smoothing, transfer of restraints and loads, timing and
// summary lines.
void refine(Run& run, const model::Model& bg, Generated& g);

// The closing lines, with the counts of the model written.
void report(const Run& run, const model::Model& written);

} // namespace meshgen
