// adapt: estimates the discretisation error of an analysed mesh from its
// element stresses and writes a new element size for every element.
#include "run.hpp"

int main(int argc, char** argv) {
    return adapt::run(argc, argv, stdin, stdout);
}
