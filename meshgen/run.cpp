// The mesh generator's run, step by step: the model is computed whole
// before <project>o.dat is written, so a failed run leaves no such file.
#include "run.hpp"

#include "boundary.hpp"
#include "driver.hpp"
#include "input.hpp"
#include "output.hpp"
#include "sizes.hpp"
#include "training.hpp"
#include "transfer.hpp"
#include "units.hpp"

#include "common/error.hpp"
#include "common/program.hpp"

namespace meshgen {

namespace {

constexpr const char* usage =
    "usage: meshgen <project> 1 1\n"
    "       meshgen   (asks the project and the two answers on the console)\n"
    "  refines and post-processes (diagonal exchange, smoothing)\n"
    "reads   <project>.dat, the background mesh; <project>.men, a size at each node,\n"
    "        or, when that does not open, <project>.me, a size for each element\n"
    "       meshgen <project> 1 1 --sizes <sizemesh>\n"
    "        the sizes from <sizemesh>.dat with <sizemesh>.men (a size at each node) or\n"
    "        <sizemesh>.me (a size for each element), interpolated at each point\n"
    "writes  <project>o.dat, the generated mesh; <project>.inf, the training records\n";

} // namespace

int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "meshgen", usage)) return 0;
    Run r;
    r.in = in;
    r.out = out;
    model::Model bg; // the background mesh, as read
    Generated g;     // the generated mesh, after a refinement
    try {
        start(argc, argv, r);                      // arguments, banner, project name
        read_background(bg, r.project, r.out);     // <project>.dat
        read_boundary(r.bnd, bg, r.project);       // <project>.bnd, when there is one
        read_sizes(r, bg);                         // <project>.men or <project>.me
        to_mesh_units(r, bg);                      // a small model is meshed in larger units
        ask_answers(r);                            // refine? post-process?
        if (r.refine == 1) refine(r, bg, g);       // mesh, post-process, transfer
        model::Model& m = r.refined ? g.mesh : bg; // the model written
        to_model_units(m, r.unit);                 // in its own units
        end_load(m, r.refined);                    // close the load list
        routput(m, r.output);                      // <project>o.dat, whole
        write_boundary(r.bnd, r.project);          // <project>o.bnd, when there is a <project>.bnd
        report(r, m);                              // closing lines
    } catch (const common::Error& e) {
        abandon_info(r);
        return common::report(out, e);
    }
    return common::finish(out);
}

} // namespace meshgen
