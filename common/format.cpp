// Formatted records, byte for byte as printf: the usual conversions by
// std::to_chars straight into a buffer that is handed to the stream (or the
// text) in large pieces, everything else by snprintf.
#include "format.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace common {

namespace {

using format_detail::Field;

struct Sink {
    // reserve() guarantees `room` characters: enough for any field to_chars
    // writes here, at most max_width columns, or "%.<max_precision>f" of a
    // value near 1e308 (309 digits before the point).
    static constexpr std::size_t room = 512;
    static constexpr int max_width = 128, max_precision = 64;

    std::FILE* out;
    std::string* text;
    char* buf; // `size` characters, at least room
    std::size_t size;
    std::size_t used; // characters in buf not yet handed over
    long long total = 0;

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
        } else if (n > 0) {
            char* at = reserve();
            std::memcpy(at, p, n);
            commit(at + n);
        }
    }
    void write(const char* p, std::size_t n) {
        if (out)
            std::fwrite(p, 1, n, out);
        else
            text->append(p, n);
    }
    void flush() {
        if (used > 0) write(buf, used);
        used = 0;
    }
};

// The conversion by snprintf itself, for what to_chars does not cover.
void by_printf(Sink& sink, const char* format, const Field& f, const FormatArg& a) {
    const std::string conversion(format + f.conversion_begin, format + f.conversion_end);
    auto convert = [&](char* buf, std::size_t size) {
        const char* s = conversion.c_str();
        if (a.kind == FormatArg::integer && a.longs == 0)
            return std::snprintf(buf, size, s, static_cast<int>(a.i));
        if (a.kind == FormatArg::integer && a.longs == 1)
            return std::snprintf(buf, size, s, static_cast<long>(a.i));
        if (a.kind == FormatArg::integer) return std::snprintf(buf, size, s, a.i);
        if (a.kind == FormatArg::real) return std::snprintf(buf, size, s, a.r);
        return std::snprintf(buf, size, s, a.s);
    };
    const int n = convert(nullptr, 0);
    if (n <= 0) return;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    convert(out.data(), out.size());
    sink.put(out.data(), static_cast<std::size_t>(n));
}

// Right-justifies the text [at, end) in `width` columns; the end of the field.
char* justify(char* at, char* end, int width) {
    const std::ptrdiff_t n = end - at, pad = width - n;
    if (pad <= 0) return end;
    std::memmove(at + pad, at, static_cast<std::size_t>(n));
    std::memset(at, ' ', static_cast<std::size_t>(pad));
    return at + width;
}

// %d, %e, %f and %g without flags are the text of to_chars right-justified
// in the field: to_chars writes a '-' for every negative value (-0.0
// included), for scientific an exponent of at least two digits, and for
// general with a precision the form printf's %g chooses, as printf does.
void convert_one(Sink& sink, const char* format, const Field& f, const FormatArg& a) {
    if (!f.flags && f.width <= Sink::max_width && f.precision <= Sink::max_precision) {
        const bool real = (f.conv == 'e' || f.conv == 'f' || f.conv == 'g') && std::isfinite(a.r);
        if ((f.conv == 'd' && f.precision < 0) || real) {
            char* at = sink.reserve();
            const auto form = f.conv == 'e'   ? std::chars_format::scientific
                              : f.conv == 'g' ? std::chars_format::general
                                              : std::chars_format::fixed;
            const auto r = real ? std::to_chars(at, at + Sink::room, a.r, form,
                                                f.precision < 0 ? 6 : f.precision)
                                : std::to_chars(at, at + Sink::room, a.i);
            if (r.ec == std::errc()) {
                sink.commit(justify(at, r.ptr, f.width));
                return;
            }
        }
        if (f.conv == 's' && a.s != nullptr && f.precision < 0) {
            const std::size_t n = std::strlen(a.s);
            if (n < static_cast<std::size_t>(f.width)) {
                char* at = sink.reserve();
                std::memset(at, ' ', f.width - n);
                sink.commit(at + (f.width - n));
            }
            sink.put(a.s, n);
            return;
        }
    }
    by_printf(sink, format, f, a);
}

void convert_fields(Sink& sink, const char* format, const Field* fields, int count,
                    const FormatArg* args) {
    for (int k = 0; k < count; ++k) {
        const Field& f = fields[k];
        sink.put(format + f.text_begin, static_cast<std::size_t>(f.text_end - f.text_begin));
        if (f.conv == '%')
            sink.put("%", 1);
        else if (f.conv != 0)
            convert_one(sink, format, f, *args++);
    }
}

} // namespace

int write_fields(std::FILE* out, std::string* text, const char* format, const Field* fields,
                 int count, const FormatArg* args) {
    char buf[4096];
    Sink sink{out, text, buf, sizeof buf, 0};
    convert_fields(sink, format, fields, count, args);
    sink.flush();
    return static_cast<int>(sink.total);
}

Table::Table(std::FILE* f) : out(f), buf(new char[size]) {}

Table::Table(std::string* t) : text(t), buf(new char[size]) {}

Table::~Table() {
    flush();
}

void Table::flush() {
    if (used > 0) {
        if (out)
            std::fwrite(buf.get(), 1, used, out);
        else
            text->append(buf.get(), used);
    }
    used = 0;
}

int write_fields(Table& table, const char* format, const Field* fields, int count,
                 const FormatArg* args) {
    Sink sink{table.out, table.text, table.buf.get(), Table::size, table.used};
    convert_fields(sink, format, fields, count, args);
    table.used = sink.used;
    return static_cast<int>(sink.total);
}

int format_to(std::FILE* out, std::string* text, const char* format, const FormatArg* args,
              int arg_count) {
    constexpr int capacity = 64;
    Field fields[capacity];
    const int count = format_detail::parse(format, fields, capacity);
    if (count < 0 || !format_detail::matches(fields, count, args, arg_count)) return -1;
    return write_fields(out, text, format, fields, count, args);
}

} // namespace common
