// The program-wide tables and scalars of the error estimator, and the run's
// steps as free functions over them: computations fill the tables, writers
// put what was filled into the report, the result files and the console.
#pragma once

#include "common/error.hpp"
#include "model/model.hpp"
#include "model/node_elements.hpp"

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace adapt {

constexpr int nstc = 3;             // stress components of an element or node: sx, sy, sxy
constexpr double target = 0.05;     // permissible error: 5 % of the rms element energy norm
constexpr double min_start = 1e30;  // start value of the smallest-size scan
constexpr double max_start = 1e-30; // start value of the largest-size scan
constexpr double grow_limit = 2;    // --grow: a new size at most twice the element's own
constexpr double shrink_limit = 4;  // --grow: and at least a quarter of it
constexpr double grade_ratio = 1.5; // --grow: sizes around a node within this ratio

struct Adapt {
    std::FILE* in = nullptr;  // console answers: the project name, hmin
    std::FILE* out = nullptr; // console lines
    std::string buf_s;        // project name; every file name is buf_s + extension
    double hmin = 0;          // smallest element size wanted in the new mesh, model units
    int hmin_def = 0;         // 1 when the project and hmin came from the command line
    bool recovery = false;    // --recovery: signed nodal means, error integrated over elements
    double accuracy = 0;      // --accuracy: global relative error wanted, a fraction; 0 without
    bool grow = false;        // --grow: sizes may grow, the error spread over the next mesh

    model::Model m;           // cord (2*nn), z, nod (4*ne, 1-based), amat (nm), nco, ncload
    model::NodeElements sort; // node-element table: sort.row(n), elements ascending, from 1

    std::vector<double> ste;     // 3*ne: sx, sy, sxy of element e at 3(e-1).. as read
    int ste_read = 0;            // elements whose stresses are in ste, from element 1
    std::vector<double> steAN;   // 3*nn: mean stress magnitudes at node n at 3(n-1)..
    std::vector<double> avg_ste; // 3*ne: smoothed element stress, mean of its corners' steAN
    std::vector<double> avg_err; // 3*ne: | |ste| - avg_ste |, per component

    std::array<double, 9> d1{}; // D of material 1, row by row
    std::array<double, 9> c1{}; // its inverse, the compliance (d1 again when c1_inverted is false)
    bool c1_inverted = false;   // whether d1 has an inverse
    std::vector<int> singular;  // elements (from 1, ascending) whose material's D has no inverse
    std::vector<double> err_norm;  // ne: error energy ||e||i^2 (stress^2 area / modulus)
    std::vector<double> disp_norm; // ne: energy of the smoothed stress ||u||i^2
    double eg = 0;                 // ||e||g^2, the sum of err_norm
    double ug = 0;                 // ||u||g^2, the sum of disp_norm
    double nita = 0;               // relative error of the mesh sqrt(eg / ug), a fraction
    double em = 0;                 // permissible error norm per element, target sqrt(ug / ne)
    std::vector<double> exi;       // ne: error ratio ||e||i / em; 0 for an element without error
    std::vector<double> nita_i;    // ne: ||e||i in percent of the rms element norm sqrt(ug / ne)

    std::vector<double> hi;        // ne: current size (mean side length), then the new size
    std::vector<double> he;        // ne: predicted size before scaling; 0 while unbounded
    double he_min = 0;             // smallest predicted size, the one scaled to hmin
    int imin = 0;                  // its element, from 1
    double he_max = 0;             // largest predicted size, given to the unbounded ones
    double mag = 0;                // magnification hmin / he_min
    int refined = 0;               // with an accuracy: elements whose new size is below their own
    int grown = 0;                 // with --grow: elements whose new size is above their own
    double grow_share = 0;         // with --grow: e_t^2, each next element's share of the error
    long long grow_elements = 0;   // with --grow: N, the next mesh's elements as the rule counts
    long long graded_elements = 0; // with --grow: the count of the graded sizes, the next mesh's
    int grow_passes = 0;           // with --grow: passes of the fixed point for N
    int sized = 0;                 // elements whose new size is in hi, from element 1
    int size_decimals = 6;       // decimals of the sizes in .me: 6, more in a model of small extent
    long long next_elements = 0; // elements the next mesh is predicted to have
    int next_copied = 0;         // elements of this mesh it copies unchanged

    std::FILE* fp2 = nullptr; // <project>.adp, the report (written)
    std::FILE* fp3 = nullptr; // <project>.str, the element stresses (read)
    std::FILE* fp4 = nullptr; // <project>.err, element errors in percent (written)
    std::FILE* fp6 = nullptr; // <project>.me, new element sizes (written)

    Adapt() = default;
    Adapt(const Adapt&) = delete;
    Adapt& operator=(const Adapt&) = delete;
    // The files still open (after a failure) are closed with what was written to them.
    ~Adapt();
};

// Runs `fill`, which fills a table from its first row on, then `write`, which
// writes the rows filled. When `fill` fails part way, the rows it filled are
// written before the failure passes on.
template <class Fill, class Write> void fill_then_write(Fill&& fill, Write&& write) {
    try {
        fill();
    } catch (const common::Error&) {
        write();
        throw;
    }
    write();
}

// command_line.cpp
bool parse_hmin(const std::string& text, double& hmin);
void command_line(Adapt& a, int argc, const char* const* argv);
void ask_hmin(Adapt& a);
bool parse_accuracy(const std::string& text, double& accuracy);

// inputs.cpp
void rinput(Adapt& a);
void alloc_sort(Adapt& a);
void allocate(Adapt& a);

// files.cpp
std::string file_name(const Adapt& a, const char* extension);
void openfile_fp2(Adapt& a);
void openfile2(Adapt& a);
void opena_fp6(Adapt& a);
void close_files(Adapt& a);

// sizes.cpp
void elem_size_calc(Adapt& a);

// stresses.cpp
void read_stresses(Adapt& a);
void r_stress(Adapt& a);
void search_node(Adapt& a);

// averaging.cpp
void avg(Adapt& a);
void smooth_elements(Adapt& a);

// norms.cpp
int inv(int n, double* a);
void elem_area(const Adapt& a, int e, double& area);
double energy(const double* c, const double* x);
void form_d1(Adapt& a);
bool element_compliance(const Adapt& a, int e, double c[9]);
void start_norms(Adapt& a);
double element_start(Adapt& a, int e, double c[9]);
void energy_disp_norm(Adapt& a);
void energy_norm_g(Adapt& a);
void u_norm_g(Adapt& a);
void error_ratios(Adapt& a);

// recovery.cpp: the recovery-based estimate (--recovery); avg_signed in
// averaging.cpp
void avg_signed(Adapt& a);
void smooth_signed(Adapt& a);
void recovered_norms(Adapt& a);

// accuracy.cpp: sizes for a requested accuracy (--accuracy)
void accuracy_sizes(Adapt& a);

// grading.cpp: sizes that may grow (--grow)
void spread_sizes(Adapt& a, std::vector<double>& sizes);
void grade_sizes(const Adapt& a, std::vector<double>& sizes);
void grow_sizes(Adapt& a);

// new_sizes.cpp
void min_he(std::span<const double> values, double& min, int& index);
void max_he(std::span<const double> values, double& max, int& index);
void predict_sizes(Adapt& a);
void bound_sizes(Adapt& a);
void scale_sizes(Adapt& a);
double size_digits(Adapt& a);

// next_mesh.cpp: the element count of the next mesh
void predict_next_mesh(Adapt& a);

// report.cpp: the sections of <project>.adp
void pr_steAN(const Adapt& a);
void pr_avg_ste(const Adapt& a);
void pr_avg_err(const Adapt& a);
void pr_D(std::FILE* f, const double* d);
void pr_norms(const Adapt& a);
void pr_errors(const Adapt& a);
void pr_sizes(const Adapt& a);
void pr_accuracy_sizes(const Adapt& a);

// results.cpp: <project>.gst, <project>.err, <project>.me
void write_gst(const Adapt& a);
void write_err(const Adapt& a);
void write_me(const Adapt& a);

// console.cpp: the console lines of the estimation
void echo_stresses(const Adapt& a);
void pr_singular(const Adapt& a);
void pr_nita(const Adapt& a);
void pr_he_bounds(const Adapt& a);
void pr_magnification(const Adapt& a);
void pr_accuracy(const Adapt& a);
void pr_grow(const Adapt& a);
void pr_next_mesh(std::FILE* f, const Adapt& a);
void closing_lines(const Adapt& a);

// estimate.cpp
void estm(Adapt& a);
void err(Adapt& a);
void err_alloc_glob(Adapt& a);

} // namespace adapt
