// Console dialogue and the order of the refinement phases.
#include "driver.hpp"

#include "background.hpp"
#include "exchange.hpp"
#include "sides.hpp"
#include "smoothing.hpp"
#include "training.hpp"
#include "transfer.hpp"

#include "model/error.hpp"
#include "model/lines.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace meshgen {

namespace {

// One console line without its line end; empty at end of input. Of a longer
// line only the first max_record characters are kept, so that a console
// without line ends cannot take all memory.
std::string read_line(std::FILE* console) {
    std::string line;
    int c;
    while ((c = std::getc(console)) != EOF && c != '\n')
        if (line.size() < static_cast<std::size_t>(model::max_record))
            line.push_back(static_cast<char>(c));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// An answer: the integer the line starts with; any other line is no (0).
int read_answer(std::FILE* console) {
    std::string line = read_line(console);
    // The leading integer as "%d" reads it, held to the range of int.
    const char* p = line.c_str();
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    if (end == p) return 0;
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

} // namespace

Run start(int argc, char** argv, std::FILE* console) {
    if (argc != 1 && argc != 4) model::fail("usage filename 1 1 ");
    Run run;
    std::printf("Max of %d nodes and %d elements can be meshed\n\n", max_nodes, max_elems);
    std::printf("***Node para are going to be used*** \n");
    run.console = argc == 1;
    if (run.console) {
        std::printf("Enter the project file name (without extension)\n");
        std::fflush(stdout);
        run.project = read_line(console);
    } else {
        run.project = argv[1];
    }
    run.output = run.project + "o.dat";
    return run;
}

void ask_answers(Run& run, std::FILE* console) {
    if (!run.console) {
        run.refine = 1;
        run.post = 1;
        return;
    }
    std::printf("Enter [1] if coarse background mesh is to be refined\n");
    std::fflush(stdout);
    run.refine = read_answer(console);
    std::printf("Enter [1] if mesh post-processing required\n");
    std::fflush(stdout);
    run.post = read_answer(console);
}

void refine(Mesh& m, Run& run) {
    std::printf("The program is to be run without debug\n");
    std::time_t tima = std::time(nullptr);
    m.nn1 = 0;
    m.ne1 = 0;
    int count = store_bg(m);
    std::printf("\n The No. of p_stack elems = %d\n", m.knt_bg);
    openw_info(m, run.project);
    bound_send(m);
    closew_info(m);
    m.nn = m.nn1;
    m.ne = m.ne1;
    run.refined = true;
    if (run.post == 1) {
        std::printf("\n over all diagonal exchange started \n");
        interdiag(m);
        model::search_node(m.sort, m.nn, m.nod);
        hold_nodes(m, count);
        std::printf("\n overall smoothing started\n");
        for (int pass = 0; pass < 5; ++pass) smooth1(m);
    }
    std::printf("iln = %d\n", count);
    nb_iln(m, count);
    std::time_t timb = std::time(nullptr);
    std::printf("\n Time taken for mesh generation = %10.4f min\n",
                static_cast<double>(timb - tima) / 60.0);
    std::printf("\n\n\n  *** Mesh Compiled with %d Nodes and %d Element *** \n", m.nn, m.ne);
}

void report(const Mesh& m, const Run& run) {
    std::printf("*** File %s with %d nodes & %d elements has been generated ***\n",
                run.output.c_str(), m.nn, m.ne);
    if (run.refined)
        std::printf("*** Neural net training data saved in %s.inf ***\n", run.project.c_str());
}

} // namespace meshgen
