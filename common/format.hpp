// Formatted records of the result files: common::print writes exactly what
// std::fprintf writes for the same format and values. %d, %e, %f and %s
// without flags (with width and precision) are written by std::to_chars,
// which rounds as printf does in the "C" locale; flags, a value that is not
// finite and any other conversion are handed to snprintf. A literal format
// is taken apart, and checked against the argument types, when the program
// is compiled.
#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace common {

// One argument of a format: an integer (with the width of its type, the
// length modifiers "", "l" and "ll"), a real or a string.
struct FormatArg {
    enum Kind : unsigned char { integer, real, text } kind;
    signed char longs = 0; // integers: 0 int, 1 long, 2 long long
    union {
        long long i;
        double r;
        const char* s;
    };

    constexpr FormatArg(int v) : kind(integer), i(v) {}
    constexpr FormatArg(long v) : kind(integer), longs(1), i(v) {}
    constexpr FormatArg(long long v) : kind(integer), longs(2), i(v) {}
    constexpr FormatArg(double v) : kind(real), r(v) {}
    constexpr FormatArg(const char* v) : kind(text), s(v) {}
};

namespace format_detail {

// The text of a format before one conversion, and the conversion: "%%", or
// "%<flags><width>.<precision><length><conv>" with its place in the format
// (for snprintf). conv 0: the text after the last conversion.
struct Field {
    short text_begin = 0, text_end = 0;
    short conversion_begin = 0, conversion_end = 0;
    short width = 0, precision = -1;
    signed char longs = 0;
    bool flags = false, other_length = false;
    char conv = 0;
};

constexpr int max_format = 32767; // characters of a format, so that offsets fit a short
constexpr int max_percents = 4;   // "%%" in a checked format, beside its conversions

constexpr bool is_in(std::string_view set, char c) {
    return set.find(c) != set.npos;
}

// Takes a format apart into at most `capacity` fields; the count, or -1 when
// it is not a format this module writes ('*' widths, a conversion cut off,
// more fields or characters than it holds).
constexpr int parse(const char* s, Field* out, int capacity) {
    int n = 0, p = 0, text = 0;
    while (true) {
        while (s[p] && s[p] != '%') ++p;
        if (n == capacity || p > max_format) return -1;
        Field& f = out[n++];
        f.text_begin = static_cast<short>(text);
        f.text_end = static_cast<short>(p);
        if (!s[p]) return n;
        f.conversion_begin = static_cast<short>(p++);
        if (s[p] == '%') {
            f.conv = '%';
        } else {
            while (is_in("-+ #0'", s[p])) {
                f.flags = true;
                ++p;
            }
            int width = 0, precision = -1;
            while (s[p] >= '0' && s[p] <= '9' && width < 10000) width = width * 10 + (s[p++] - '0');
            if (s[p] == '.') {
                precision = 0;
                ++p;
                while (s[p] >= '0' && s[p] <= '9' && precision < 10000)
                    precision = precision * 10 + (s[p++] - '0');
            }
            f.width = static_cast<short>(width);
            f.precision = static_cast<short>(precision);
            while (is_in("hlLqjzt", s[p])) {
                if (s[p] == 'l')
                    ++f.longs;
                else
                    f.other_length = true;
                ++p;
            }
            // Widths and precisions beyond 10000, '*', a format cut off.
            if (!s[p] || s[p] == '*' || (s[p] >= '0' && s[p] <= '9') || s[p] == '.') return -1;
            f.conv = s[p];
        }
        if (++p > max_format) return -1;
        f.conversion_end = static_cast<short>(p);
        text = p;
    }
}

// Whether a conversion takes an argument of this kind.
constexpr bool fits(const Field& f, const FormatArg& a) {
    if (is_in("diouxXc", f.conv))
        return a.kind == FormatArg::integer && !f.other_length && f.longs == a.longs;
    if (is_in("eEfFgGaA", f.conv))
        return a.kind == FormatArg::real && !f.other_length && f.longs <= 1;
    return f.conv == 's' && a.kind == FormatArg::text;
}

// Whether the conversions of fields take the arg_count arguments in order.
constexpr bool matches(const Field* fields, int count, const FormatArg* args, int arg_count) {
    int next = 0;
    for (int k = 0; k < count; ++k) {
        const Field& f = fields[k];
        if (f.conv == 0 || f.conv == '%') continue;
        if (next == arg_count || !fits(f, args[next++])) return false;
    }
    return next == arg_count;
}

} // namespace format_detail

// A format taken apart when the program is compiled: a format that does not
// match the types of its arguments does not compile.
template <class... Args> struct Format {
    static constexpr int capacity = sizeof...(Args) + 1 + format_detail::max_percents;
    const char* text;
    format_detail::Field fields[capacity];
    int count = 0;

    consteval Format(const char* s) : text(s) {
        count = format_detail::parse(s, fields, capacity);
        if (count < 0) throw std::logic_error("not a format of this module");
        // Arguments of the types of Args, for their kinds and lengths.
        constexpr FormatArg probes[] = {FormatArg(Args{})..., FormatArg(0)};
        if (!format_detail::matches(fields, count, probes, sizeof...(Args)))
            throw std::logic_error("the format does not match its arguments");
    }
};

// Writes the fields of a checked format with its arguments to the stream
// `out`, or appends them to `text` when `out` is null; the count of characters.
int write_fields(std::FILE* out, std::string* text, const char* format,
                 const format_detail::Field* fields, int count, const FormatArg* args);

// The same for a format known only when the program runs: -1, with nothing
// written, when it does not match the arguments.
int format_to(std::FILE* out, std::string* text, const char* format, const FormatArg* args,
              int arg_count);

// Records written to one stream (or appended to one text) from a loop while
// nothing else writes to it: collected in a buffer of the table's own and
// handed over in pieces of 64 KB rather than one stream call a record.
// flush() hands over the rest; so does the end of the table's scope.
struct Table {
    static constexpr std::size_t size = 64 * 1024;
    std::FILE* out = nullptr;
    std::string* text = nullptr;
    std::unique_ptr<char[]> buf;
    std::size_t used = 0;

    explicit Table(std::FILE* f);
    explicit Table(std::string* t);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    void flush();

    // As common::print(out, format, args...).
    template <class... Args>
    int print(const Format<std::type_identity_t<Args>...>& format, Args... args);
};

int write_fields(Table& table, const char* format, const format_detail::Field* fields, int count,
                 const FormatArg* args);

template <class... Args>
int Table::print(const Format<std::type_identity_t<Args>...>& format, Args... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return write_fields(*this, format.text, format.fields, format.count, list);
}

// Writes one formatted record, as std::fprintf(out, format, args...).
template <class... Args>
int print(std::FILE* out, const Format<std::type_identity_t<Args>...>& format, Args... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return write_fields(out, nullptr, format.text, format.fields, format.count, list);
}

// Appends to text what std::snprintf would write for format and args.
template <class... Args>
int print_to(std::string& text, const Format<std::type_identity_t<Args>...>& format, Args... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return write_fields(nullptr, &text, format.text, format.fields, format.count, list);
}

// print and print_to for a format given at run time.
template <class... Args> int print_runtime(std::FILE* out, const char* format, Args... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return format_to(out, nullptr, format, list, static_cast<int>(sizeof...(Args)));
}
template <class... Args> int print_runtime_to(std::string& text, const char* format, Args... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return format_to(nullptr, &text, format, list, static_cast<int>(sizeof...(Args)));
}

} // namespace common
