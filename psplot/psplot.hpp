// The plotter's program-wide tables and settings, and its operations.
// Tables are indexed from 0: node, element, link, ... number k is row k-1.
#pragma once

#include "console.hpp"
#include "input.hpp"
#include "model/model.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace psplot {

constexpr int title_width = 32;            // characters of the model title listed
constexpr double plot_width = 250;         // mm, width of the plot area
constexpr double plot_height = 200;        // mm, height of the plot area
constexpr float units_per_mm = 11.811025f; // page units (1/300 inch) per mm
constexpr double page_unit = 0.24;         // points per page unit

struct Plot {
    Plot() = default;
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;
    ~Plot(); // closes the listing and a page still open, keeping what was written

    // Plot settings: the answers of the dialogue.
    double brightness = 0;            // exponent control of the colour fields, 0..1
    bool plot_elements = false;       // draw triangles and quadrilaterals
    bool error_plot = false;          // fill elements from error.dat
    bool domain_plot = false;         // error.dat holds domain numbers
    int colour_mode = 0;              // 1: colour error fill by the largest error; else grey
    bool stress_plot = false;         // fill elements with one stress component
    bool plot_cables = false;         // draw the links
    bool plot_strings = false;        // draw the node strings
    bool number_nodes = false;        // write node numbers
    bool number_elements = false;     // write element numbers
    double reduction = 0;             // shrink factor of each element towards its centroid
    bool auto_scale = false;          // fit the drawing to the plot area
    float scale_factor = 0;           // mm of page per model unit when not auto_scale
    int stress_component = 0;         // 1..5: sx sy sxy smax smin; 0: the error column
    std::array<double, 3> fill_rgb{}; // current fill colour: red, green, blue

    // The model of input.dat as the plotter's reader takes it: node n's
    // coordinates beyond ndime are 0; elements, links and quadrilaterals at
    // their record positions; materials under their numbers (up to the
    // larger of nm and 20); restraints with ndime flags; iln counts the load
    // records read; a node string of any number of links.
    model::Model model;

    // Element values.
    std::vector<std::array<double, 6>> val; // element i at i-1: error (col 0), sx sy sxy smax smin
    double errmax = 0;                      // largest error magnitude (colour mode only)
    double valmin = 0, valmax = 0;          // extremes of column stress_component

    // Projection and scaling of the view being drawn.
    std::vector<std::array<double, 2>> prj;                // node n at n-1: u, v in model units
    double c1 = 0, c2 = 0, c3 = 0, s1 = 0, s2 = 0, s3 = 0; // www: cos, sin of alpha, 0, beta
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;         // extents of u and v
    double xdif = 0, ydif = 0;                             // xmax-xmin and 1.1 (ymax-ymin)
    double scale = 0;                                      // mm of page per model unit
    double xoff = 0, yoff = 0;                             // mm
    double upmm = 0;                                       // red: page units per mm
    double xoffp = 0, yoffp = 0;                           // red: offsets in page units
    double area_width = 0, area_height = 0;                // plot area of the view, mm

    // Files and console.
    Source input;                 // input.dat, open from the start of the run
    std::FILE* listing = nullptr; // plotout.dat, open for the whole run
    std::FILE* page = nullptr;    // page file of the view being drawn
    std::string page_name;        // its name
    Console con;                  // the run's console streams, not owned
};

// One line to the page file: `text` and a line end.
void put_line(Plot& p, const std::string& text);
// One line to the listing.
void list_line(Plot& p, const std::string& text);

// dialogue.cpp
void open_files(Plot& p);  // input.dat must open; creates plotout.dat
void dialogue(Plot& p);    // the questions of the run
void close_files(Plot& p); // plotout.dat, checked
// data.cpp (with gsdata), values.cpp
void data(Plot& p);
void gsdata(Plot& p, Source& in);
void read_errors(Plot& p);
void read_stresses(Plot& p);
void maxerr(Plot& p);
void maxstr(Plot& p);
// projection.cpp
void setga(Plot& p, bool projected, int first, int second);
std::array<double, 2> orthog(const Plot& p, double x, double y, double z);
void maxmin(Plot& p);
void setscale(Plot& p, double xoff, double yoff);
double page_x(const Plot& p, double scale, double u); // page unit of u, toward zero
double page_y(const Plot& p, double scale, double v);
void put_page_point(std::string& s, const Plot& p, double scale, double u, double v);
// frame.cpp
void opench(Plot& p, int view);
void openg(Plot& p);
void pborder(Plot& p, const std::string& title);
void closing(Plot& p);
// elements.cpp
void psplottri(Plot& p, double scale);
void psplotquad(Plot& p, double scale);
// shading.cpp
double grey_level(double e);
bool domain_colour(int d, std::array<double, 3>& rgb);
void getrgberr(Plot& p, double value);
void getrgbstr(Plot& p, double value);
void shaderr(Plot& p, int i);
void shaderr1(Plot& p, int i);
void shadste(Plot& p, int i);
void shadedom(Plot& p, int i);
// legend.cpp
void index(Plot& p);
void indexerrstr(Plot& p);
void legend(Plot& p);
double legend_left(const Plot& p); // points, left edge of the page's legend; -1 for none
// labels.cpp
void pltcbl(Plot& p, double scale);
void pltgst(Plot& p, double scale);
void nodnum(Plot& p, double scale);
void elemno(Plot& p, double scale);
// views.cpp
void plot(Plot& p, int view);
void views(Plot& p);
void final_line(Plot& p);

} // namespace psplot
