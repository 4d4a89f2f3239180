// Console dialogue and the order of the refinement phases.
#include "driver.hpp"

#include "background.hpp"
#include "edge_loads.hpp"
#include "exchange.hpp"
#include "mend.hpp"
#include "sides.hpp"
#include "smoothing.hpp"
#include "training.hpp"
#include "transfer.hpp"

#include "common/console.hpp"
#include "common/error.hpp"
#include "common/lines.hpp"

#include <cstdio>
#include <ctime>
#include <string>

namespace meshgen {

namespace {

// An answer: the integer its line starts with; any other line is no (0).
int ask_answer(Run& run, const char* prompt) {
    return common::leading_int(common::ask_line(run.in, run.out, prompt, common::max_record, true));
}

} // namespace

void start(int argc, const char* const* argv, Run& run) {
    // The sized form is the three usual arguments followed by --sizes and a file name. Any other
    // count than 1, 4 or 6, or six words without that option, ends in the usage message.
    const bool sized = argc == 6 && std::string(argv[4]) == "--sizes";
    if (argc != 1 && argc != 4 && !sized) common::fail("usage filename 1 1 ");
    if (sized) run.size_mesh = argv[5];
    // no fixed maximum: the tables grow with the mesh, as far as memory goes
    std::fprintf(run.out,
                 "Max of nodes and elements that can be meshed: as many as memory holds\n\n");
    std::fprintf(run.out, "***Node para are going to be used*** \n");
    // ask_answers reads this flag too, so start has to run first.
    run.console = argc == 1;
    if (run.console)
        run.project =
            common::ask_line(run.in, run.out, "Enter the project file name (without extension)\n",
                             common::max_record, true);
    else
        run.project = argv[1];
    run.output = run.project + "o.dat";
}

void ask_answers(Run& run) {
    if (!run.console) {
        run.refine = 1;
        run.post = 1;
        return;
    }
    run.refine = ask_answer(run, "Enter [1] if coarse background mesh is to be refined\n");
    run.post = ask_answer(run, "Enter [1] if mesh post-processing required\n");
}

// Each phase works on what the one before left in g, so the order matters. Post-processing runs
// only when the answer is exactly 1; transfer and edge loads run in either case.
void refine(Run& run, const model::Model& bg, Generated& g) {
    std::fprintf(run.out, "The program is to be run without debug\n");
    std::time_t tima = std::time(nullptr);
    // Comes first because it fills g.mesh and marks in vec the elements copied unchanged. The
    // returned number of background load records is needed again by hold_nodes and nb_iln.
    int count = store_bg(g, bg, run);
    std::fprintf(run.out, "\n The No. of p_stack elems = %d\n", g.knt_bg);
    openw_info(run, run.project);
    // The info file is opened before and closed after this call, because the training records are
    // written while the elements are meshed.
    bound_send(g, bg, run);
    closew_info(run);
    // A reference, not a copy: the exchange, smoothing and transfer below all change the same
    // generated mesh.
    model::Model& m = g.mesh;
    run.refined = true;
    if (run.post == 1) {
        std::fprintf(run.out, "\n over all diagonal exchange started \n");
        interdiag(m);
        // Built from nod, which interdiag rewrites when it swaps diagonals; filled any earlier,
        // the table would describe the old elements.
        model::search_node(g.sort, m.nn, m.nod);
        hold_nodes(g, bg, count);
        std::fprintf(run.out, "\n overall smoothing started\n");
        for (int pass = 0; pass < 5; ++pass) smooth1(g);
        mend(g, bg);
    }
    std::fprintf(run.out, "iln = %d\n", count);
    nb_iln(m, bg, count);
    // Must follow nb_iln, whose transferred loads it replaces on the loaded parts, and the
    // smoothing, since the forces depend on the final edge lengths.
    edge_loads(m, run.bnd, run.unit);
    std::time_t timb = std::time(nullptr);
    // Elapsed time from the clock, usually in whole seconds: 90 seconds print as 1.5000.
    std::fprintf(run.out, "\n Time taken for mesh generation = %10.4f min\n",
                 static_cast<double>(timb - tima) / 60.0);
    std::fprintf(run.out, "\n\n\n  *** Mesh Compiled with %d Nodes and %d Element *** \n", m.nn,
                 m.ne);
}

void report(const Run& run, const model::Model& written) {
    std::fprintf(run.out, "*** File %s with %d nodes & %d elements has been generated ***\n",
                 run.output.c_str(), written.nn, written.ne);
    // Without a refinement no training file was written, so its line is left out.
    if (run.refined)
        std::fprintf(run.out, "*** Neural net training data saved in %s.inf ***\n",
                     run.project.c_str());
}

} // namespace meshgen
