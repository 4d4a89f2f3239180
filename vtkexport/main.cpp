// vtkexport: writes a model file and its results as a VTK XML unstructured
// grid for a viewer.
#include "run.hpp"

int main(int argc, char** argv) {
    return vtkexport::run(argc, argv, stdin, stdout);
}
