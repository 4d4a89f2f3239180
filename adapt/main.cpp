// adapt: estimates the discretisation error of an analysed mesh from its
// element stresses and writes a new element size for every element.
#include "adapt.hpp"

#include "model/error.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    adapt::Adapt a;
    try {
        adapt::command_line(a, argc, argv);
        adapt::rinput(a);
        adapt::alloc_sort(a);
        adapt::openfile_fp2(a);
        adapt::allocate(a);
        adapt::elem_size_calc(a);
        adapt::openfile2(a);
        adapt::opena_fp6(a);
        adapt::r_stress(a);
        adapt::search_node(a);
        adapt::err(a);
        adapt::closing_lines(a);
        adapt::close_files(a);
    } catch (const model::Error& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
    return 0;
}
