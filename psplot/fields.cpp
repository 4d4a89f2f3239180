// Writing numbers into fixed fields and reading them from fixed columns.
#include "fields.hpp"

#include <cerrno>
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

// The whole number text of an integral value, "-12" or "123456".
std::string whole(double v) {
    char buf[512];
    // A point that is not a number (a model spanning beyond the reals) is
    // put at the origin rather than written as text no interpreter reads.
    if (!std::isfinite(v)) return "0";
    if (std::fabs(v) < 1e18) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    }
    return buf;
}

} // namespace

void put_int(std::string& out, long long v, int w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    justify(out, buf, w);
}

void put_fixed(std::string& out, double v, int w, int d) {
    if (!std::isfinite(v)) {
        justify(out, std::string(static_cast<std::size_t>(w) + 1, '*'), w);
        return;
    }
    char digits[400];
    // A field without decimals still carries its point: "3." in F2.0.
    std::snprintf(digits, sizeof digits, d > 0 ? "%.*f" : "%#.*f", d, std::fabs(v));
    std::string text = v < 0 ? "-" : "";
    text += digits;
    if (static_cast<int>(text.size()) > w && digits[0] == '0' && digits[1] == '.') {
        // 0.5 in 3 columns is written ".5"; -0.5 in 3 columns "-.5".
        text.erase(text.size() - std::string_view(digits).size(), 1);
    }
    justify(out, text, w);
}

void put_exp(std::string& out, double v, int w, int d) {
    std::string mantissa; // the d digits after "0."
    int exponent = 0;     // power of ten of the form 0.ddd
    if (!std::isfinite(v)) {
        justify(out, std::string(static_cast<std::size_t>(w) + 1, '*'), w);
        return;
    }
    if (v == 0) {
        mantissa.assign(static_cast<std::size_t>(d), '0');
    } else {
        // d significant digits as "D.DDDDe+XX", rounded by the library.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(v));
        std::string_view s = buf;
        std::size_t e = s.find('e');
        for (std::size_t k = 0; k < e; ++k)
            if (is_digit(s[k])) mantissa.push_back(s[k]);
        exponent = std::atoi(buf + e + 1) + 1;
    }
    if (exponent > 99 || exponent < -99) {
        justify(out, std::string(static_cast<std::size_t>(w) + 1, '*'), w);
        return;
    }
    char tail[8];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string text = "0." + mantissa + tail;
    if (v < 0) {
        text.insert(0, 1, '-');
        if (static_cast<int>(text.size()) == w + 1) text.erase(1, 1);
    }
    justify(out, text, w);
}

void put_point(std::string& out, double x, double y) {
    std::string tx = whole(x);
    if (tx.size() < 5) out.append(5 - tx.size(), ' ');
    out += tx;
    std::string ty = whole(y);
    if (ty.size() < 5)
        out.append(5 - ty.size(), ' ');
    else
        out.push_back(' ');
    out += ty;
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
