// Node-element table: for each node, the elements that have it as a corner.
#pragma once

#include <span>
#include <vector>

namespace model {

// Row n-1 lists the numbers (from 1) of the elements with node n as a
// corner, ascending. Rows hold as many elements as the mesh gives.
struct NodeElements {
    std::vector<int> start; // nn+1: row n-1 is elems[start[n-1] .. start[n])
    std::vector<int> elems; // element numbers, from 1

    std::span<const int> row(int node) const {
        return {elems.data() + start[node - 1], elems.data() + start[node]};
    }
};

// Builds the table for nn nodes from nod (4 entries an element: three
// corners and the material). An element appears once in a row even if a
// corner repeats.
void search_node(NodeElements& sort, int nn, std::span<const int> nod);

} // namespace model
