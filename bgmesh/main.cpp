// bgmesh: turns the geometry file <project>.geom into the project's
// background mesh <project>.dat, its sizes <project>.men and its boundary
// file <project>.bnd.
#include "run.hpp"

int main(int argc, char** argv) {
    return bgmesh::run(argc, argv, stdin, stdout);
}
