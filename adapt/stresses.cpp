// The element stresses of the analysis, and the elements around each node.
#include "adapt.hpp"

#include "model/format.hpp"
#include "model/lines.hpp"

#include <string>

namespace adapt {

// Reads one line per element from <project>.str: sx, sy, sxy kept in ste,
// the two principal stresses (optional) dropped; echoes the three kept
// values. A file that ends early, or a line with fewer than three numbers,
// fails naming the file and line.
void r_stress(Adapt& a) {
    model::LineReader in(a.fp3, file_name(a, ".str"));
    double v[5];
    model::Table echo(stdout);
    for (int e = 1; e <= a.m.ne; ++e) {
        model::read_record(in, {"stress record", e}, "rrrRR", v);
        double* s = &a.ste[nstc * (e - 1)];
        s[0] = v[0];
        s[1] = v[1];
        s[2] = v[2];
        echo.print("%12.5e %12.5e %12.5e\n", s[0], s[1], s[2]);
    }
}

// Builds sort from nod: every element of each node, ascending, however many.
void search_node(Adapt& a) {
    model::search_node(a.sort, a.m.nn, a.m.nod);
}

} // namespace adapt
