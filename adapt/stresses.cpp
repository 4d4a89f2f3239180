// The element stresses of the analysis, and the elements around each node.
#include "adapt.hpp"

#include "common/lines.hpp"

namespace adapt {

// Reads one line per element from <project>.str: sx, sy, sxy kept in ste,
// the two principal stresses (optional) dropped; ste_read counts the
// elements read. A file that ends early, or a line with fewer than three
// numbers, fails naming the file and line.
void read_stresses(Adapt& a) {
    common::LineReader in(a.fp3, file_name(a, ".str"));
    double v[5];
    a.ste_read = 0;
    for (int e = 1; e <= a.m.ne; ++e) {
        common::read_record(in, {"stress record", e}, "rrrRR", v);
        double* s = &a.ste[nstc * (e - 1)];
        s[0] = v[0];
        s[1] = v[1];
        s[2] = v[2];
        a.ste_read = e;
    }
}

// Reads the element stresses and echoes them on the console, those read
// before a bad record too.
void r_stress(Adapt& a) {
    fill_then_write([&] { read_stresses(a); }, [&] { echo_stresses(a); });
}

// Builds sort from nod: every element of each node, ascending, however many.
void search_node(Adapt& a) {
    model::search_node(a.sort, a.m.nn, a.m.nod);
}

} // namespace adapt
