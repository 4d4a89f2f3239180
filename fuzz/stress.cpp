// Fuzz target: the stress file <project>.str read by the error estimator,
// which then estimates and writes the new sizes of the three-element fixture.
#include "adapt_run.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet_console();
    fuzzing::copy_adapt_fixture(".dat");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::write_file(project + ".str", data, size);
    fuzzing::run_adapt({"adapt", project.c_str(), "0.5"}, nullptr);
    return 0;
}
