// The plotter's run, step by step, and the one console line of a failure.
#include "run.hpp"

#include "psplot.hpp"

#include "common/error.hpp"
#include "common/program.hpp"

#include <new>

namespace psplot {

namespace {

const char* const usage =
    "usage: psplot   (no arguments; asks its settings on the console)\n"
    "reads   input.dat, a model file in the mesh layout; error.dat, element errors,\n"
    "        stress.dat, element stresses, when an error or stress plot is asked for\n"
    "writes  plotout.dat, the plot listing; pltf1.plt .. pltf4.plt, a page per view\n";

} // namespace

int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "psplot", usage)) return 0;
    Plot p;
    p.con = {in, out};
    try {
        open_files(p); // input.dat, plotout.dat
        dialogue(p);   // the plot settings
        data(p);       // model, strings, element values, listing
        views(p);      // one page per view drawn
        final_line(p);
        close_files(p);
    } catch (const common::Error& e) {
        return common::report(out, e, " ");
    } catch (const std::bad_alloc&) {
        std::fputs(" out of core for the model tables\n", out);
        return 1;
    }
    return common::finish(out);
}

} // namespace psplot
