// The exporter's tables: a model with the optional results of an analysis
// and of an error estimate, the figures derived from them, and the steps
// that read them, derive the figures and write the grid.
#pragma once

#include "model/model.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace vtkexport {

struct Export {
    model::Model model;        // the model file as read; its node numbers key the listing
    std::string model_name;    // the model file, ".dat" added when it was not given
    std::string vtu_name;      // the grid written, <name>.vtu
    std::string stress_name;   // element stress file (<project>.str), empty when not given
    std::string error_name;    // element error file (<project>.err), empty when not given
    std::string listing_name;  // result listing (<project>.fem), empty when not given
    std::string original_name; // -m: the model file femsolve was given, empty when not given
    bool derived = false;      // -d or -m: the derived arrays written as well
    std::vector<double> ste;   // 5*ne: sx, sy, txy, smax, smin of element e at 5(e-1)..
    std::vector<double> err;   // ne: error of element e in percent at e-1
    std::vector<double> disp;  // 2*nn: x and y displacement of node n at 2(n-1), 2(n-1)+1
    std::vector<int> node;     // nn: number of node n in the original model file (-m) or n
    std::vector<double> mises; // ne: von Mises stress of element e at e-1
    std::vector<double> nodal; // 4*nn: mean sx, sy, txy at node n and their von Mises, 4(n-1)..
    std::vector<double> react; // 2*nn: reaction x, y at node n (0 where free) at 2(n-1)..
};

// Takes the command line; returns false after writing the usage or the
// version (--help, --version) to out, when there is nothing more to do.
bool take_arguments(Export& x, int argc, const char* const* argv, std::FILE* out);

// Reads the model file with the analysis reader (its checks included) and
// echoes its head to out.
void read_model(Export& x, std::FILE* out);

// Each reads its file when it was named: one stress line (five values) or
// one error line per element, in element order; the displacements of every
// node from the listing. A missing or short file fails naming it and its line.
void read_stresses(Export& x);
void read_errors(Export& x);
void read_listing(Export& x);

// numbering.cpp: with the derived arrays, fills node: n itself, or with -m
// the node of the original model file at the very coordinates of node n.
// Fails naming the node when the counts differ, when a node lies at no node
// of the original or at one that another node took.
void number_nodes(Export& x);

// stresses.cpp: with the derived arrays and the stresses, the von Mises
// stress of each element, and at each node the plain mean of the signed sx,
// sy, txy of the elements that use it (0 at a node of no element) with the
// von Mises stress of that mean.
double von_mises(double sx, double sy, double txy);
void derive_stresses(Export& x);

// reactions.cpp: with the derived arrays and the displacements, the
// reactions R = K u - f in the restrained directions (0 in the free ones):
// K u summed element by element from the element stiffness, f the nodal
// loads of the model.
void derive_reactions(Export& x);

// Writes the VTK XML unstructured grid: the triangles, the cell data read,
// the displacements as point data, the derived arrays after them; writes the
// closing line to out.
void write_vtu(const Export& x, std::FILE* out);

} // namespace vtkexport
