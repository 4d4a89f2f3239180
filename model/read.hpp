// Reading a model file by the free-format line rule, with the checks that
// every analysing program relies on.
#pragma once

#include "common/lines.hpp"
#include "model.hpp"

#include <cstdio>
#include <string>

namespace model {

// Writes "Enter the input file (.dat assumed)\n" to out and returns the next
// console line of `in` without its line end and trailing blanks (empty at
// end of input), cut at 4096 characters.
std::string ask_project(std::FILE* in, std::FILE* out);

// Reads the title, the time-step line, the counts line and the
// quadrilateral count. Refuses negative counts of records, and counts
// that call for more records than the file has characters left.
void read_head(common::LineReader& in, Model& m);

// Reads the records after the head: nodes, elements, links and
// quadrilaterals (skipped unless keep_all), materials, restraints, the load
// list and the node strings (skipped unless keep_all). Refuses what the
// analysis cannot use: corner, material, restraint and load node numbers out
// of range, clockwise or degenerate elements, elements whose squared sides
// overflow, used materials with E <= 0, t <= 0, |nu| >= 1 or
// E t / (1 - nu^2) >= 1e300, a file that ends early.
void read_body(common::LineReader& in, Model& m, bool keep_all);

// read_head, with the console echo of the programs that read a model file
// (echo_head): the title and time-step lines as far as they were read, also
// when the head is refused, before the failure is passed on.
void read_echoed_head(common::LineReader& in, Model& m, std::FILE* out);

// "<project>.dat" open for reading, closed at the end of the scope. Fails
// with "cannot open <file>" when it does not open.
struct ModelFile {
    std::string name;
    std::FILE* file;
    common::LineReader in;

    explicit ModelFile(const std::string& project);
    ~ModelFile();
    ModelFile(const ModelFile&) = delete;
    ModelFile& operator=(const ModelFile&) = delete;
};

// The reader of the analysis: reads "<project>.dat" whole, head and body.
// A program that echoes the head reads it through ModelFile and
// read_echoed_head, then read_body.
void rinput(Model& m, const std::string& project);

// Signed area of the triangle (xi,yi), (xj,yj), (xk,yk): positive when the
// corners run counterclockwise.
inline double signed_area(double xi, double yi, double xj, double yj, double xk, double yk) {
    return 0.5 * ((xj - xi) * (yk - yi) - (xk - xi) * (yj - yi));
}

} // namespace model
