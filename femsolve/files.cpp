// The result files of a run: opened, closed in full, or closed as they stand.
#include "femsolve.hpp"

#include "common/files.hpp"
#include "model/write.hpp"

namespace femsolve {

void openfile_fp2(Fem& fem) {
    fem.fp2_name = fem.project + ".fem";
    fem.fp2 = common::open_or_fail(fem.fp2_name, "w");
}

void openfile_fp3(Fem& fem) {
    fem.fp3_name = fem.project + ".str";
    fem.fp3 = common::open_or_fail(fem.fp3_name, "w");
}

// Closes the stress file, then the listing; a file not written in full fails.
void close_results(Fem& fem) {
    std::FILE* f3 = fem.fp3;
    std::FILE* f2 = fem.fp2;
    fem.fp3 = fem.fp2 = nullptr;
    try {
        common::close_written(f3, fem.fp3_name);
    } catch (...) {
        std::fclose(f2);
        throw;
    }
    common::close_written(f2, fem.fp2_name);
}

// A failed run leaves its result files with what was written before the
// failure.
void discard_results(Fem& fem) {
    for (std::FILE** f : {&fem.fp3, &fem.fp2})
        if (*f) {
            std::fclose(*f);
            *f = nullptr;
        }
}

} // namespace femsolve
