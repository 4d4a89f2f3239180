// The exporter's run, step by step, and the one console line of a failure.
#include "run.hpp"

#include "vtkexport.hpp"

#include "common/error.hpp"
#include "common/program.hpp"

#include <new>

namespace vtkexport {

int run(int argc, const char* const* argv, std::FILE* /*in*/, std::FILE* out) {
    Export x;
    try {
        if (!take_arguments(x, argc, argv, out)) return 0; // --help, --version
        read_model(x, out);                                // <model>.dat
        read_stresses(x);                                  // -s: sx sy txy smax smin per element
        read_errors(x);                                    // -e: error in percent per element
        read_listing(x);                                   // -l: displacements per node
        number_nodes(x);                                   // -d, -m: node numbers
        derive_stresses(x);                                // von Mises, nodal means
        derive_reactions(x);                               // reactions at the restraints
        write_vtu(x, out);                                 // <grid>.vtu
    } catch (const common::Error& e) {
        return common::report(out, e);
    } catch (const std::bad_alloc&) {
        std::fputs(" out of core\n", out);
        return 1;
    }
    return common::finish(out);
}

} // namespace vtkexport
