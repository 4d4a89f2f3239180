// The shared start and end of a program's run.
#include "program.hpp"

#include <cstring>

namespace common {

bool usage_or_version(int argc, const char* const* argv, std::FILE* out, const char* program,
                      const char* usage) {
    // argc counts the program name, so past this test argv[1] exists.
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::fprintf(out, "%s %s\n", program, PLANEFEM_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "-h") != 0) return false;
    std::fputs(usage, out);
    return true;
}

int finish(std::FILE* out) {
    // ferror still reports an earlier failed write when this last flush succeeds.
    return std::fflush(out) != 0 || std::ferror(out) ? 1 : 0;
}

int report(std::FILE* out, const Error& e, const char* prefix) {
    // The message goes through %s, so a percent sign in it prints as it stands.
    std::fprintf(out, "%s%s\n", prefix, e.what());
    std::fflush(out);
    return 1;
}

} // namespace common
