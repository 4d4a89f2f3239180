// Helpers shared by the fuzz targets: the input as an open file, a private
// working directory, files written there, and a quiet console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzing {

// The fuzz input as a file open for reading (a memory stream; an empty input
// reads as an empty file).
inline std::FILE* open_input(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::tmpfile();
    return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

// The console of a run under the fuzzer, opened once: no answers to read
// (the arguments answer, or end of input), every line written to /dev/null.
inline std::FILE* no_answers() {
    static std::FILE* const null = std::fopen("/dev/null", "r");
    if (!null) std::abort();
    return null;
}
inline std::FILE* null_console() {
    static std::FILE* const null = std::fopen("/dev/null", "w");
    if (!null) std::abort();
    return null;
}

// A directory of this process, made once and removed when the process ends;
// every file a target writes lives in it.
inline const std::string& work_dir() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/planefem-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        return std::string(pattern);
    }();
    static const bool removed_at_exit = [] {
        return std::atexit([] {
                   std::error_code ec;
                   std::filesystem::remove_all(work_dir(), ec);
               }) == 0;
    }();
    (void)removed_at_exit;
    return dir;
}

// Writes `size` bytes to `path`, replacing it.
inline void write_file(const std::string& path, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

// Reads a whole file (a seed fixture) into a string.
inline std::string read_file(const std::string& path) {
    std::string s;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) std::abort();
    int c;
    while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

} // namespace fuzzing
