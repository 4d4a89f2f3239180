// Line reading of the plotter's input files and the console.
#include "input.hpp"

#include "common/error.hpp"

namespace psplot {

// Characters kept of one line: every field lies far before this; the rest of
// a longer line is read and dropped, so that no line can exhaust the memory.
constexpr std::size_t max_line = 1 << 16;

// Characters kept of a message that quotes a line or a value.
constexpr std::size_t max_message = 1023;

// The stream is read by this reader alone, so characters are taken without
// locking it for each one.
bool read_line(std::FILE* file, std::string& text) {
    text.clear();
    int c = getc_unlocked(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n' && c != '\r') {
        if (text.size() < max_line) text.push_back(static_cast<char>(c));
        c = getc_unlocked(file);
    }
    if (c == '\r') {
        int d = getc_unlocked(file);
        if (d != '\n' && d != EOF) std::ungetc(d, file);
    }
    return true;
}

void fail_quoting(std::string message) {
    if (message.size() > max_message) message.resize(max_message);
    throw common::Error(message);
}

void open_source(Source& in, const char* name) {
    in.name = name;
    in.line = 0;
    in.file = std::fopen(name, "r");
    if (!in.file) common::fail("cannot open %s", name);
}

bool next_line(Source& in) {
    if (!read_line(in.file, in.text)) return false;
    ++in.line;
    return true;
}

void need_line(Source& in, const char* what) {
    if (!next_line(in))
        common::fail("%s ends after line %d, before %s", in.name.c_str(), in.line, what);
}

namespace {

[[noreturn]] void bad_field(const Source& in, int col, int w, std::string_view f, const char* kind,
                            const char* what) {
    common::fail("%s, line %d, columns %d-%d: \"%.*s\" is not %s (%s)", in.name.c_str(), in.line,
                 col, col + w - 1, static_cast<int>(f.size()), f.data(), kind, what);
}

} // namespace

int int_at(const Source& in, int col, int w, Blanks blanks, const char* what) {
    std::string_view f = field(in.text, col, w);
    int v = 0;
    if (!read_int(f, blanks, v)) bad_field(in, col, w, f, "an integer", what);
    return v;
}

double real_at(const Source& in, int col, int w, int d, Blanks blanks, const char* what) {
    std::string_view f = field(in.text, col, w);
    double v = 0;
    if (!read_real(f, blanks, d, v)) bad_field(in, col, w, f, "a real", what);
    return v;
}

std::string_view first_value(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != ',' && text[j] != '/')
        ++j;
    return text.substr(i, j - i);
}

double next_free_real(Source& in, const char* what) {
    std::string_view value;
    do {
        need_line(in, what);
        value = first_value(in.text);
    } while (value.empty() && in.text.find_first_not_of(" \t") == std::string::npos);
    double v = 0;
    if (value.empty() || !read_real(value, Blanks::ignore, 0, v))
        fail_quoting(common::format("%s, line %d: \"%.*s\" is not a number (%s)", in.name.c_str(),
                                    in.line, static_cast<int>(value.size()), value.data(), what));
    return v;
}

} // namespace psplot
