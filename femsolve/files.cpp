// Result files of a run, the timing lines and the closing lines.
#include "femsolve.hpp"

#include "model/write.hpp"

namespace femsolve {

void openfile_fp2(Fem& fem) {
    fem.fp2_name = fem.project + ".fem";
    fem.fp2 = model::open_or_fail(fem.fp2_name, "w");
}

void openfile_fp3(Fem& fem) {
    fem.fp3_name = fem.project + ".str";
    fem.fp3 = model::open_or_fail(fem.fp3_name, "w");
}

void write_timing(Fem& fem) {
    long sec = static_cast<long>(fem.t2 - fem.t1);
    const char* time_line = "\n\n*** Time for analysis = %f min or %d sec ***\n";
    const char* iter_line = "*** no of iterations = %d ***\n";
    std::fprintf(fem.fp2, time_line, sec / 60.0, static_cast<int>(sec));
    std::fprintf(fem.fp2, iter_line, fem.iter);
    std::printf(time_line, sec / 60.0, static_cast<int>(sec));
    std::printf(iter_line, fem.iter);
    std::printf("*** The stresses are stored in %s.str ***\n", fem.project.c_str());
    std::printf("*** The results of FE  are stored in %s.fem ***\n", fem.project.c_str());
}

// Closes the stress file, then the listing; a file not written in full fails.
void close_results(Fem& fem) {
    std::FILE* f3 = fem.fp3;
    std::FILE* f2 = fem.fp2;
    fem.fp3 = fem.fp2 = nullptr;
    try {
        model::close_written(f3, fem.fp3_name);
    } catch (...) {
        std::fclose(f2);
        throw;
    }
    model::close_written(f2, fem.fp2_name);
}

} // namespace femsolve
