// Formatted records of the result files at the speed of the number
// conversions: model::print writes exactly what std::fprintf writes for the
// same format and values, with the conversions the writers use (%d, %e, %f
// and %s, with width and precision, and literal text) done by std::to_chars,
// which rounds as printf does in the "C" locale. A conversion with flags, a
// value that is not finite, or any other conversion is handed to snprintf,
// so every format gives the bytes of printf.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

namespace model {

// One argument of a format: an integer, a real or a string.
// An integer keeps the width of its type (the length modifiers "", "l" and
// "ll" of its conversion).
struct FormatArg {
    enum Kind { integer, real, text } kind;
    long long i = 0;
    int longs = 0; // 0 int, 1 long, 2 long long
    double r = 0;
    const char* s = nullptr;

    FormatArg(int v) : kind(integer), i(v) {}
    FormatArg(long v) : kind(integer), i(v), longs(1) {}
    FormatArg(long long v) : kind(integer), i(v), longs(2) {}
    FormatArg(double v) : kind(real), r(v) {}
    FormatArg(const char* v) : kind(text), s(v) {}
};

// Writes the formatted text to the stream `out`, or appends it to `text` when
// `out` is null; the count of characters, or -1 when the format does not
// match the arguments (nothing is written then).
int format_to(std::FILE* out, std::string* text, const char* format,
              std::initializer_list<FormatArg> args);

// Writes one formatted record, as std::fprintf(out, format, args...).
template <class... Args> int print(std::FILE* out, const char* format, Args... args) {
    return format_to(out, nullptr, format, {FormatArg(args)...});
}

// Appends to text what std::snprintf would write for format and args.
template <class... Args> int print_to(std::string& text, const char* format, Args... args) {
    return format_to(nullptr, &text, format, {FormatArg(args)...});
}

} // namespace model
