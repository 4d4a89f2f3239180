// Free-format line reading with the fixed-column fallback of the written layouts.
#include "lines.hpp"

#include "error.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace common {

std::string_view LineReader::text() const {
    std::string_view t = raw;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

bool LineReader::refill() {
    constexpr std::size_t piece = 64 * 1024;
    if (ahead.empty()) ahead.resize(piece);
    taken = 0;
    filled = std::fread(ahead.data(), 1, ahead.size(), file);
    return filled > 0;
}

int LineReader::peek() {
    if (taken == filled && !refill()) return EOF;
    return static_cast<unsigned char>(ahead[taken]);
}

// A record is the characters up to and including a line end, at most
// max_record of them; the stream is read ahead in large pieces and each
// record found there with memchr.
bool LineReader::next() {
    // A record continues the physical line when the previous one was cut.
    if (!cut) ++line;
    cut = false;
    raw.clear();
    while (true) {
        if (taken == filled && !refill()) break;
        const char* from = ahead.data() + taken;
        const std::size_t room = static_cast<std::size_t>(max_record) - raw.size();
        const std::size_t look = std::min(filled - taken, room);
        if (const void* end = std::memchr(from, '\n', look)) {
            const std::size_t n =
                static_cast<std::size_t>(static_cast<const char*>(end) - from) + 1;
            raw.append(from, n);
            taken += n;
            return true;
        }
        raw.append(from, look);
        taken += look;
        if (raw.size() < static_cast<std::size_t>(max_record)) continue;
        // Keep a line end that follows at once with this record.
        const int d = peek();
        if (d == '\n') {
            raw.push_back('\n');
            ++taken;
        } else if (d == '\r') {
            raw.push_back('\r');
            ++taken;
            if (peek() == '\n') {
                raw.push_back('\n');
                ++taken;
            }
        } else if (d != EOF) {
            cut = true;
        }
        return true;
    }
    if (raw.empty()) {
        --line;
        return false;
    }
    return true;
}

std::string RecordName::text() const {
    std::string t(kind);
    if (number >= 0) {
        t.push_back(' ');
        t.append(std::to_string(number));
    }
    return t;
}

void LineReader::expect(const RecordName& what) {
    if (!next())
        common::fail("%s: the file ends after line %d, before %s", name.c_str(), line,
                     what.text().c_str());
}

void LineReader::fail(std::string_view message) const {
    common::fail("%s, line %d: %.*s", name.c_str(), line, static_cast<int>(message.size()),
                 message.data());
}

namespace {

// White space of the "C" locale, as isspace has it there.
bool blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Calls emit with each run of characters of text between white space.
template <class Emit> void each_token(std::string_view text, Emit emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !blank(text[j])) ++j;
        if (j > i) emit(text.substr(i, j - i));
        i = j;
    }
}

} // namespace

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> tokens;
    each_token(text, [&](std::string_view t) { tokens.push_back(t); });
    return tokens;
}

bool parse_int(std::string_view token, int& value) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && end == token.data() + token.size();
}

// from_chars takes a decimal with its sign, digits, point and exponent, and
// rounds as strtod does; the only letters it takes spell inf and nan, which
// are not finite. What it does not take whole is handed to strtod: a leading
// '+', a Fortran exponent ("1.5D+03", read as "1.5e+03"), a value beyond the
// range of double (too large: refused; too small: zero).
bool parse_real(std::string_view token, double& value) {
    if (token.empty() || token.size() > 64) return false;
    const char* const last = token.data() + token.size();
    double v = 0;
    if (auto [end, ec] = std::from_chars(token.data(), last, v); ec == std::errc() && end == last) {
        if (!std::isfinite(v)) return false;
        value = v;
        return true;
    }
    char buf[65];
    token.copy(buf, token.size());
    buf[token.size()] = '\0';
    for (std::size_t k = 0; k < token.size(); ++k)
        if (buf[k] == 'd' || buf[k] == 'D') buf[k] = 'e';
    char* end = nullptr;
    v = std::strtod(buf, &end);
    if (end != buf + token.size() || !std::isfinite(v)) return false;
    // strtod also takes "nan", "inf", hexadecimal forms and leading white
    // space; a model file holds decimals.
    for (std::size_t k = 0; k < token.size(); ++k) {
        const char c = buf[k];
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return false;
    }
    value = v;
    return true;
}

