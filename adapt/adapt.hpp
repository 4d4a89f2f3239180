// The program-wide tables and scalars of the error estimator, and the run's
// steps as free functions over them.
#pragma once

#include "model/model.hpp"
#include "model/node_elements.hpp"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace adapt {

constexpr int nstc = 3;             // stress components of an element or node: sx, sy, sxy
constexpr double target = 0.05;     // permissible error: 5 % of the rms element energy norm
constexpr double min_start = 1e30;  // start value of the smallest-size scan
constexpr double max_start = 1e-30; // start value of the largest-size scan

struct Adapt {
    std::string buf_s;          // project name; every file name is buf_s + extension
    double hmin = 0;            // smallest element size wanted in the new mesh, model units
    int hmin_def = 0;           // 1 when the project and hmin came from the command line
    std::FILE* answers = stdin; // console answers: the project name, hmin

    model::Model m;           // cord (2*nn), z, nod (4*ne, 1-based), amat (nm), nco, ncload
    model::NodeElements sort; // node-element table: sort.row(n), elements ascending, from 1

    std::vector<double> ste;       // 3*ne: sx, sy, sxy of element e at 3(e-1).. as read
    std::vector<double> steAN;     // 3*nn: mean stress magnitudes at node n at 3(n-1)..
    std::vector<double> avg_ste;   // 3*ne: smoothed element stress, mean of its corners' steAN
    std::vector<double> avg_err;   // 3*ne: | |ste| - avg_ste |, per component
    std::vector<double> err_norm;  // ne: error energy ||e||i^2 (stress^2 area / modulus)
    std::vector<double> disp_norm; // ne: energy of the smoothed stress ||u||i^2
    std::vector<double> hi;        // ne: current size (mean side length), then the new size
    std::vector<double> he;        // ne: predicted size before scaling

    std::FILE* fp2 = nullptr; // <project>.adp, the report (written)
    std::FILE* fp3 = nullptr; // <project>.str, the element stresses (read)
    std::FILE* fp4 = nullptr; // <project>.err, element errors in percent (written)
    std::FILE* fp6 = nullptr; // <project>.me, new element sizes (written)
};

// command_line.cpp
bool parse_hmin(const std::string& text, double& hmin);
void command_line(Adapt& a, int argc, const char* const* argv);

// inputs.cpp
void rinput(Adapt& a);
void alloc_sort(Adapt& a);
void allocate(Adapt& a);

// files.cpp
std::string file_name(const Adapt& a, const char* extension);
void openfile_fp2(Adapt& a);
void openfile2(Adapt& a);
void opena_fp6(Adapt& a);
void closing_lines(const Adapt& a);
void close_files(Adapt& a);

// sizes.cpp
void elem_size_calc(Adapt& a);

// stresses.cpp
void r_stress(Adapt& a);
void search_node(Adapt& a);

// averaging.cpp
void avg(Adapt& a);
void smooth_elements(Adapt& a);
void pr_avg_ste(const Adapt& a);
void pr_avg_err(const Adapt& a);

// norms.cpp
int inv(int n, double* a);
void elem_area(const Adapt& a, int e, double& area);
void pr_D(std::FILE* f, const double* d);
void energy_disp__norm(Adapt& a);
void energy_norm_g(const Adapt& a, double& sum);
void u_norm_g(const Adapt& a, double& sum);

// new_sizes.cpp
void min_he(std::span<const double> values, double& min, int& index);
void max_he(std::span<const double> values, double& max, int& index);
void ask_hmin(Adapt& a);
void err_alloc_glob(Adapt& a, double eg, double ug);

// estimate.cpp
void estm(Adapt& a);
void err(Adapt& a);

} // namespace adapt
