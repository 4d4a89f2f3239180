// The one error type of the suite's programs: a one-line message that main
// prints on standard output before ending with status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace common {

struct Error : std::runtime_error {
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Builds a message with printf-style formatting.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Throws Error(format(...)).
[[noreturn]] void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace common
