// Reading console answers.
#include "console.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace common {

std::string console_line(std::FILE* in, std::size_t keep, bool trim) {
    std::string line;
    int c;
    // Characters past `keep` are still read up to the newline, so the rest of a long answer is not
    // taken for the next one.
    while ((c = std::getc(in)) != EOF && c != '\n')
        if (line.size() < keep) line.push_back(static_cast<char>(c));
    if (trim)
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
    return line;
}

int leading_int(std::string_view text) {
    // strtol needs a terminating null, which a string_view does not promise.
    const std::string s(text);
    const char* p = s.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    if (end == p) return 0;
    // An answer of 3000000000 becomes INT_MAX; strtol itself stops at the limits of long for still
    // longer numbers.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string ask_line(std::FILE* in, std::FILE* out, const char* prompt, std::size_t keep,
                     bool trim) {
    std::fputs(prompt, out);
    std::fflush(out);
    return console_line(in, keep, trim);
}

} // namespace common
