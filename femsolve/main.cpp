// femsolve: plane-stress analysis of a model file with constant-strain
// triangles; writes <project>.fem, <project>.str and the renumbered model file.
#include "femsolve.hpp"

#include "model/read.hpp"
#include "model/write.hpp"

#include <numeric>

using namespace femsolve;

static void run(Fem& fem, int argc, char** argv) {
    take_arguments(fem, argc, argv);
    if (!fem.arg_def) fem.project = model::ask_project(stdin);
    model::rinput(fem.model, fem.project);
    ask_solver(fem);
    openfile_fp2(fem);
    alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
    openfile_fp3(fem);
    semi_band(fem);
    std::printf("\nSemi-Band-Width before = %d\n", fem.nsb);
    ask_renumbering(fem);
    fem.t1 = std::time(nullptr);
    fem.old_node.resize(static_cast<std::size_t>(fem.model.nn));
    std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    if (fem.renumber != 0) setup(fem);
    semi_band(fem);
    std::printf("\nSemi-Band-Width after = %d\n", fem.nsb);
    allocate_analysis(fem);
    elem(fem);
    fem.t2 = std::time(nullptr);
    write_timing(fem);
    model::routput(fem.model, model::renumbered_name(fem.project));
    close_results(fem);
}

int main(int argc, char** argv) {
    Fem fem;
    try {
        run(fem, argc, argv);
    } catch (const model::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::printf(" out of core\n");
        return 1;
    }
    return 0;
}
