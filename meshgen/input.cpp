// The background model file, read with the shared reader and its checks.
#include "input.hpp"

#include "common/error.hpp"
#include "model/read.hpp"

namespace meshgen {

void read_background(model::Model& bg, const std::string& project, std::FILE* out) {
    model::ModelFile file(project);
    model::read_echoed_head(file.in, bg, out);
    if (bg.nn > max_nodes || bg.ne > max_elems)
        common::fail("%s: %d nodes and %d elements; a background mesh holds at most %d and %d",
                     file.name.c_str(), bg.nn, bg.ne, max_nodes, max_elems);
    model::read_body(file.in, bg, true);
}

} // namespace meshgen
