// Element fills: grey bands of the error, colours of the error and of a
// stress component, and the colours of domain numbers.
#include "fields.hpp"
#include "psplot.hpp"

#include <cmath>

namespace psplot {

// Grey level of an error magnitude e (a fraction): 1.0 below 0.1 down to
// 0.0 from 1 up, in bands of 0.1 that include their lower edge. The edges
// and levels are single-precision numbers, e is compared as it is.
double grey_level(double e) {
    static const float edge[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    static const float grey[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (int k = 0; k < 10; ++k)
        if (e >= static_cast<double>(edge[k])) return grey[k];
    return 1.0f;
}

// Fill colour of domain d = 1..16; false (colour unchanged) for any other d.
bool domain_colour(int d, std::array<double, 3>& rgb) {
    static const float table[16][3] = {
        {0, 0, 1},          {0, 1, 0},          {0.9f, 0, 0.9f},    {0.9f, 0.9f, 0},
        {0, 0.9f, 0.9f},    {0.9f, 0.9f, 0.9f}, {0.9f, 0.7f, 0.7f}, {0.9f, 0.6f, 0.6f},
        {0.9f, 0.4f, 0.4f}, {0.8f, 0.8f, 0.9f}, {0.2f, 0.6f, 0.9f}, {0.7f, 0.4f, 0.9f},
        {0.7f, 0.9f, 0.7f}, {0.7f, 0.9f, 0.4f}, {0.5f, 0.7f, 0.5f}, {0.5f, 0.5f, 0.5f}};
    if (d < 1 || d > 16) return false;
    for (int c = 0; c < 3; ++c) rgb[c] = table[d - 1][c];
    return true;
}

namespace {

// A colour component kept within 0..1 (an undefined one is white).
double clamp01(double x) {
    if (x > 1) return 1;
    if (x >= 0) return x;
    if (x < 0) return 0;
    return 1;
}

// fill_rgb from a base colour and a ratio t: each channel 1 - (t (1 - base))^p
// with p = 1 - brightness, white at t = 0 and the base at t = 1.
void shade(Plot& p, const double (&base)[3], double t) {
    double power = 1 - p.brightness;
    for (int c = 0; c < 3; ++c) p.fill_rgb[c] = clamp01(1 - std::pow(t * (1 - base[c]), power));
}

void grey_fill(Plot& p, double g) {
    std::string s = " closepath gsave ";
    put_fixed(s, g, 4, 1);
    s += " setgray fill                  grestore stroke ";
    put_line(p, s);
    put_line(p, " 0.0 setgray");
}

void colour_fill(Plot& p) {
    std::string s = " closepath gsave ";
    for (double c : p.fill_rgb) {
        s += " ";
        put_fixed(s, c, 4, 1);
    }
    s += " setrgbcolor fill        grestore stroke ";
    put_line(p, s);
    put_line(p, " 0.0 setgray");
}

} // namespace

// Magenta by value / errmax; white when the largest error is 0.
void getrgberr(Plot& p, double value) {
    static const double magenta[3] = {1, 0, 1};
    if (p.errmax == 0) {
        p.fill_rgb = {1, 1, 1};
        return;
    }
    shade(p, magenta, value / p.errmax);
}

// Red for compression, green for tension, by value / a with a the larger
// magnitude of the extremes; white when both extremes are 0.
void getrgbstr(Plot& p, double value) {
    static const double red[3] = {1, 0, 0};
    static const double green[3] = {0, 1, 0};
    double a = std::fabs(p.valmin);
    if (std::fabs(p.valmax) > a) a = std::fabs(p.valmax);
    if (a == 0) {
        p.fill_rgb = {1, 1, 1};
        return;
    }
    if (value < 0)
        shade(p, red, value / (-a));
    else
        shade(p, green, value / a);
}

// Grey fill of row i by its error magnitude (ten times it in a domain plot).
void shaderr(Plot& p, int i) {
    if (!p.error_plot) return;
    double e = std::fabs(p.val[i - 1][0]);
    if (p.domain_plot) e *= 10;
    grey_fill(p, grey_level(e));
}

void shaderr1(Plot& p, int i) {
    getrgberr(p, p.val[i - 1][0]);
    colour_fill(p);
}

void shadste(Plot& p, int i) {
    if (!p.stress_plot) return;
    getrgbstr(p, p.val[i - 1][p.stress_component]);
    colour_fill(p);
}

// Domain d = 100 x the stored value, toward zero.
void shadedom(Plot& p, int i) {
    double d = std::trunc(100 * p.val[i - 1][0]);
    if (d >= 1 && d <= 16) domain_colour(static_cast<int>(d), p.fill_rgb);
    colour_fill(p);
}

} // namespace psplot