namespace {

struct Attempt {
    bool ok = true;
    std::string message;
};

std::string quoted(std::string_view token) {
    std::string q(1, '"');
    q.append(token.substr(0, 40));
    q.push_back('"');
    return q;
}

// Converts one token as kind 'i' or 'r' (upper case: the same), quietly.
bool value_of(std::string_view token, char kind, double& out) {
    if (kind == 'i' || kind == 'I') {
        int v = 0;
        if (!parse_int(token, v)) return false;
        out = v;
        return true;
    }
    return parse_real(token, out);
}

// The same, with what is wrong with a token it does not take.
bool convert(std::string_view token, char kind, double& out, std::string& message) {
    if (value_of(token, kind, out)) return true;
    double r = 0;
    if (kind != 'i' && kind != 'I')
        message = quoted(token) + " is not a number";
    else if (!parse_real(token, r))
        message = quoted(token) + " is not a number";
    else if (r == std::floor(r))
        message = quoted(token) + " is out of range";
    else
        message = quoted(token) + " is not an integer";
    return false;
}

std::size_t required_count(std::string_view kinds) {
    std::size_t n = 0;
    for (char k : kinds)
        if (k >= 'a' && k <= 'z') ++n;
    return n;
}

Attempt by_white_space(std::string_view text, const RecordName& what, std::string_view kinds,
                       std::span<double> out) {
    Attempt a;
    // A record of at most max_record characters holds at most half as many
    // values; a longer text (a caller's own) is split the general way.
    std::string_view few[max_record / 2 + 1];
    std::vector<std::string_view> many;
    std::span<std::string_view> tokens;
    if (text.size() <= static_cast<std::size_t>(max_record)) {
        std::size_t n = 0;
        each_token(text, [&](std::string_view t) { few[n++] = t; });
        tokens = std::span<std::string_view>(few, n);
    } else {
        many = split(text);
        tokens = many;
    }
    std::size_t need = required_count(kinds);
    if (tokens.size() < need) {
        a.ok = false;
        a.message = what.text() + " needs " + std::to_string(need) + " values, found " +
                    std::to_string(tokens.size());
        return a;
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        out[k] = 0;
        if (k >= tokens.size()) continue;
        std::string message;
        if (!convert(tokens[k], kinds[k], out[k], message)) {
            a.ok = false;
            a.message = what.text() + ": " + message;
            return a;
        }
    }
    return a;
}

// The one token of a field: the field without the white space around it,
// empty when it is blank; false when white space splits it.
bool only_token(std::string_view field, std::string_view& token) {
    std::size_t i = 0, j = field.size();
    while (i < j && blank(field[i])) ++i;
    while (j > i && blank(field[j - 1])) --j;
    token = field.substr(i, j - i);
    for (char c : token)
        if (blank(c)) return false;
    return true;
}

bool by_columns(std::string_view text, std::string_view kinds, std::span<const int> widths,
                std::span<double> out) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        std::size_t w = static_cast<std::size_t>(widths[k]);
        bool optional = kinds[k] >= 'A' && kinds[k] <= 'Z';
        out[k] = 0;
        if (pos >= text.size()) {
            if (!optional) return false;
            pos += w;
            continue;
        }
        std::string_view field = text.substr(pos, w);
        pos += w;
        std::string_view token;
        if (!only_token(field, token)) return false;
        if (token.empty() && optional) continue;
        if (token.empty() || !value_of(token, kinds[k], out[k])) return false;
    }
    return true;
}

// The usual record: every value there and well formed, converted as its
// token is found. It fails exactly where by_white_space fails, which then
// says what is wrong.
bool quick_white_space(std::string_view text, std::string_view kinds, std::span<double> out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t k = 0;
    for (; k < kinds.size(); ++k) {
        while (p < end && blank(*p)) ++p;
        if (p == end) break;
        const char* const first = p;
        while (p < end && !blank(*p)) ++p;
        if (!value_of(std::string_view(first, static_cast<std::size_t>(p - first)), kinds[k],
                      out[k]))
            return false;
    }
    if (k < required_count(kinds)) return false;
    for (; k < kinds.size(); ++k) out[k] = 0;
    return true;
}

} // namespace

void convert_record(const LineReader& in, const RecordName& what, std::string_view kinds,
                    std::span<double> out, std::span<const int> widths) {
    if (quick_white_space(in.text(), kinds, out)) return;
    if (widths.size() >= kinds.size() && by_columns(in.text(), kinds, widths, out)) return;
    const Attempt a = by_white_space(in.text(), what, kinds, out);
    if (!a.ok) in.fail(a.message);
}

void read_record(LineReader& in, const RecordName& what, std::string_view kinds,
                 std::span<double> out, std::span<const int> widths) {
    in.expect(what);
    convert_record(in, what, kinds, out, widths);
}

} // namespace common
