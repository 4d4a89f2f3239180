// psplot: draws a model file as PostScript pages in up to four views.
#include "error.hpp"
#include "psplot.hpp"

#include <cstdio>
#include <cstring>
#include <new>

// --help and --version: a single argument that prints the usage or the
// version and ends the run; every other command line is taken as before.
static bool usage_or_version(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("psplot %s\n", PLANEFEM_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::printf("%s",
                "usage: psplot   (no arguments; asks its settings on the console)\n"
                "reads   input.dat, a model file in the mesh layout; error.dat, element errors,\n"
                "        stress.dat, element stresses, when an error or stress plot is asked for\n"
                "writes  plotout.dat, the plot listing; pltf1.plt .. pltf4.plt, a page per view\n");
    return true;
}

int main(int argc, char** argv) {
    if (usage_or_version(argc, argv)) return 0;
    psplot::Plot p;
    try {
        psplot::open_files(p); // input.dat, plotout.dat
        psplot::dialogue(p);   // the plot settings
        psplot::data(p);       // model, strings, element values, listing
        psplot::views(p);      // one page per view drawn
        psplot::final_line(p);
        psplot::close_files(p);
    } catch (const psplot::Error& e) {
        std::printf(" %s\n", e.message.c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        std::printf(" out of core for the model tables\n");
        return 1;
    }
    // Progress lines that did not reach the console are a failed run too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
    return 0;
}
