// Reading the model file and allocating the estimator's arrays.
#include "adapt.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

namespace adapt {

// Asks for the project when the command line gave none, then reads
// <project>.dat with the shared reader and its checks, echoing its head. A
// model without elements has no stresses to estimate and no sizes to give;
// it is refused.
void rinput(Adapt& a) {
    if (!a.hmin_def) a.buf_s = model::ask_project(a.in, a.out);
    model::ModelFile file(a.buf_s);
    model::read_echoed_head(file.in, a.m, a.out);
    model::read_body(file.in, a.m, false);
    if (a.m.ne == 0)
        common::fail("%s.dat has no elements: there is no error to estimate", a.buf_s.c_str());
}

// The node-element table: one row start per node, and room for three
// entries an element.
void alloc_sort(Adapt& a) {
    common::alloc_array(a.sort.start, a.m.nn + 1LL, "sort");
    common::alloc_array(a.sort.elems, 3LL * a.m.ne, "sort");
}

// The per-element and per-node arrays, zero-filled, in the run's order.
void allocate(Adapt& a) {
    long long nn = a.m.nn, ne = a.m.ne;
    common::alloc_array(a.ste, nstc * ne, "ste");
    common::alloc_array(a.steAN, nstc * nn, "steAN");
    common::alloc_array(a.avg_ste, nstc * ne, "avg_ste");
    common::alloc_array(a.avg_err, nstc * ne, "avg_err");
    common::alloc_array(a.err_norm, ne, "err_norm");
    common::alloc_array(a.disp_norm, ne, "disp_norm");
    common::alloc_array(a.hi, ne, "hi");
}

} // namespace adapt
