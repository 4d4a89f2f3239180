// Checked opening and closing of the files the programs read and write.
#pragma once

#include <cstdio>
#include <string>

namespace common {

// Opens `name` with `mode`, failing with "cannot open <name>".
std::FILE* open_or_fail(const std::string& name, const char* mode);

// Closes a written file, failing with "cannot write <name>" when anything of
// it could not be written.
void close_written(std::FILE* f, const std::string& name);

} // namespace common
