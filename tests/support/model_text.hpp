// Test support: the records of a written model file read back by position,
// as the end-to-end tests compare them (nodes, elements, load records).
#pragma once

#include "files.hpp"

#include <map>
#include <utility>
#include <vector>

namespace testing_support {

struct ModelText {
    std::map<int, std::pair<double, double>> nodes; // node number: x, y
    std::vector<std::vector<int>> elements;         // corners
    struct Load {
        int node;
        double fx, fy;
    };
    std::vector<Load> loads; // the load records to the end of the file
    double fx = 0, fy = 0;   // sum of the nodal forces
};

// A model file as the programs write it: the counts on its third line, then
// nodes, elements, materials, restraints and the load records to its end,
// node and element records at their columns (five-digit numbers run
// together); failures of the test on records it cannot read.
ModelText read_model_text(const fs::path& file);

// The boundary sides of the mesh: the sides of exactly one element, as
// (smaller, larger) node pairs.
std::vector<std::pair<int, int>> boundary_sides(const ModelText& m);

} // namespace testing_support
