// Links as thick lines, node strings as polylines, and node and element numbers.
#include "fields.hpp"
#include "psplot.hpp"

namespace psplot {

// All links as one path from end node 2 to end node 1, stroked 20 units wide
// with round caps.
void pltcbl(Plot& p, double scale) {
    if (p.model.nl <= 0) return;
    put_line(p, " stroke newpath ");
    for (int i = 1; i <= p.model.nl; ++i) {
        const int* l = &p.model.nodl[3 * (i - 1)];
        const auto& a = p.prj[l[1] - 1];
        const auto& b = p.prj[l[0] - 1];
        std::string s = " ";
        put_page_point(s, p, scale, a[0], a[1]);
        s += " m ";
        put_page_point(s, p, scale, b[0], b[1]);
        s += " l ";
        put_line(p, s);
    }
    put_line(p, "  1   setlinecap");
    put_line(p, "  20  setlinewidth stroke");
}

// Each node string as its own polyline; the path is closed back to the last
// string's first node and stroked 3 units wide at the end of this step.
void pltgst(Plot& p, double scale) {
    if (p.model.nstr <= 0) return;
    put_line(p, " stroke newpath");
    for (int s = 1; s <= p.model.nstr; ++s) {
        const auto& nodes = p.model.nsnod[s - 1];
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const auto& a = p.prj[nodes[k] - 1];
            std::string line = " ";
            put_page_point(line, p, scale, a[0], a[1]);
            line += k == 0 ? " m" : " l ";
            put_line(p, line);
        }
    }
    put_line(p, "  closepath 3 setlinewidth");
    put_line(p, " stroke");
}

// Node numbers 1..nn in 10-point Helvetica at the nodes; from 1000 up "***".
void nodnum(Plot& p, double scale) {
    if (!p.number_nodes) return;
    put_line(p, "  /Helvetica findfont                                  10 .24 div scalefont "
                "setfont ");
    for (int i = 1; i <= p.model.nn; ++i) {
        const auto& a = p.prj[i - 1];
        std::string s = " ";
        put_page_point(s, p, scale, a[0], a[1]);
        s += " m  (";
        put_int(s, i, 3);
        s += ") show ";
        put_line(p, s);
    }
}

// Element numbers at the centroids of corners 1-3, in Courier of 100 units.
void elemno(Plot& p, double scale) {
    if (!p.number_elements) return;
    for (int i = 1; i <= p.model.ne; ++i) {
        const auto e = model::corners(p.model, i - 1);
        const auto& a = p.prj[e[0] - 1];
        const auto& b = p.prj[e[1] - 1];
        const auto& c = p.prj[e[2] - 1];
        double u = (a[0] + b[0] + c[0]) / 3;
        double v = (a[1] + b[1] + c[1]) / 3;
        std::string s = "  /courier findfont 100 scalefont setfont ";
        put_page_point(s, p, scale, u, v);
        s += " m  (";
        put_int(s, i, 5);
        s += ") show";
        put_line(p, s);
    }
}

} // namespace psplot
