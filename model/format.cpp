// Formatted records through std::to_chars, byte for byte as printf.
#include "format.hpp"

#include "digits.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace model {

namespace {

using format_detail::Field;

// Output collected in a buffer and handed to the stream (or the text) in
// large pieces. Every conversion but snprintf's fits `room` characters.
struct Sink {
    // room: what reserve() guarantees; a fast conversion is a field of at
    // most `scratch` columns, or a text of at most 360 characters ("%.39f"
    // of a value near 1e308), converted from `scratch` on and then moved.
    static constexpr std::size_t room = 512, scratch = 112;
    Sink(std::FILE* f, std::string* t, char* b, std::size_t n, std::size_t already)
        : out(f), text(t), buf(b), size(n), used(already) {}
    std::FILE* out;
    std::string* text;
    char* buf;        // `size` characters, at least room
    std::size_t size;
    std::size_t used; // characters in buf not yet handed over
    long long total = 0;

    // Space for at least `room` more characters.
    char* reserve() {
        if (used + room > size) flush();
        return buf + used;
    }
    void commit(char* end) {
        const std::size_t n = static_cast<std::size_t>(end - (buf + used));
        used += n;
        total += static_cast<long long>(n);
    }
    void put(const char* p, std::size_t n) {
        if (n > room) {
            flush();
            write(p, n);
            total += static_cast<long long>(n);
            return;
        }
        if (n == 0) return; // a conversion at the start of a format, or two in a row
        char* at = reserve();
        std::memcpy(at, p, n);
        commit(at + n);
    }
    void write(const char* p, std::size_t n) {
        if (!out) text->append(p, n);
#ifdef __GLIBC__
        // The programs write each stream from one thread: no lock per record.
        else fwrite_unlocked(p, 1, n, out);
#else
        else std::fwrite(p, 1, n, out);
#endif
    }
    void flush() {
        if (used > 0) write(buf, used);
        used = 0;
    }
};

// The conversion by snprintf itself, for what the fast forms do not cover.
void by_printf(Sink& sink, const char* format, const Field& f, const FormatArg& a) {
    const std::string text(format + f.spec_begin, static_cast<std::size_t>(f.spec_end - f.spec_begin));
    const char* conversion = text.c_str();
    auto convert = [&](char* buf, std::size_t size) {
        if (a.kind == FormatArg::integer && a.longs == 0)
            return std::snprintf(buf, size, conversion, static_cast<int>(a.i));
        if (a.kind == FormatArg::integer && a.longs == 1)
            return std::snprintf(buf, size, conversion, static_cast<long>(a.i));
        if (a.kind == FormatArg::integer) return std::snprintf(buf, size, conversion, a.i);
        if (a.kind == FormatArg::real) return std::snprintf(buf, size, conversion, a.r);
        return std::snprintf(buf, size, conversion, a.s);
    };
    const int n = convert(nullptr, 0);
    if (n <= 0) return;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    convert(out.data(), out.size());
    sink.put(out.data(), static_cast<std::size_t>(n));
}

// Digits of an integer, with its sign.
int integer_length(long long i) {
    static constexpr unsigned long long powers[] = {1ULL,
                                                    10ULL,
                                                    100ULL,
                                                    1000ULL,
                                                    10000ULL,
                                                    100000ULL,
                                                    1000000ULL,
                                                    10000000ULL,
                                                    100000000ULL,
                                                    1000000000ULL,
                                                    10000000000ULL,
                                                    100000000000ULL,
                                                    1000000000000ULL,
                                                    10000000000000ULL,
                                                    100000000000000ULL,
                                                    1000000000000000ULL,
                                                    10000000000000000ULL,
                                                    100000000000000000ULL,
                                                    1000000000000000000ULL,
                                                    10000000000000000000ULL};
    const unsigned long long u = i < 0 ? 0ULL - static_cast<unsigned long long>(i) : i;
    // 1233 / 4096 is log10 2 closely enough: t is floor(log10 u) or one more.
    const int t = static_cast<int>((std::bit_width(u | 1) * 1233) >> 12);
    const int digits = t - (u < powers[t]) + 1;
    return (digits > 0 ? digits : 1) + (i < 0);
}

// Puts the n characters converted at `from` (further on in the reserved
// room) right-justified in `width` columns at `at`; the end.
char* justify(char* at, const char* from, std::size_t n, int width) {
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t pad = n < w ? w - n : 0;
    std::memmove(at + pad, from, n);
    std::memset(at, ' ', pad);
    return at + pad + n;
}

void convert_one(Sink& sink, const char* format, const Field& f, const FormatArg& a) {
    if (!f.flags && f.width < static_cast<int>(Sink::scratch)) {
        if (f.conv == 'd' && f.precision < 0) {
            char* at = sink.reserve();
            char* to = pad_field(at, f.width, integer_length(a.i));
            sink.commit(std::to_chars(to, to + 32, a.i).ptr);
            return;
        }
        if ((f.conv == 'e' || f.conv == 'f') && std::isfinite(a.r) && f.precision < 40) {
            const int precision = f.precision < 0 ? 6 : f.precision;
            const bool e = f.conv == 'e';
            char* at = sink.reserve();
            // The fast digits, justified as they are written, where their
            // rounding is certain; else exactly, then justified.
            if (char* end = e ? scientific_digits(at, a.r, precision, f.width)
                              : fixed_digits(at, a.r, precision, f.width)) {
                sink.commit(end);
                return;
            }
            char* from = at + Sink::scratch;
            const auto form = e ? std::chars_format::scientific : std::chars_format::fixed;
            auto r = std::to_chars(from, at + Sink::room, a.r, form, precision);
            if (r.ec == std::errc()) {
                sink.commit(justify(at, from, static_cast<std::size_t>(r.ptr - from), f.width));
                return;
            }
        }
        if (f.conv == 's' && a.s != nullptr && f.precision < 0) {
            const std::size_t n = std::strlen(a.s);
            for (long long k = static_cast<long long>(n); k < f.width; ++k) sink.put(" ", 1);
            sink.put(a.s, n);
            return;
        }
    }
    by_printf(sink, format, f, a);
}

} // namespace

