// Fuzz target: a model file as the analysis and the estimator read it.
#include "model_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::read_model(data, size, false);
    return 0;
}
