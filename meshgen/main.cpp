// meshgen: fills a coarse background mesh with a graded triangle mesh by an
// advancing front and writes it as the model file <project>o.dat.
#include "run.hpp"

int main(int argc, char** argv) {
    return meshgen::run(argc, argv, stdin, stdout);
}
