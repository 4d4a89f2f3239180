// Checked opening and closing of the files the programs read and write.
#include "files.hpp"

#include "error.hpp"

namespace common {

std::FILE* open_or_fail(const std::string& name, const char* mode) {
    std::FILE* f = std::fopen(name.c_str(), mode);
    if (!f) fail("cannot open %s", name.c_str());
    return f;
}

void close_written(std::FILE* f, const std::string& name) {
    bool bad = std::ferror(f) != 0;
    if (std::fclose(f) != 0) bad = true;
    if (bad) fail("cannot write %s", name.c_str());
}

} // namespace common
