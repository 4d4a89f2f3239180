// Page coordinates of the nodes (plain or projected), extents, scale and
// offsets of a view, and the mapping from model units to page units.
#include "fields.hpp"
#include "psplot.hpp"

#include <cmath>

namespace psplot {

constexpr double pi = 3.141592653589793;
constexpr double no_span_scale = 1.0e10; // scale candidate of a span that is exactly 0
constexpr double margin = 20;            // mm of the plot area kept free across and up

// Views 1-3: u, v of node i are its coordinates in columns first and second
// (1 x, 2 y, 3 z). View 4: asks the two angles and projects every node.
void setga(Plot& p, bool projected, int first, int second) {
    say(p.con, projected ? "isoyes = T" : "isoyes = F");
    const model::Model& m = p.model;
    // coordinate j (1 x, 2 y, 3 z) of the node at position i
    auto x = [&](int i, int j) { return j < 3 ? m.cord[2 * i + j - 1] : m.z[i]; };
    p.prj.assign(static_cast<std::size_t>(m.nn), {0, 0});
    if (!projected) {
        for (int i = 0; i < m.nn; ++i) p.prj[i] = {x(i, first), x(i, second)};
        return;
    }
    double alpha = ask_real(p.con, "input vertical angle") * pi / 180;
    double beta = ask_real(p.con, "input horizontal angle") * pi / 180;
    p.c1 = std::cos(alpha);
    p.s1 = std::sin(alpha);
    p.c2 = std::cos(0.0);
    p.s2 = std::sin(0.0);
    p.c3 = std::cos(beta);
    p.s3 = std::sin(beta);
    for (int i = 0; i < m.nn; ++i) p.prj[i] = orthog(p, m.cord[2 * i], m.cord[2 * i + 1], m.z[i]);
}

// Parallel projection: a turn of beta about z, then a tilt of alpha about
// the horizontal page axis (gamma = 0).
std::array<double, 2> orthog(const Plot& p, double x, double y, double z) {
    double u = p.c2 * p.c3 * x - p.c2 * p.s3 * y + p.s2 * z;
    double v = (p.s1 * p.s3 - p.c1 * p.s2 * p.c3) * x + (p.s1 * p.c3 + p.c1 * p.s2 * p.s3) * y +
               p.c1 * p.c2 * z;
    return {u, v};
}

// Extents of u and v, the scale (fitted into the plot area less 20 mm when
// auto_scale, else scale_factor) and the offsets: centred across, a third of
// the free height below. Appends the extents block to the listing.
void maxmin(Plot& p) {
    p.xmin = p.xmax = p.ymin = p.ymax = 0;
    if (p.model.nn >= 1) {
        p.xmin = p.xmax = p.prj[0][0];
        p.ymin = p.ymax = p.prj[0][1];
    }
    for (int i = 1; i <= p.model.nn; ++i) {
        double u = p.prj[i - 1][0], v = p.prj[i - 1][1];
        if (u < p.xmin) p.xmin = u;
        if (u > p.xmax) p.xmax = u;
        if (v < p.ymin) p.ymin = v;
        if (v > p.ymax) p.ymax = v;
    }
    p.xdif = p.xmax - p.xmin;
    p.ydif = static_cast<double>(1.1f) * (p.ymax - p.ymin);
    if (p.auto_scale) {
        double across = p.xdif == 0 ? no_span_scale : (p.area_width - margin) / p.xdif;
        double up = p.ydif == 0 ? no_span_scale : (p.area_height - margin) / p.ydif;
        p.scale = up > across ? across : up;
    } else {
        p.scale = p.scale_factor;
    }
    p.xoff = (p.area_width - p.scale * p.xdif) / 2 - p.scale * p.xmin;
    p.yoff = (p.area_height - p.scale * p.ydif) / 3 - p.scale * p.ymin;

    list_line(p, "");
    list_line(p, "");
    std::string s = " max min values:";
    for (double x : {p.xmin, p.xmax, p.ymin, p.ymax}) {
        s += "   ";
        put_fixed(s, x, 10, 4);
    }
    list_line(p, s);
}

void setscale(Plot& p, double xoff, double yoff) {
    p.upmm = units_per_mm;
    p.xoffp = xoff * p.upmm;
    p.yoffp = yoff * p.upmm;
}

// X = u * scale * 11.811025 + xoff * 11.811025, toward zero.
double page_x(const Plot& p, double scale, double u) {
    return std::trunc(u * scale * p.upmm + p.xoffp);
}

double page_y(const Plot& p, double scale, double v) {
    return std::trunc(v * scale * p.upmm + p.yoffp);
}

void put_page_point(std::string& s, const Plot& p, double scale, double u, double v) {
    put_point(s, page_x(p, scale, u), page_y(p, scale, v));
}

} // namespace psplot
