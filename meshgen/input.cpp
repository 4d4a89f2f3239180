// The background model file, read with the shared reader and its checks.
#include "input.hpp"

#include "model/read.hpp"

namespace meshgen {

void read_background(model::Model& bg, const std::string& project, std::FILE* out) {
    model::ModelFile file(project);
    model::read_echoed_head(file.in, bg, out);
    model::read_body(file.in, bg, true);
}

} // namespace meshgen
