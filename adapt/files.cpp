// The run's files: names, opening in the run's order, closing.
#include "adapt.hpp"

#include "common/files.hpp"
#include "common/format.hpp"
#include "model/write.hpp"

#include <utility>

namespace adapt {

std::string file_name(const Adapt& a, const char* extension) {
    return a.buf_s + extension;
}

// Creates the report <project>.adp.
void openfile_fp2(Adapt& a) {
    a.fp2 = common::open_or_fail(file_name(a, ".adp"), "w");
}

// Opens the stress file and announces it, then creates <project>.err.
void openfile2(Adapt& a) {
    std::string str = file_name(a, ".str");
    a.fp3 = common::open_or_fail(str, "r");
    common::print(a.out, "opening %s for reading the stresses\n", str.c_str());
    a.fp4 = common::open_or_fail(file_name(a, ".err"), "w");
}

// Creates the mesh-parameter file <project>.me.
void opena_fp6(Adapt& a) {
    a.fp6 = common::open_or_fail(file_name(a, ".me"), "w");
}

// Closes .adp, .str, .err and .me in this order; a written file that could
// not be written whole fails with "cannot write <file>", and the files after
// it are left to the struct's end.
void close_files(Adapt& a) {
    common::close_written(std::exchange(a.fp2, nullptr), file_name(a, ".adp"));
    std::fclose(std::exchange(a.fp3, nullptr));
    common::close_written(std::exchange(a.fp4, nullptr), file_name(a, ".err"));
    common::close_written(std::exchange(a.fp6, nullptr), file_name(a, ".me"));
}

Adapt::~Adapt() {
    for (std::FILE* f : {fp2, fp3, fp4, fp6})
        if (f) std::fclose(f);
}

} // namespace adapt
