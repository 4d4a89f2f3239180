// Fuzz target: the plotter's input.dat read at its fixed columns, then
// drawn; the other files and the answers are those of a fixture
// case chosen by the input's length.
#include "psplot_run.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::enter_work_dir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* plot_case = fuzzing::plot_cases[size % fuzzing::plot_case_count];
    fuzzing::put_plot_case(plot_case, "input.dat");
    fuzzing::write_file("input.dat", data, size);
    fuzzing::run_psplot(fuzzing::plot_fixture(plot_case, "answers.txt"));
    return 0;
}
