// Reading the model file and allocating the estimator's arrays.
#include "adapt.hpp"

#include "alloc.hpp"

#include "model/error.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

namespace adapt {

// Asks for the project when the command line gave none, then reads
// <project>.dat with the shared reader and its checks. A model without
// elements has no stresses to estimate and no sizes to give; it is refused.
void rinput(Adapt& a) {
    if (!a.hmin_def) a.buf_s = model::ask_project(a.answers, stdout);
    model::ModelFile file(a.buf_s);
    model::read_head(file.in, a.m);
    model::echo_head(stdout, a.m);
    model::read_body(file.in, a.m, false);
    if (a.m.ne == 0)
        model::fail("%s.dat has no elements: there is no error to estimate", a.buf_s.c_str());
}

// The node-element table: one row start per node, and room for three
// entries an element.
void alloc_sort(Adapt& a) {
    zeroed(a.sort.start, a.m.nn + 1LL, "sort");
    zeroed(a.sort.elems, 3LL * a.m.ne, "sort");
}

// The per-element and per-node arrays, zero-filled, in the run's order.
void allocate(Adapt& a) {
    long long nn = a.m.nn, ne = a.m.ne;
    zeroed(a.ste, nstc * ne, "ste");
    zeroed(a.steAN, nstc * nn, "steAN");
    zeroed(a.avg_ste, nstc * ne, "avg_ste");
    zeroed(a.avg_err, nstc * ne, "avg_err");
    zeroed(a.err_norm, ne, "err_norm");
    zeroed(a.disp_norm, ne, "disp_norm");
    zeroed(a.hi, ne, "hi");
}

} // namespace adapt
