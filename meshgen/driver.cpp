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

namespace meshgen {

namespace {

// An answer: the integer its line starts with; any other line is no (0).
int ask_answer(Mesh& m, const char* prompt) {
    return common::leading_int(common::ask_line(m.in, m.out, prompt, common::max_record, true));
}

} // namespace

Run start(int argc, const char* const* argv, Mesh& m) {
    if (argc != 1 && argc != 4) common::fail("usage filename 1 1 ");
    Run run;
    std::fprintf(m.out, "Max of %d nodes and %d elements can be meshed\n\n", max_nodes, max_elems);
    std::fprintf(m.out, "***Node para are going to be used*** \n");
    run.console = argc == 1;
    if (run.console)
        run.project =
            common::ask_line(m.in, m.out, "Enter the project file name (without extension)\n",
                             common::max_record, true);
    else
        run.project = argv[1];
    run.output = run.project + "o.dat";
    return run;
}

void ask_answers(Run& run, Mesh& m) {
    if (!run.console) {
        run.refine = 1;
        run.post = 1;
        return;
    }
    run.refine = ask_answer(m, "Enter [1] if coarse background mesh is to be refined\n");
    run.post = ask_answer(m, "Enter [1] if mesh post-processing required\n");
}

void refine(Mesh& m, Run& run) {
    std::fprintf(m.out, "The program is to be run without debug\n");
    std::time_t tima = std::time(nullptr);
    m.nn1 = 0;
    m.ne1 = 0;
    int count = store_bg(m);
    std::fprintf(m.out, "\n The No. of p_stack elems = %d\n", m.knt_bg);
    openw_info(m, run.project);
    bound_send(m);
    closew_info(m);
    m.nn = m.nn1;
    m.ne = m.ne1;
    run.refined = true;
    if (run.post == 1) {
        std::fprintf(m.out, "\n over all diagonal exchange started \n");
        interdiag(m);
        model::search_node(m.sort, m.nn, m.nod);
        hold_nodes(m, count);
        std::fprintf(m.out, "\n overall smoothing started\n");
        for (int pass = 0; pass < 5; ++pass) smooth1(m);
        mend(m);
    }
    std::fprintf(m.out, "iln = %d\n", count);
    nb_iln(m, count);
    edge_loads(m);
    std::time_t timb = std::time(nullptr);
    std::fprintf(m.out, "\n Time taken for mesh generation = %10.4f min\n",
                 static_cast<double>(timb - tima) / 60.0);
    std::fprintf(m.out, "\n\n\n  *** Mesh Compiled with %d Nodes and %d Element *** \n", m.nn,
                 m.ne);
}

void report(const Mesh& m, const Run& run) {
    std::fprintf(m.out, "*** File %s with %d nodes & %d elements has been generated ***\n",
                 run.output.c_str(), m.nn, m.ne);
    if (run.refined)
        std::fprintf(m.out, "*** Neural net training data saved in %s.inf ***\n",
                     run.project.c_str());
}

} // namespace meshgen
