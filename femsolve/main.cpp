// femsolve: plane-stress analysis of a model file with constant-strain
// triangles; writes <project>.fem, <project>.str and the renumbered model file.
#include "run.hpp"

int main(int argc, char** argv) {
    return femsolve::run(argc, argv, stdin, stdout);
}
