// The background elements meshed on several threads: each worker meshes
// whole elements in a front workspace of its own and records what each
// made; the records are appended in element order, so that the generated
// mesh, the console and the training file are the same bytes whatever the
// number of workers.
#pragma once

#include "tables.hpp"

#include <cstddef>
#include <vector>

namespace meshgen {

// Threads for meshing `elements` background elements of `triangles`
// expected triangles in all: run.workers when set (> 0), else min(cores, 8),
// and 1 for a mesh too small to gain from more; never more than elements.
int worker_count(const Run& run, std::size_t elements, double triangles);

// Meshes the background elements todo (indices from 0, ascending) of bg
// with the sizes and boundary file of run on `workers` threads (>= 2), as
// aow one after another would: the triangles into g, merged in element
// order, the retries counted in g, each element's console line on run.out
// and training record on run.inf. A failure is that of the first element in
// order that fails, after the lines and records of the elements before it.
void mesh_on_workers(Generated& g, const model::Model& bg, Run& run, const std::vector<int>& todo,
                     int workers);

} // namespace meshgen
