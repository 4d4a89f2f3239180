// Drawing a view into its page file, the choice of views, and the last
// console line of the run.
#include "fields.hpp"
#include "psplot.hpp"

namespace psplot {

// Views 1-3 draw two coordinates of the nodes (1 x, 2 y, 3 z); view 4 the
// parallel projection.
void plot(Plot& p, int view) {
    static const int columns[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    opench(p, view);
    if (view == 4)
        setga(p, true, 0, 0);
    else
        setga(p, false, columns[view - 1][0], columns[view - 1][1]);
    maxmin(p);
    setscale(p, p.xoff, p.yoff);
    openg(p);
    if (p.plot_elements) {
        psplottri(p, p.scale);
        psplotquad(p, p.scale);
    }
    if (p.plot_cables) pltcbl(p, p.scale);
    if (p.plot_strings) pltgst(p, p.scale);
    nodnum(p, p.scale);
    elemno(p, p.scale);
    if (!p.domain_plot) legend(p);
    closing(p);
}

// One view (2, 3 or 4 as answered, any other answer view 1) or all four in order.
void views(Plot& p) {
    if (ask_bool(p.con, "plot single view ? t/f")) {
        int view = ask_int(p.con, "view no   1/2/3/4 ?");
        plot(p, view >= 2 && view <= 4 ? view : 1);
    } else {
        for (int view = 1; view <= 4; ++view) plot(p, view);
    }
}

// The largest error, the scale of the last view drawn, and the smallest and
// largest element value.
void final_line(Plot& p) {
    std::string s;
    for (double x : {p.errmax, p.scale, p.valmin, p.valmax}) {
        s += " ";
        put_exp(s, x, 14, 7);
    }
    say(p.con, s);
}

} // namespace psplot
