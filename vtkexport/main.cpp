// vtkexport: writes a model file and its results as a VTK XML unstructured
// grid for a viewer.
#include "vtkexport.hpp"

#include "model/error.hpp"

#include <cstdio>
#include <new>

int main(int argc, char** argv) {
    vtkexport::Export x;
    try {
        if (!vtkexport::take_arguments(x, argc, argv)) return 0; // --help, --version
        vtkexport::read_model(x);                                // <model>.dat
        vtkexport::read_stresses(x); // -s: sx sy txy smax smin per element
        vtkexport::read_errors(x);   // -e: error in percent per element
        vtkexport::read_listing(x);  // -l: displacements per node
        vtkexport::write_vtu(x);     // <grid>.vtu
    } catch (const model::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::printf(" out of core\n");
        return 1;
    }
    return 0;
}
