// The command line of the exporter: the model file, the grid to write and
// the optional result files, each after its own flag, and the flags of the
// derived arrays.
#include "vtkexport.hpp"

#include "common/error.hpp"
#include "common/program.hpp"

#include <cstdio>
#include <string_view>

namespace vtkexport {

namespace {

// The --help answer; its first line, the usage of the files, is the line
// that a wrong command line fails with.
constexpr std::string_view usage =
    "usage: vtkexport <model>[.dat] <grid>.vtu [-s <stresses>] [-e <errors>] [-l <listing>]\n"
    "                 [-d] [-m <original>[.dat]]\n"
    "reads   <model>.dat, a model file; with -s its element stresses (.str of\n"
    "        femsolve), with -e its element errors (.err of adapt), with -l the\n"
    "        result listing (.fem of femsolve) for the displacements\n"
    "writes  <grid>.vtu, a VTK XML unstructured grid of the triangles: cell data\n"
    "        material, sx, sy, txy, smax, smin, error_percent; point data displacement\n"
    "-d      adds the derived arrays: point data node (the node numbers); with -s\n"
    "        cell data von_mises, point data sx_node, sy_node, txy_node (the mean of\n"
    "        the elements at the node) and von_mises_node; with -l point data\n"
    "        reaction (K u - f in the restrained directions, 0 in the free ones)\n"
    "-m      as -d, node numbered as in <original>.dat, the model file femsolve was\n"
    "        given: each node is the node there at the same coordinates\n"
    "The listing numbers the nodes as femsolve analysed them: with renumbering give\n"
    "the model file femsolve wrote, <project minus its last character>_.dat.\n";
constexpr std::string_view usage_line = usage.substr(0, usage.find('\n'));
constexpr int usage_width = static_cast<int>(usage_line.size());

// A model file's name, ".dat" added when it does not end so.
std::string with_dat(std::string name) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".dat") != 0) name += ".dat";
    return name;
}

} // namespace

bool take_arguments(Export& x, int argc, const char* const* argv, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "vtkexport", usage.data())) return false;
    std::vector<std::string> names;
    for (int k = 1; k < argc; ++k) {
        std::string_view a = argv[k];
        std::string* target = a == "-s"   ? &x.stress_name
                              : a == "-e" ? &x.error_name
                              : a == "-l" ? &x.listing_name
                              : a == "-m" ? &x.original_name
                                          : nullptr;
        if (a == "-d" || a == "-m") x.derived = true;
        if (a == "-d") continue;
        if (target) {
            if (k + 1 >= argc)
                common::fail("%s needs a file name; %.*s", argv[k], usage_width, usage_line.data());
            *target = argv[++k];
        } else {
            names.emplace_back(a);
        }
    }
    if (names.size() != 2) common::fail("%.*s", usage_width, usage_line.data());
    x.model_name = with_dat(names[0]);
    if (!x.original_name.empty()) x.original_name = with_dat(x.original_name);
    x.vtu_name = names[1];
    return true;
}

} // namespace vtkexport
