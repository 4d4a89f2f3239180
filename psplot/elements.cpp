// Drawing the triangles and quadrilaterals of a view: the outline of each,
// shrunk towards its centroid by the reduction factor, and its fill.
#include "psplot.hpp"

#include <span>

namespace psplot {

namespace {

// Writes the outline of the polygon with the given corners (node numbers),
// starting from the last corner and returning to it.
template <std::size_t N> void outline(Plot& p, double scale, std::span<const int, N> corners) {
    std::array<std::array<double, 2>, N> pt;
    double cu = 0, cv = 0;
    for (std::size_t k = 0; k < N; ++k) {
        pt[k] = p.prj[corners[k] - 1];
        cu += pt[k][0];
        cv += pt[k][1];
    }
    cu /= N;
    cv /= N;
    if (p.reduction > 0)
        for (auto& q : pt) {
            // P + r (C - P): each corner moved towards the centroid C
            q[0] += p.reduction * (cu - q[0]);
            q[1] += p.reduction * (cv - q[1]);
        }
    std::string s = " ";
    put_page_point(s, p, scale, pt[N - 1][0], pt[N - 1][1]);
    s += " m ";
    put_line(p, s);
    for (std::size_t k = 0; k < N; ++k) {
        std::string d = " ";
        put_page_point(d, p, scale, pt[k][0], pt[k][1]);
        d += " l ";
        put_line(p, d);
    }
}

} // namespace

// Elements 1..ne: outline from corner 3 through 1, 2, 3; then the domain
// fill, the error fill and the stress fill, or a plain stroke.
void psplottri(Plot& p, double scale) {
    for (int i = 1; i <= p.model.ne; ++i) {
        outline<3>(p, scale, model::corners(p.model, i - 1));
        if (p.error_plot || p.stress_plot) {
            if (p.domain_plot) {
                shadedom(p, i);
            } else {
                if (p.colour_mode == 1)
                    shaderr1(p, i);
                else
                    shaderr(p, i);
                shadste(p, i);
            }
        } else {
            put_line(p, " stroke");
        }
    }
}

// Quadrilaterals 1..nq (no domain fill), then the caption of a grey error plot.
void psplotquad(Plot& p, double scale) {
    for (int q = 1; q <= p.model.nq; ++q) {
        outline<4>(p, scale, std::span<const int, 4>(&p.model.nodq[5 * (q - 1)], 4));
        if (p.error_plot || p.stress_plot) {
            if (p.colour_mode == 1)
                shaderr1(p, q);
            else
                shaderr(p, q);
            shadste(p, q);
        } else {
            put_line(p, " stroke");
        }
    }
    if (p.colour_mode != 1 && p.error_plot && !p.domain_plot) {
        put_line(p, " /Times-Roman findfont 50 scalefont setfont");
        put_line(p, " 1200 0 m (error plot) show");
    }
}

} // namespace psplot
