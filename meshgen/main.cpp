// meshgen: fills a coarse background mesh with a graded triangle mesh by an
// advancing front and writes it as the model file <project>o.dat.
#include "driver.hpp"
#include "input.hpp"
#include "output.hpp"
#include "sizes.hpp"
#include "transfer.hpp"

#include "model/error.hpp"

#include <cstdio>

int main(int argc, char** argv) {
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
        return 0;
    } catch (const model::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
