// Message formatting for the suite's error type.
#include "error.hpp"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace common {

static std::string vformat(const char* fmt, va_list args) {
    // Measuring uses up a va_list, so it runs on a copy and leaves args for the second pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // Room for the null that vsnprintf adds: "ab" needs 3, and the string returned takes 2.
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    return s;
}

void fail(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    // va_end has to come before the throw, which leaves the function.
    va_end(args);
    throw Error(s);
}

} // namespace common
