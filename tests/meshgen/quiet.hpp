// The console of the phases that the tests run in-process: their progress
// lines go to /dev/null.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace meshgen_testing {

// A stream on /dev/null, open for the whole test program.
inline std::FILE* quiet_console() {
    static std::FILE* const null = [] {
        std::FILE* f = std::fopen("/dev/null", "w");
        if (!f) std::abort();
        return f;
    }();
    return null;
}

} // namespace meshgen_testing
