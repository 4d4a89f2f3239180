// The start of the run: input.dat and plotout.dat, and the questions that
// set the plot settings.
#include "common/error.hpp"
#include "psplot.hpp"

namespace psplot {

Plot::~Plot() {
    if (listing) std::fclose(listing);
    if (page) std::fclose(page);
}

void open_files(Plot& p) {
    open_source(p.input, "input.dat");
    p.listing = std::fopen("plotout.dat", "w");
    if (!p.listing) common::fail("cannot open plotout.dat");
}

// Each question is asked only when the answers before it make it matter;
// a question not asked leaves its setting false or 0.
void dialogue(Plot& p) {
    Console& c = p.con;
    say(c, "output device is postscript file pltf*.plt");
    p.brightness = ask_real(c, "Brightness controll factor [0.]...[1.]");
    p.plot_elements = ask_bool(c, "plot membrane elements ? (t/f)");
    p.error_plot = ask_bool(c, "plot element errors or Domain dec? (t/f)");
    if (p.error_plot) {
        p.domain_plot = ask_bool(c, "is this for domain decomposition plot ? (t/f)");
        if (!p.domain_plot)
            p.colour_mode = ask_int(c, "if color error plot w.r.t. max error is required [1]");
    } else {
        p.stress_plot = ask_bool(c, "plot stress ? (t/f)");
    }
    p.plot_cables = ask_bool(c, "plot cable elements ?    (t/f)");
    p.plot_strings = ask_bool(c, "plot g strings ?   (t/f)");
    p.number_nodes = ask_bool(c, "number nodes ?           (t/f)");
    p.number_elements = ask_bool(c, "number elements ? (t/f)");
    p.reduction = ask_real(c, "element reduction factor ? (0.0 - 1.0)");
    p.auto_scale = ask_bool(c, "auto scale ?             (t/f)");
    if (!p.auto_scale) p.scale_factor = ask_float(c, "scale factor ?");
}

void close_files(Plot& p) {
    bool bad = std::ferror(p.listing) != 0;
    if (std::fclose(p.listing) != 0) bad = true;
    p.listing = nullptr;
    if (bad) common::fail("cannot write plotout.dat");
}

} // namespace psplot
