// The legends: a column of eleven 12 x 12 boxes, bottom up, each labelled
// at its right, in units of about one point.
#include "fields.hpp"
#include "psplot.hpp"

#include <cmath>

namespace psplot {

constexpr double legend_scale = 4.166667; // undoes most of the page unit's 0.24 scale

namespace {

void legend_head(Plot& p, const char* origin) {
    std::string s = " ";
    put_fixed(s, legend_scale, 4, 1);
    put_fixed(s, legend_scale, 4, 1);
    s += " scale /times-roman findfont 12 scalefont    setfont ";
    s += origin;
    s += " translate";
    put_line(p, s);
}

} // namespace

// Grey legend: box i has grey 1 - i/10 and the label "lo-hi%" of its band.
void index(Plot& p) {
    if (!p.error_plot && !p.stress_plot) return;
    legend_head(p, "711 331");
    for (int i = 0; i <= 10; ++i) {
        float g = 1.0f - static_cast<float>(i) / 10.0f;
        int lo = 10 * i;
        int hi = 10 * (i + 1);
        if (hi > 99) hi = 100;
        std::string s = "  1. setlinewidth ";
        put_fixed(s, g, 4, 1);
        s += " setgray   0 0 m             12 0 l 12 12 l 0 12 l closepath gsave";
        put_line(p, s);
        std::string t = " fill grestore 0 setgray stroke 17 0 m (";
        put_int(t, lo, 3);
        t += "-";
        put_int(t, hi, 3);
        t += "%) show 0 15 translate";
        put_line(p, t);
    }
}

// Colour legend: in a stress plot eleven values from -a to a (a the larger
// extreme magnitude) labelled in exponent form; in an error plot 0, 10, ...
// 100 labelled in percent.
void indexerrstr(Plot& p) {
    if (!p.error_plot && !p.stress_plot) return;
    legend_head(p, "690 331");
    double a = std::fabs(p.valmin);
    if (std::fabs(p.valmax) > a) a = std::fabs(p.valmax);
    for (int i = 0; i <= 10; ++i) {
        double v = 0;
        if (p.stress_plot) {
            if (i < 5)
                v = -(static_cast<float>(5 - i) / 5.0f) * a;
            else if (i > 5)
                v = (static_cast<float>(i - 5) / 5.0f) * a;
            getrgbstr(p, v);
        } else {
            v = static_cast<float>(i) / 10.0f * 100.0f;
            getrgberr(p, v);
        }
        std::string s = "  1. setlinewidth ";
        for (double c : p.fill_rgb) put_fixed(s, c, 4, 1);
        s += " setrgbcolor 0 0 m                                               12 0 l 12 12 l "
             "0 12 l closepath gsave";
        put_line(p, s);
        std::string t = " fill grestore 0 setgray stroke 17 0 m (";
        if (p.stress_plot) {
            put_exp(t, v, 8, 2);
            t += ") show 0 15 translate";
        } else {
            put_int(t, 10 * i, 3);
            t += "%) show 0 15 translate";
        }
        put_line(p, t);
    }
}

// The grey legend for a grey error plot, the colour legend otherwise.
void legend(Plot& p) {
    if (p.error_plot && p.colour_mode != 1)
        index(p);
    else
        indexerrstr(p);
}

} // namespace psplot