namespace {

// The text between conversions, mostly a few spaces: up to 16 characters
// by two overlapping moves of constant size, reading nothing beyond it.
void put_text(Sink& sink, const char* p, std::size_t n) {
    if (n == 0 || n > 16) {
        sink.put(p, n);
        return;
    }
    char* at = sink.reserve();
    if (n >= 8) {
        std::memcpy(at, p, 8);
        std::memcpy(at + n - 8, p + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(at, p, 4);
        std::memcpy(at + n - 4, p + n - 4, 4);
    } else {
        at[0] = p[0];
        at[n / 2] = p[n / 2];
        at[n - 1] = p[n - 1];
    }
    sink.commit(at + n);
}

void convert_fields(Sink& sink, const char* format, const Field* fields, int count,
                    const FormatArg* args) {
    for (int k = 0; k < count; ++k) {
        const Field& f = fields[k];
        put_text(sink, format + f.text_begin, static_cast<std::size_t>(f.text_end - f.text_begin));
        if (f.conv == '%') sink.put("%", 1);
        else if (f.conv != 0) convert_one(sink, format, f, *args++);
    }
}

} // namespace

int write_fields(std::FILE* out, std::string* text, const char* format, const Field* fields,
                 int count, const FormatArg* args) {
    char buf[4096];
    Sink sink(out, text, buf, sizeof buf, 0);
    convert_fields(sink, format, fields, count, args);
    sink.flush();
    return static_cast<int>(sink.total);
}

Table::Table(std::FILE* f) : out(f), buf(new char[size]) {}

Table::~Table() { flush(); }

void Table::flush() {
    if (used > 0) {
        Sink sink(out, nullptr, buf.get(), size, used);
        sink.flush();
    }
    used = 0;
}

int write_fields(Table& table, const char* format, const Field* fields, int count,
                 const FormatArg* args) {
    Sink sink(table.out, nullptr, table.buf.get(), Table::size, table.used);
    convert_fields(sink, format, fields, count, args);
    table.used = sink.used;
    return static_cast<int>(sink.total);
}

int format_to(std::FILE* out, std::string* text, const char* format, const FormatArg* args,
              int arg_count) {
    constexpr int capacity = 64;
    Field fields[capacity];
    const int count = format_detail::parse(format, fields, capacity);
    if (count < 0 || !format_detail::matches(fields, count, arg_count, [&](int i) {
            return std::pair{args[i].kind, args[i].longs};
        }))
        return -1;
    return write_fields(out, text, format, fields, count, args);
}

} // namespace model
