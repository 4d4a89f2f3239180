// femsolve: plane-stress analysis of a model file with constant-strain
// triangles; writes <project>.fem, <project>.str and the renumbered model file.
#include "femsolve.hpp"

#include "model/read.hpp"
#include "model/write.hpp"

#include <cstring>
#include <numeric>

using namespace femsolve;

// --help and --version: a single argument that prints the usage or the
// version and ends the run; every other command line is taken as before.
static bool usage_or_version(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("femsolve %s\n", PLANEFEM_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::printf("%s",
                "usage: femsolve <project> <solver> <renumber>\n"
                "       femsolve   (asks the three answers on the console)\n"
                "  <solver>    1 Gaussian elimination on the band, 0 conjugate gradients (Jacobi)\n"
                "  <renumber>  1 renumber the nodes for a narrower band first, 0 keep them\n"
                "reads   <project>.dat, the model file\n"
                "writes  <project>.fem, displacements, element stresses and run time\n"
                "        <project>.str, the element stresses (for adapt and psplot)\n"
                "        <project minus its last character>_.dat, the model as analysed\n");
    return true;
}

static void run(Fem& fem, int argc, char** argv) {
    take_arguments(fem, argc, argv);
    if (!fem.arg_def) fem.project = model::ask_project(stdin, stdout);
    {
        model::ModelFile file(fem.project);
        model::read_head(file.in, fem.model);
        model::echo_head(stdout, fem.model);
        model::read_body(file.in, fem.model, false);
    }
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
    const std::string renumbered = model::renumbered_name(fem.project);
    model::routput(fem.model, renumbered);
    std::printf("*** renumbered input data file %s generated ***\n", renumbered.c_str());
    close_results(fem);
}

int main(int argc, char** argv) {
    if (usage_or_version(argc, argv)) return 0;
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
    // Progress lines that did not reach the console are a failed run too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
    return 0;
}
