// psplot: draws a model file as PostScript pages in up to four views.
#include "run.hpp"

int main(int argc, char** argv) {
    return psplot::run(argc, argv, stdin, stdout);
}
