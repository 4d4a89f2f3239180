// Message formatting of the plotter's error type.
#include "error.hpp"

#include <cstdarg>
#include <cstdio>

namespace psplot {

void fail(const char* fmt, ...) {
    char buf[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    throw Error{buf};
}

} // namespace psplot
