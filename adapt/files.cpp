// The run's files: names, opening in the run's order, the closing lines.
#include "adapt.hpp"

#include "model/write.hpp"

namespace adapt {

std::string file_name(const Adapt& a, const char* extension) {
    return a.buf_s + extension;
}

// Creates the report <project>.adp.
void openfile_fp2(Adapt& a) {
    a.fp2 = model::open_or_fail(file_name(a, ".adp"), "w");
}

// Opens the stress file and announces it, then creates <project>.err.
void openfile2(Adapt& a) {
    std::string str = file_name(a, ".str");
    a.fp3 = model::open_or_fail(str, "r");
    std::printf("opening %s for reading the stresses\n", str.c_str());
    a.fp4 = model::open_or_fail(file_name(a, ".err"), "w");
}

// Creates the mesh-parameter file <project>.me.
void opena_fp6(Adapt& a) {
    a.fp6 = model::open_or_fail(file_name(a, ".me"), "w");
}

// Tells where the three results are.
void closing_lines(const Adapt& a) {
    const char* p = a.buf_s.c_str();
    std::printf("*** Element errors are stored in %s.err ***\n", p);
    std::printf("*** Mesh parameters are in %s.me \n", p);
    std::printf("*** Adaptivity results are in %s.adp\n", p);
}

// Closes .adp, .str, .err and .me in this order; a written file that could
// not be written whole fails with "cannot write <file>".
void close_files(Adapt& a) {
    model::close_written(a.fp2, file_name(a, ".adp"));
    a.fp2 = nullptr;
    std::fclose(a.fp3);
    a.fp3 = nullptr;
    model::close_written(a.fp4, file_name(a, ".err"));
    a.fp4 = nullptr;
    model::close_written(a.fp6, file_name(a, ".me"));
    a.fp6 = nullptr;
}

} // namespace adapt
