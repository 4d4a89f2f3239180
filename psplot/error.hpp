// The one error type of the plotter: a one-line message that main prints on
// the console before ending with status 1.
#pragma once

#include <string>

namespace psplot {

struct Error {
    std::string message; // names the file and line, or the console answer, that failed
};

// Throws Error with a printf-style message.
[[noreturn]] void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace psplot
