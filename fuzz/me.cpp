// Fuzz target: the element size file <project>.me, read when no .men opens.
#include "sizes.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::background();
    unlink((fuzzing::work_dir() + "/sizes.men").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::read_size_file(data, size, ".me");
    return 0;
}
