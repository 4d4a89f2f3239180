// meshgen: fills a coarse background mesh with a graded triangle mesh by an
// advancing front and writes it as the model file <project>o.dat.
#include "driver.hpp"
#include "input.hpp"
#include "output.hpp"
#include "sizes.hpp"
#include "transfer.hpp"

#include "model/error.hpp"

#include <cstdio>
#include <cstring>

// --help and --version: a single argument that prints the usage or the
// version and ends the run; every other command line is taken as before.
static bool usage_or_version(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("meshgen %s\n", PLANEFEM_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::printf(
        "%s", "usage: meshgen <project> 1 1\n"
              "       meshgen   (asks the project and the two answers on the console)\n"
              "  refines and post-processes (diagonal exchange, smoothing)\n"
              "reads   <project>.dat, the background mesh; <project>.men, a size at each node,\n"
              "        or, when that does not open, <project>.me, a size for each element\n"
              "writes  <project>o.dat, the generated mesh; <project>.inf, the training records\n");
    return true;
}

int main(int argc, char** argv) {
    if (usage_or_version(argc, argv)) return 0;
    try {
        meshgen::Mesh m;
        meshgen::Run run = meshgen::start(argc, argv, stdin); // arguments, banner, project name
        meshgen::read_background(m, run.project,
                                 run.output);         // <project>.dat, head of <project>o.dat
        meshgen::read_sizes(m, run.project);          // <project>.men or <project>.me
        meshgen::ask_answers(run, stdin);             // refine? post-process?
        if (run.refine == 1) meshgen::refine(m, run); // mesh, post-process, transfer
        meshgen::end_load(m, run.refined);            // close the load list
        meshgen::routput(m, run.output);              // the rest of <project>o.dat
        meshgen::report(m, run);                      // closing lines
    } catch (const model::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    // progress lines that did not reach the console are a failed run too
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
    return 0;
}
