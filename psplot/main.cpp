// psplot: draws a model file as PostScript pages in up to four views.
#include "error.hpp"
#include "psplot.hpp"

#include <cstdio>
#include <new>

int main() {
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
    return 0;
}
