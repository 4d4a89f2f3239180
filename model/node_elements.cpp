// Node-element table, built in one pass over the elements.
#include "node_elements.hpp"

#include "model.hpp"

namespace model {

// Counts the elements at each node, turns the counts into row offsets by a running sum, then walks
// the elements again to place their numbers.
void search_node(NodeElements& sort, int nn, std::span<const int> nod) {
    int ne = static_cast<int>(nod.size() / nod_width);
    sort.start.assign(static_cast<std::size_t>(nn) + 1, 0);
    auto corners_of = [&](int e, int k) { return corners(nod, static_cast<std::size_t>(e))[k]; };
    auto distinct = [&](int e, int k) {
        for (int j = 0; j < k; ++j)
            if (corners_of(e, j) == corners_of(e, k)) return false;
        return true;
    };
    for (int e = 0; e < ne; ++e)
        for (int k = 0; k < 3; ++k) {
            int n = corners_of(e, k);
            if (n >= 1 && n <= nn && distinct(e, k)) ++sort.start[n];
        }
    // Counts 2, 1, 3 in start[1..3] become the offsets 0, 2, 3, 6.
    for (int n = 0; n < nn; ++n) sort.start[n + 1] += sort.start[n];
    sort.elems.assign(sort.start[nn], 0);
    // Next free slot of each row, copied so that start keeps its offsets.
    std::vector<int> fill(sort.start.begin(), sort.start.end() - 1);
    for (int e = 0; e < ne; ++e)
        for (int k = 0; k < 3; ++k) {
            int n = corners_of(e, k);
            // The test must match the counting loop's, or a row would overrun its slots; rising e
            // keeps rows ascending.
            if (n >= 1 && n <= nn && distinct(e, k)) sort.elems[fill[n - 1]++] = e + 1;
        }
}

} // namespace model
