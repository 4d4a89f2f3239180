// Fuzz target: the plotter's console answers, on the files of the stress
// fixture with the error file of the grey one.
#include "psplot_run.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::enter_work_dir();
    fuzzing::put_plot_case("stress", "error.dat");
    fuzzing::put_plot_file("error.dat", fuzzing::plot_fixture("grey", "error.dat"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::run_psplot(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
