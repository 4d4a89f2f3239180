// The command line of the exporter: the model file, the grid to write and
// the optional result files, each after its own flag.
#include "vtkexport.hpp"

#include "model/error.hpp"
#include "model/program.hpp"

#include <cstdio>
#include <string_view>

namespace vtkexport {

namespace {

// The --help answer; its first line is the usage line that a wrong command
// line fails with.
constexpr std::string_view usage =
    "usage: vtkexport <model>[.dat] <grid>.vtu [-s <stresses>] [-e <errors>] [-l <listing>]\n"
    "reads   <model>.dat, a model file; with -s its element stresses (.str of\n"
    "        femsolve), with -e its element errors (.err of adapt), with -l the\n"
    "        result listing (.fem of femsolve) for the displacements\n"
    "writes  <grid>.vtu, a VTK XML unstructured grid of the triangles: cell data\n"
    "        material, sx, sy, txy, smax, smin, error_percent; point data displacement\n"
    "The listing numbers the nodes as femsolve analysed them: with renumbering give\n"
    "the model file femsolve wrote, <project minus its last character>_.dat.\n";
constexpr std::string_view usage_line = usage.substr(0, usage.find('\n'));
constexpr int usage_width = static_cast<int>(usage_line.size());

} // namespace

bool take_arguments(Export& x, int argc, const char* const* argv, std::FILE* out) {
    if (model::usage_or_version(argc, argv, out, "vtkexport", usage.data())) return false;
    std::vector<std::string> names;
    for (int k = 1; k < argc; ++k) {
        std::string_view a = argv[k];
        std::string* target = a == "-s"   ? &x.stress_name
                              : a == "-e" ? &x.error_name
                              : a == "-l" ? &x.listing_name
                                          : nullptr;
        if (target) {
            if (k + 1 >= argc)
                model::fail("%s needs a file name; %.*s", argv[k], usage_width, usage_line.data());
            *target = argv[++k];
        } else {
            names.emplace_back(a);
        }
    }
    if (names.size() != 2) model::fail("%.*s", usage_width, usage_line.data());
    x.model_name = names[0];
    if (x.model_name.size() < 4 || x.model_name.compare(x.model_name.size() - 4, 4, ".dat") != 0)
        x.model_name += ".dat";
    x.vtu_name = names[1];
    return true;
}

} // namespace vtkexport
