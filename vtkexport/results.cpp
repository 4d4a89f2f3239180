// Reading the model file and the result files of femsolve and adapt that
// belong to it.
#include "vtkexport.hpp"

#include "common/error.hpp"
#include "common/lines.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

#include <cstdio>
#include <string_view>

namespace vtkexport {

namespace {

// An open text file read record by record, closed at the end of its scope.
struct Source {
    std::FILE* file;
    common::LineReader in;
    explicit Source(const std::string& name) : file(std::fopen(name.c_str(), "r")), in(file, name) {
        if (!file) common::fail("cannot open %s", name.c_str());
    }
    ~Source() { std::fclose(file); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
};

} // namespace

void read_model(Export& x, std::FILE* out) {
    model::ModelFile file(x.model_name.substr(0, x.model_name.size() - 4));
    model::read_echoed_head(file.in, x.model, out);
    model::read_body(file.in, x.model, false);
}

void read_stresses(Export& x) {
    if (x.stress_name.empty()) return;
    Source s(x.stress_name);
    x.ste.assign(5 * static_cast<std::size_t>(x.model.ne), 0.0);
    for (int e = 0; e < x.model.ne; ++e) {
        std::string what = "the stresses of element " + std::to_string(e + 1);
        common::read_record(s.in, what, "rrrrr", std::span<double>(&x.ste[5 * e], 5));
    }
}

void read_errors(Export& x) {
    if (x.error_name.empty()) return;
    Source s(x.error_name);
    x.err.assign(static_cast<std::size_t>(x.model.ne), 0.0);
    for (int e = 0; e < x.model.ne; ++e) {
        std::string what = "the error of element " + std::to_string(e + 1);
        common::read_record(s.in, what, "r", std::span<double>(&x.err[e], 1));
    }
}

// The displacements follow the heading line "   Node   x-def ...", one line
// "node x y" per node in node order.
void read_listing(Export& x) {
    if (x.listing_name.empty()) return;
    Source s(x.listing_name);
    for (;;) {
        s.in.expect("the displacement table");
        std::vector<std::string_view> words = common::split(s.in.text());
        if (words.size() >= 2 && words[0] == "Node" && words[1] == "x-def") break;
    }
    x.disp.assign(2 * static_cast<std::size_t>(x.model.nn), 0.0);
    for (int n = 1; n <= x.model.nn; ++n) {
        std::string what = "the displacements of node " + std::to_string(n);
        double v[3];
        common::read_record(s.in, what, "irr", v);
        if (static_cast<int>(v[0]) != n)
            s.in.fail("node " + std::to_string(static_cast<int>(v[0])) + " where node " +
                      std::to_string(n) + " of " + x.model_name + " was expected");
        x.disp[2 * (n - 1)] = v[1];
        x.disp[2 * (n - 1) + 1] = v[2];
    }
}

} // namespace vtkexport
