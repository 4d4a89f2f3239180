// The legends: a column of eleven 12 x 12 boxes, bottom up, each labelled
// at its right, in legend units of 4.2 page units (about one point).
#include "fields.hpp"
#include "psplot.hpp"

#include <cmath>

namespace psplot {

constexpr double legend_scale = 4.166667; // undoes most of the page unit's 0.24 scale
constexpr int grey_legend_x = 711;        // legend units, origin of the grey legend
constexpr int colour_legend_x = 690;      // legend units, origin of the colour legends
constexpr int legend_y = 331;             // legend units, bottom of both legends

namespace {

// The scale written in its 4.1 field, as the page applies it.
double written_legend_scale() {
    return std::round(legend_scale * 10) / 10;
}

void legend_head(Plot& p, int x) {
    std::string s = " ";
    put_fixed(s, legend_scale, 4, 1);
    put_fixed(s, legend_scale, 4, 1);
    s += " scale /Times-Roman findfont 12 scalefont    setfont ";
    s += std::to_string(x) + " " + std::to_string(legend_y) + " translate";
    put_line(p, s);
}

// One box filled with fill_rgb, each component in a field of w columns with
// d decimals, and its label; then the origin moves up to the next box.
void colour_box(Plot& p, int w, int d, const std::string& label) {
    std::string s = "  1. setlinewidth ";
    for (double c : p.fill_rgb) put_fixed(s, c, w, d);
    s += " setrgbcolor 0 0 m                                               12 0 l 12 12 l "
         "0 12 l closepath gsave";
    put_line(p, s);
    put_line(p, " fill grestore 0 setgray stroke 17 0 m (" + label + ") show 0 15 translate");
}

// Stress legend: eleven values from -a to a (a the larger extreme
// magnitude), coloured as the elements are, labelled in exponent form.
void stress_legend(Plot& p) {
    double a = std::fabs(p.valmin);
    if (std::fabs(p.valmax) > a) a = std::fabs(p.valmax);
    for (int i = 0; i <= 10; ++i) {
        double v = 0;
        if (i < 5)
            v = -(static_cast<float>(5 - i) / 5.0f) * a;
        else if (i > 5)
            v = (static_cast<float>(i - 5) / 5.0f) * a;
        getrgbstr(p, v);
        std::string label;
        put_exp(label, v, 8, 2);
        colour_box(p, 4, 1, label);
    }
}

// The labels of the colour error legend: e in percent with two decimals,
// right-justified to the width of the largest error's label, when that is
// 0 or 0.1 % up to 10^5 %; otherwise in exponent form with two digits.
// Either way the eleven labels of a largest error above 0 are distinct and
// short enough for the page.
std::string error_label(double e, double largest) {
    std::string s;
    if (largest == 0 || (largest >= 0.1 && largest < 1e5)) {
        std::string widest;
        put_fixed(widest, largest, 8, 2);
        int w = static_cast<int>(widest.size() - widest.find_first_not_of(' '));
        put_fixed(s, e, w, 2);
    } else {
        put_exp(s, e, 8, 2);
    }
    return s + "%";
}

// Colour error legend: box i has the colour of an element whose error is
// i/10 of the largest one, labelled with that error in percent. Its
// components carry three decimals, so that neighbouring boxes keep distinct
// colours at any brightness from 0 to 0.99 (the elements' fills carry one).
void error_legend(Plot& p) {
    for (int i = 0; i <= 10; ++i) {
        double e = static_cast<double>(i) / 10 * p.errmax;
        getrgberr(p, e);
        colour_box(p, 6, 3, error_label(e, p.errmax));
    }
}

} // namespace

// Grey legend: box i has grey 1 - i/10 and the label "lo-hi%" of its band.
void index(Plot& p) {
    if (!p.error_plot && !p.stress_plot) return;
    legend_head(p, grey_legend_x);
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

// Colour legend: the stress legend in a stress plot, the colour error
// legend in an error plot.
void indexerrstr(Plot& p) {
    if (!p.error_plot && !p.stress_plot) return;
    legend_head(p, colour_legend_x);
    if (p.stress_plot)
        stress_legend(p);
    else
        error_legend(p);
}

// The grey legend for a grey error plot, the colour legend otherwise.
void legend(Plot& p) {
    if (p.error_plot && p.colour_mode != 1)
        index(p);
    else
        indexerrstr(p);
}

// A page draws a legend when it is a field plot of errors or stresses,
// not of domains; its left edge in points is its origin in legend units.
double legend_left(const Plot& p) {
    if (p.domain_plot || (!p.error_plot && !p.stress_plot)) return -1;
    int x = p.error_plot && p.colour_mode != 1 ? grey_legend_x : colour_legend_x;
    return x * written_legend_scale() * page_unit;
}

} // namespace psplot
