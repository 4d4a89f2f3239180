// Fuzz target: the nodal size file <project>.men.
#include "sizes.hpp"

#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::background();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::read_size_file(data, size, ".men");
    return 0;
}
