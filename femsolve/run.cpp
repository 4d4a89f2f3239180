// The run of femsolve, step by step, and its one place of failure.
#include "run.hpp"

#include "femsolve.hpp"
#include "renumbered_file.hpp"

#include "common/program.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

#include <new>
#include <numeric>

namespace femsolve {

namespace {

constexpr const char* usage =
    "usage: femsolve <project> <solver> <renumber>\n"
    "       femsolve   (asks the three answers on the console)\n"
    "  <solver>    1 Gaussian elimination on the band, 0 conjugate gradients (Jacobi),\n"
    "              2 sparse Cholesky factorisation (CHOLMOD, its own ordering)\n"
    "  <renumber>  1 renumber the nodes for a narrower band first, 0 keep them\n"
    "reads   <project>.dat, the model file\n"
    "writes  <project>.fem, displacements, element stresses and run time\n"
    "        <project>.str, the element stresses (for adapt and psplot)\n"
    "        <project minus its last character>_.dat, the model as analysed\n";

void steps(Fem& fem, int argc, const char* const* argv) {
    // 1. The answers of the command line, or the project asked on the console.
    take_arguments(fem, argc, argv);
    if (!fem.arg_def) fem.project = model::ask_project(fem.in, fem.out);
    // 2. The model file, its head echoed; its supports checked.
    read_model(fem);
    check_supports(fem);
    // 3. The solver.
    ask_solver(fem);
    // 4. The result files and the stress table.
    openfile_fp2(fem);
    alloc_array(fem.ste, 3LL * fem.model.ne, "ste");
    openfile_fp3(fem);
    // 5. The band width of the given numbering, and the renumbering asked.
    std::fprintf(fem.out, "\nSemi-Band-Width before = %d\n", semi_band(fem.model));
    ask_renumbering(fem);
    // 6. The timed part: renumbering from the numbering of the model file.
    fem.t1 = std::time(nullptr);
    fem.old_node.resize(static_cast<std::size_t>(fem.model.nn));
    std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    if (fem.renumber != 0) setup(fem);
    std::fprintf(fem.out, "\nSemi-Band-Width after = %d\n", semi_band(fem.model));
    // 7. Assembly, solution, displacements checked, stresses; the model file
    // as analysed formatted meanwhile.
    RenumberedFile renumbered_file;
    renumbered_file.start(fem.model);
    elem(fem);
    // 8. The listing's tables and the stress file, then the timing lines.
    write_results(fem);
    fem.t2 = std::time(nullptr);
    write_timing(fem);
    // 9. The model file as analysed.
    const std::string renumbered = model::renumbered_name(fem.project);
    renumbered_file.write(fem.model, renumbered);
    std::fprintf(fem.out, "*** renumbered input data file %s generated ***\n", renumbered.c_str());
    // 10. The result files closed.
    close_results(fem);
}

} // namespace

int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "femsolve", usage)) return 0;
    Fem fem;
    fem.in = in;
    fem.out = out;
    try {
        steps(fem, argc, argv);
    } catch (const common::Error& e) {
        discard_results(fem);
        return common::report(out, e);
    } catch (const std::bad_alloc&) {
        discard_results(fem);
        return common::report(out, common::Error(" out of core"));
    }
    return common::finish(out);
}

} // namespace femsolve
