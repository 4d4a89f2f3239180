// Test support of femsolve: its run on a model file in a temporary
// directory with the console in memory, the tables of the files it writes,
// consoles for single operations, and the assembled stiffness of a model.
#pragma once

#include "common/files.hpp"
#include "femsolve/femsolve.hpp"
#include "femsolve/run.hpp"
#include "model/write.hpp"
#include "support/run_program.hpp"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace femsolve_testing {

namespace fs = std::filesystem;

// Console lines written to memory; text() is what was written so far.
class Console {
  public:
    Console() : file_(open_memstream(&data_, &size_)) {}
    ~Console() {
        std::fclose(file_);
        std::free(data_);
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    std::FILE* file() const { return file_; }
    std::string text() const {
        std::fflush(file_);
        return std::string(data_, size_);
    }

  private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// A console whose lines go nowhere, for operations that report progress.
inline std::FILE* quiet() {
    static std::FILE* null = std::fopen("/dev/null", "w");
    return null;
}

struct Outcome {
    int status = -1;
    std::string console; // every console line of the run
};

// femsolve::run with `args` after the program's name and `answers` as the
// console input.
inline Outcome run_femsolve(const std::vector<std::string>& args, const std::string& answers = "") {
    std::vector<const char*> argv{"femsolve"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::FILE* in = std::tmpfile();
    std::fputs(answers.c_str(), in);
    std::rewind(in);
    Console out;
    Outcome r;
    r.status = femsolve::run(static_cast<int>(argv.size()), argv.data(), in, out.file());
    r.console = out.text();
    std::fclose(in);
    return r;
}

// Writes `m` as the model file <project>.dat, in the mesh layout.
inline void write_model(const std::string& project, const model::Model& m) {
    const std::string name = project + ".dat";
    std::FILE* f = common::open_or_fail(name, "w");
    model::write_mesh_head(f, m.title, 0.0, 0.0);
    model::write_mesh_body(f, m);
    common::close_written(f, name);
}

// One analysis of `m` in a fresh directory: femsolve <dir>/model <solver>
// <renumber>, with the files it leaves.
struct Analysis {
    Outcome run;
    std::string listing, stresses, renumbered; // model.fem, model.str, mode_.dat
    bool results = false;                      // model.fem was created
};

inline Analysis analyse(const model::Model& m, int solver, int renumber) {
    testing_support::TempDir dir;
    const std::string project = (dir / "model").string();
    write_model(project, m);
    Analysis a;
    a.run = run_femsolve({project, std::to_string(solver), std::to_string(renumber)});
    a.results = fs::exists(project + ".fem");
    a.listing = testing_support::read_file(project + ".fem");
    a.stresses = testing_support::read_file(project + ".str");
    a.renumbered = testing_support::read_file(dir / "mode_.dat");
    return a;
}

// The displacement table of a listing: x and y of every node in order.
inline std::vector<double> displacements(const std::string& listing) {
    std::vector<double> u;
    std::istringstream in(listing);
    std::string line;
    bool table = false;
    while (std::getline(in, line)) {
        if (line.rfind("   Node", 0) == 0) {
            table = true;
            continue;
        }
        int n;
        double x, y;
        if (!table) continue;
        if (std::sscanf(line.c_str(), "%d %lf %lf", &n, &x, &y) != 3) break;
        u.insert(u.end(), {x, y});
    }
    return u;
}

// The rows of a stress file: sx, sy, txy, smax, smin of every element.
inline std::vector<std::vector<double>> stress_rows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<double> row(5);
        if (std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf", &row[0], &row[1], &row[2], &row[3],
                        &row[4]) == 5)
            rows.push_back(row);
    }
    return rows;
}

// The figure after `label` in the first console line that holds it; -1 when
// none does.
inline long long figure_after(const std::string& console, const std::string& label) {
    const auto at = console.find(label);
    return at == std::string::npos ? -1 : std::atoll(console.c_str() + at + label.size());
}

// The stiffness and load vector of `m` assembled with its restraints, its
// numbering as given: the band for Gaussian elimination (gauss 1), the
// compressed rows for conjugate gradients (gauss 0).
inline femsolve::Fem assembled(const model::Model& m, int gauss = 1) {
    femsolve::Fem fem;
    fem.out = quiet();
    fem.model = m;
    fem.gauss = gauss;
    femsolve::allocate_analysis(fem);
    femsolve::assemble(fem);
    return fem;
}

} // namespace femsolve_testing
