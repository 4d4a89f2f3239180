// Writing numbers into fixed fields and reading them from fixed columns.
#include "fields.hpp"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace psplot {

namespace {

// Appends `text` right-justified in w columns, or w asterisks when longer.
void justify(std::string& out, std::string_view text, int w) {
    if (static_cast<int>(text.size()) > w) {
        out.append(static_cast<std::size_t>(w), '*');
        return;
    }
    out.append(static_cast<std::size_t>(w) - text.size(), ' ');
    out.append(text);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The field as its conversion sees it: leading blanks dropped, the other
// blanks turned into 0 digits or left out.
std::string normalise(std::string_view f, Blanks blanks) {
    std::size_t i = 0;
    while (i < f.size() && is_blank(f[i])) ++i;
    std::string s;
    for (; i < f.size(); ++i) {
        if (is_blank(f[i])) {
            if (blanks == Blanks::zero) s.push_back('0');
        } else {
            s.push_back(f[i]);
        }
    }
    return s;
}

// The whole number text of an integral value, "-12" or "123456", into buf
// (at least 320 characters); its length.
std::size_t whole(double v, char* buf) {
    // A point that is not a number (a model spanning beyond the reals) is
    // put at the origin rather than written as text no interpreter reads.
    if (!std::isfinite(v)) {
        buf[0] = '0';
        return 1;
    }
    // As "%lld" of the value cut to an integer, or "%.0f" beyond 1e18.
    auto r = std::fabs(v) < 1e18 ? std::to_chars(buf, buf + 320, static_cast<long long>(v))
                                 : std::to_chars(buf, buf + 320, v, std::chars_format::fixed, 0);
    return static_cast<std::size_t>(r.ptr - buf);
}

// A field of w asterisks: a value that does not fit, or is not a number.
void stars(std::string& out, int w) {
    out.append(static_cast<std::size_t>(w), '*');
}

} // namespace

// The numbers are converted by std::to_chars, which gives the digits of
// printf's "%lld", "%.*f" and "%.*e" in the "C" locale.

void put_int(std::string& out, long long v, int w) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    justify(out, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), w);
}

void put_fixed(std::string& out, double v, int w, int d) {
    if (!std::isfinite(v)) {
        stars(out, w);
        return;
    }
    if (d < 0) d = 6; // as printf takes a negative precision
    char text[420];
    char* digits = text + 1;
    auto r =
        std::to_chars(digits, text + sizeof text - 1, std::fabs(v), std::chars_format::fixed, d);
    if (r.ec != std::errc()) { // more digits than any field holds
        stars(out, w);
        return;
    }
    // A field without decimals still carries its point: "3." in F2.0.
    if (d == 0) *r.ptr++ = '.';
    std::size_t n = static_cast<std::size_t>(r.ptr - digits);
    const char* begin = digits;
    if (v < 0) {
        text[0] = '-';
        begin = text;
        ++n;
    }
    if (static_cast<int>(n) > w && digits[0] == '0' && digits[1] == '.') {
        // 0.5 in 3 columns is written ".5"; -0.5 in 3 columns "-.5".
        if (v < 0) digits[0] = '-';
        ++begin;
        --n;
    }
    justify(out, std::string_view(begin, n), w);
}

void put_exp(std::string& out, double v, int w, int d) {
    if (!std::isfinite(v)) {
        stars(out, w);
        return;
    }
    char text[96];
    std::size_t n = 0;
    if (v < 0) text[n++] = '-';
    text[n++] = '0';
    text[n++] = '.';
    if (d > 60) { // more digits than any field holds
        stars(out, w);
        return;
    }
    int exponent = 0; // power of ten of the form 0.ddd
    if (v == 0) {
        for (int k = 0; k < d; ++k) text[n++] = '0';
    } else {
        // d significant digits as "D.DDDDe+XX", rounded as printf rounds
        // (which takes a precision below 0 as 6).
        char buf[80];
        auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                               d >= 1 ? d - 1 : 6);
        const char* e = buf;
        while (*e != 'e') ++e;
        for (const char* c = buf; c < e; ++c)
            if (is_digit(*c)) text[n++] = *c;
        int power = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, power);
        exponent = power + 1;
    }
    if (exponent > 99 || exponent < -99) {
        stars(out, w);
        return;
    }
    text[n++] = 'E';
    text[n++] = exponent < 0 ? '-' : '+';
    text[n++] = static_cast<char>('0' + std::abs(exponent) / 10);
    text[n++] = static_cast<char>('0' + std::abs(exponent) % 10);
    std::string_view t(text, n);
    std::string dropped;
    if (v < 0 && static_cast<int>(n) == w + 1) { // "-0.20E+03" in 8 columns: "-.20E+03"
        dropped.assign(t);
        dropped.erase(1, 1);
        t = dropped;
    }
    justify(out, t, w);
}

void put_point(std::string& out, double x, double y) {
    char buf[320];
    std::size_t n = whole(x, buf);
    if (n < 5) out.append(5 - n, ' ');
    out.append(buf, n);
    n = whole(y, buf);
    if (n < 5)
        out.append(5 - n, ' ');
    else
        out.push_back(' ');
    out.append(buf, n);
}

std::string_view field(std::string_view line, int col, int w) {
    std::size_t start = static_cast<std::size_t>(col - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<std::size_t>(w));
}

bool read_int(std::string_view f, Blanks blanks, int& v) {
    std::string s = normalise(f, blanks);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (!is_digit(s[i])) return false;
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    v = static_cast<int>(value);
    return true;
}

bool read_real(std::string_view f, Blanks blanks, int d, double& v) {
    std::string s = normalise(f, blanks);
    if (s.empty()) {
        v = 0;
        return true;
    }
    // sign, digits, point, digits
    std::string number;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') number.push_back(s[i++]);
    bool point = false;
    int ndigits = 0;
    for (; i < s.size(); ++i) {
        if (is_digit(s[i])) {
            number.push_back(s[i]);
            ++ndigits;
        } else if (s[i] == '.' && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (ndigits == 0) {
        // A sign alone reads 0 like a blank field; a bare point is no number.
        if (i == s.size() && !point) {
            v = 0;
            return true;
        }
        return false;
    }
    // exponent: E or D and an optional sign, or a sign alone, then digits
    long exponent = 0;
    if (i < s.size()) {
        char c = s[i];
        bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
        if (!letter && c != '+' && c != '-') return false;
        if (letter) ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!is_digit(s[i])) return false;
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (!point) exponent -= d;
    number.push_back('e');
    number += std::to_string(exponent);
    errno = 0;
    double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) return false;
    v = value;
    return true;
}

} // namespace psplot
