// Fuzz target: a whole mesh generator run on the patch fixture with the
// fuzz input as its nodal size file: meshing, post-processing, transfer and
// output.
#include "common.hpp"

#include "meshgen/run.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dat =
        fuzzing::read_file(std::string(PLANEFEM_TEST_DATA) + "/meshgen/patch/plate.dat");
    fuzzing::write_file(fuzzing::work_dir() + "/plate.dat", dat.data(), dat.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::write_file(project + ".men", data, size);
    const char* argv[] = {"meshgen", project.c_str(), "1", "1"};
    meshgen::run(4, argv, fuzzing::no_answers(), fuzzing::null_console());
    return 0;
}
