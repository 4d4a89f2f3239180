// The estimator's run, step by step, and the one console line of a failure.
#include "run.hpp"

#include "adapt.hpp"

#include "common/error.hpp"
#include "common/program.hpp"

namespace adapt {

namespace {

const char* const usage =
    "usage: adapt <project> <hmin> [--recovery] [--accuracy <percent> [--grow]]\n"
    "       adapt   (asks the project and hmin on the console)\n"
    "  <hmin>  the smallest element size of the next mesh; the others scale with it\n"
    "          (with --accuracy only a lower bound of the new sizes)\n"
    "  --recovery  nodal stresses averaged from the signed element stresses, the\n"
    "          smoothed field linear over each element, its error integrated exactly\n"
    "          (default: means of the stress magnitudes, the error at the centroid)\n"
    "  --accuracy  the relative error in the energy norm wanted of the next mesh, in\n"
    "          percent: each element's size from its own error so that every element\n"
    "          gets an equal share of it; no element grows (default: every size\n"
    "          scaled so that the worst element gets hmin)\n"
    "  --grow  with --recovery and --accuracy: sizes may grow too, the error spread\n"
    "          evenly over the next mesh, each size within 1/4 and 2 of its own and\n"
    "          sizes around a node within 1.5 (for remeshing the original background)\n"
    "reads   <project>.dat, the analysed model; <project>.str, its element stresses\n"
    "writes  <project>.me, a new size for every element (for the next meshgen run)\n"
    "        <project>.err, the element errors in percent (for psplot)\n"
    "        <project>.adp, the report; <project>.gst, the averaged nodal stresses\n";

} // namespace

int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "adapt", usage)) return 0;
    Adapt a;
    a.in = in;
    a.out = out;
    try {
        command_line(a, argc, argv); // 1. project and hmin, when both are given
        rinput(a);                   // 2. <project>.dat, its head echoed
        alloc_sort(a);               // 3. the node-element table
        openfile_fp2(a);             // 4. <project>.adp created
        allocate(a);                 // 5. the element and node tables
        elem_size_calc(a);           // 6. the current sizes
        openfile2(a);                // 7. <project>.str opened, <project>.err created
        opena_fp6(a);                // 8. <project>.me created
        r_stress(a);                 // 9. the element stresses, echoed
        search_node(a);              // 10. the elements around each node
        err(a);                      // 11. averaging, norms, new sizes, written
        closing_lines(a);            // 12. where the results are
        close_files(a);              // 13. every file closed, the written ones checked
    } catch (const common::Error& e) {
        return common::report(out, e);
    }
    return common::finish(out);
}

} // namespace adapt
