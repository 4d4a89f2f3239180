// adapt: estimates the discretisation error of an analysed mesh from its
// element stresses and writes a new element size for every element.
#include "adapt.hpp"

#include "model/error.hpp"

#include <cstdio>
#include <cstring>

// --help and --version: a single argument that prints the usage or the
// version and ends the run; every other command line is taken as before.
static bool usage_or_version(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("adapt %s\n", PLANEFEM_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::printf("%s",
                "usage: adapt <project> <hmin>\n"
                "       adapt   (asks the project and hmin on the console)\n"
                "  <hmin>  the smallest element size of the next mesh; the others scale with it\n"
                "reads   <project>.dat, the analysed model; <project>.str, its element stresses\n"
                "writes  <project>.me, a new size for every element (for the next meshgen run)\n"
                "        <project>.err, the element errors in percent (for psplot)\n"
                "        <project>.adp, the report; <project>.gst, the averaged nodal stresses\n");
    return true;
}

int main(int argc, char** argv) {
    if (usage_or_version(argc, argv)) return 0;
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
    // Progress lines that did not reach the console are a failed run too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
    return 0;
}
