// Fuzz target: a whole mesh generator run on the patch fixture with the
// fuzz input as its boundary file: the reader, the match to the background
// sides, curved side walks, the front, the distributed loads and the copy.
#include "common.hpp"

#include "meshgen/run.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string from = std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate.";
    for (const char* ext : {"dat", "men"}) {
        std::string text = fuzzing::read_file(from + ext);
        fuzzing::write_file(fuzzing::work_dir() + "/plate." + ext, text.data(), text.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::write_file(project + ".bnd", data, size);
    const char* argv[] = {"meshgen", project.c_str(), "1", "1"};
    meshgen::run(4, argv, fuzzing::no_answers(), fuzzing::null_console());
    return 0;
}
