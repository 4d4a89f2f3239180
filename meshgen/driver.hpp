// The run of the mesh generator: command line or console answers, and the
// phases of a refinement in their order.
#pragma once

#include "tables.hpp"

#include <string>

namespace meshgen {

// The answers of one run.
struct Run {
    bool console = true;  // no arguments: the answers come from the console
    std::string project;  // project name, without extension
    std::string output;   // <project>o.dat
    int refine = 0;       // 1 refines the background mesh
    int post = 0;         // 1 post-processes the generated mesh
    bool refined = false; // the background was refined
};

// Checks the argument count ("usage filename 1 1 "), writes the banner to
// m.out and takes the project name from the first argument or from m.in.
Run start(int argc, const char* const* argv, Mesh& m);

// Asks the refine and post-processing questions on the console of m; with
// three arguments both answers are 1 and nothing is asked.
void ask_answers(Run& run, Mesh& m);

// The refinement: background copy, meshing of every element with its
// training records, optional diagonal exchange and smoothing, transfer of
// restraints and loads, timing and summary lines.
void refine(Mesh& m, Run& run);

// The closing lines.
void report(const Mesh& m, const Run& run);

} // namespace meshgen
