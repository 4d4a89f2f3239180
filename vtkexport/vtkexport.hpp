// The exporter's tables: a model with the optional results of an analysis
// and of an error estimate, and the steps that read them and write the grid.
#pragma once

#include "model/model.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace vtkexport {

struct Export {
    model::Model model;       // the model file as read; its node numbers key the listing
    std::string model_name;   // the model file, ".dat" added when it was not given
    std::string vtu_name;     // the grid written, <name>.vtu
    std::string stress_name;  // element stress file (<project>.str), empty when not given
    std::string error_name;   // element error file (<project>.err), empty when not given
    std::string listing_name; // result listing (<project>.fem), empty when not given
    std::vector<double> ste;  // 5*ne: sx, sy, txy, smax, smin of element e at 5(e-1)..
    std::vector<double> err;  // ne: error of element e in percent at e-1
    std::vector<double> disp; // 2*nn: x and y displacement of node n at 2(n-1), 2(n-1)+1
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

// Writes the VTK XML unstructured grid: the triangles, the cell data read,
// the displacements as point data; writes the closing line to out.
void write_vtu(const Export& x, std::FILE* out);

} // namespace vtkexport
