// Formatted records through std::to_chars, byte for byte as printf.
#include "format.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace model {

namespace {

// Output collected in a buffer and handed to the stream (or the text) in
// large pieces.
struct Sink {
    Sink(std::FILE* f, std::string* t) : out(f), text(t) {}
    std::FILE* out;
    std::string* text;
    char buf[2048];
    std::size_t used = 0;
    long long total = 0;

    void put(const char* p, std::size_t n) {
        total += static_cast<long long>(n);
        if (used + n > sizeof buf) {
            flush();
            if (n > sizeof buf) {
                write(p, n);
                return;
            }
        }
        std::memcpy(buf + used, p, n);
        used += n;
    }
    void pad(int width, std::size_t n) {
        for (long long k = static_cast<long long>(n); k < width; ++k) put(" ", 1);
    }
    void write(const char* p, std::size_t n) {
        if (out) std::fwrite(p, 1, n, out);
        else text->append(p, n);
    }
    void flush() {
        if (used > 0) write(buf, used);
        used = 0;
    }
};

// One conversion of the format: "%<flags><width>.<precision><length><conv>".
struct Spec {
    const char* begin = nullptr; // at '%'
    const char* end = nullptr;   // past the conversion letter
    bool flags = false;
    int longs = 0;       // count of 'l' in the length modifier
    bool other_length = false; // any other length modifier
    int width = 0, precision = -1;
    char conv = 0;
};

bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool is_length(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}
bool is_integer_conv(char c) {
    return c == 'd' || c == 'i' || c == 'o' || c == 'u' || c == 'x' || c == 'X' || c == 'c';
}
bool is_real_conv(char c) {
    return c == 'e' || c == 'E' || c == 'f' || c == 'F' || c == 'g' || c == 'G' || c == 'a' ||
           c == 'A';
}

bool parse_spec(const char* p, Spec& s) {
    s.begin = p++;
    while (is_flag(*p)) {
        s.flags = true;
        ++p;
    }
    if (*p == '*') return false;
    while (*p >= '0' && *p <= '9') s.width = s.width * 10 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        if (*p == '*') return false;
        s.precision = 0;
        while (*p >= '0' && *p <= '9') s.precision = s.precision * 10 + (*p++ - '0');
    }
    while (is_length(*p)) {
        if (*p == 'l') ++s.longs;
        else s.other_length = true;
        ++p;
    }
    if (!*p) return false;
    s.conv = *p++;
    s.end = p;
    return true;
}

bool fits(const Spec& s, const FormatArg& a) {
    if (is_integer_conv(s.conv))
        return a.kind == FormatArg::integer && !s.other_length && s.longs == a.longs;
    if (is_real_conv(s.conv))
        return a.kind == FormatArg::real && !s.other_length && s.longs <= 1;
    if (s.conv == 's') return a.kind == FormatArg::text && a.s != nullptr;
    return false;
}

// The conversion by snprintf itself, for what the fast forms do not cover.
void by_printf(Sink& sink, const Spec& s, const FormatArg& a) {
    const std::string spec(s.begin, s.end);
    auto convert = [&](char* buf, std::size_t size) {
        if (a.kind == FormatArg::integer && a.longs == 0)
            return std::snprintf(buf, size, spec.c_str(), static_cast<int>(a.i));
        if (a.kind == FormatArg::integer && a.longs == 1)
            return std::snprintf(buf, size, spec.c_str(), static_cast<long>(a.i));
        if (a.kind == FormatArg::integer) return std::snprintf(buf, size, spec.c_str(), a.i);
        if (a.kind == FormatArg::real) return std::snprintf(buf, size, spec.c_str(), a.r);
        return std::snprintf(buf, size, spec.c_str(), a.s);
    };
    int n = convert(nullptr, 0);
    if (n <= 0) return;
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    convert(text.data(), text.size());
    sink.put(text.data(), static_cast<std::size_t>(n));
}

void convert_one(Sink& sink, const Spec& s, const FormatArg& a) {
    char tmp[400];
    if (!s.flags) {
        if (s.conv == 'd' && s.precision < 0) {
            auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, a.i);
            const std::size_t n = static_cast<std::size_t>(end - tmp);
            sink.pad(s.width, n);
            sink.put(tmp, n);
            return;
        }
        if ((s.conv == 'e' || s.conv == 'f') && std::isfinite(a.r)) {
            const auto form = s.conv == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
            auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, a.r, form,
                                           s.precision < 0 ? 6 : s.precision);
            if (ec == std::errc()) {
                const std::size_t n = static_cast<std::size_t>(end - tmp);
                sink.pad(s.width, n);
                sink.put(tmp, n);
                return;
            }
        }
        if (s.conv == 's' && s.precision < 0) {
            const std::size_t n = std::strlen(a.s);
            sink.pad(s.width, n);
            sink.put(a.s, n);
            return;
        }
    }
    by_printf(sink, s, a);
}

} // namespace

int format_to(std::FILE* out, std::string* text, const char* format,
              std::initializer_list<FormatArg> args) {
    // Check the whole format against the arguments before writing anything.
    const FormatArg* next = args.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        Spec s;
        if (!parse_spec(p, s) || next == args.end() || !fits(s, *next)) return -1;
        ++next;
        p = s.end - 1;
    }
    if (next != args.end()) return -1;

    Sink sink(out, text);
    next = args.begin();
    const char* p = format;
    while (*p) {
        const char* q = p;
        while (*q && *q != '%') ++q;
        sink.put(p, static_cast<std::size_t>(q - p));
        if (!*q) break;
        if (q[1] == '%') {
            sink.put("%", 1);
            p = q + 2;
            continue;
        }
        Spec s;
        parse_spec(q, s);
        convert_one(sink, s, *next++);
        p = s.end;
    }
    sink.flush();
    return static_cast<int>(sink.total);
}

} // namespace model
