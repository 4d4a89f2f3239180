// Fuzz target: the stress file <project>.str read by the error estimator,
// which then estimates and writes the new sizes of the three-element fixture;
// the whole run, its console on /dev/null.
#include "common.hpp"

#include "adapt/run.hpp"

namespace {

std::FILE* no_answers = nullptr; // /dev/null: the run asks nothing
std::FILE* console = nullptr;    // /dev/null: the run's console lines

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dat = fuzzing::read_file(PLANEFEM_TEST_DATA "/adapt/three/plate.dat");
    fuzzing::write_file(fuzzing::work_dir() + "/plate.dat", dat.data(), dat.size());
    no_answers = std::fopen("/dev/null", "r");
    console = std::fopen("/dev/null", "w");
    if (!no_answers || !console) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string project = fuzzing::work_dir() + "/plate";
    fuzzing::write_file(project + ".str", data, size);
    const char* argv[] = {"adapt", project.c_str(), "0.5"};
    adapt::run(3, argv, no_answers, console);
    return 0;
}
