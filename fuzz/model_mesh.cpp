// Fuzz target: a model file as the mesh generator reads it, every record kept.
#include "model_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::read_model(data, size, true);
    return 0;
}
