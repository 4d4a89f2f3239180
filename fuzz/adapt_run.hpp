// A whole run of the error estimator in the fuzzing directory on the
// project "plate", with the steps of its main; every file it left open is
// closed afterwards, whatever the outcome.
#pragma once

#include "common.hpp"

#include "adapt/adapt.hpp"
#include "model/error.hpp"

#include <vector>

namespace fuzzing {

// Copies the fixture files "<case>/plate.<extension>" into the fuzzing directory.
inline void copy_adapt_fixture(const char* extension) {
    std::string from = std::string(PLANEFEM_TEST_DATA) + "/adapt/three/plate" + extension;
    std::string text = read_file(from);
    write_file(work_dir() + "/plate" + extension, text.data(), text.size());
}

// Runs the estimator with `argv` (argc 1 or 3) and console answers `answers`.
inline void run_adapt(std::vector<const char*> argv, std::FILE* answers) {
    adapt::Adapt a;
    if (answers) a.answers = answers;
    try {
        adapt::command_line(a, static_cast<int>(argv.size()), argv.data());
        adapt::rinput(a);
        adapt::alloc_sort(a);
        adapt::openfile_fp2(a);
        adapt::allocate(a);
        adapt::elem_size_calc(a);
        adapt::openfile2(a);
        adapt::opena_fp6(a);
        adapt::r_stress(a);
        adapt::search_node(a);
        adapt::err(a);
        adapt::closing_lines(a);
        adapt::close_files(a);
    } catch (const model::Error&) {
    }
    for (std::FILE* f : {a.fp2, a.fp3, a.fp4, a.fp6})
        if (f) std::fclose(f);
}

} // namespace fuzzing
