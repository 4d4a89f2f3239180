// The field writers of psplot as they were first written, on snprintf: the
// reference the fast writers (psplot/fields.cpp) must match byte for byte.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace literal {

// Appends `text` right-justified in w columns, or w asterisks when longer.
inline void justify(std::string& out, std::string_view text, int w) {
    if (static_cast<int>(text.size()) > w) {
        out.append(static_cast<std::size_t>(w), '*');
        return;
    }
    out.append(static_cast<std::size_t>(w) - text.size(), ' ');
    out.append(text);
}

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The whole number text of an integral value, "-12" or "123456".
inline std::string whole(double v) {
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

inline void put_int(std::string& out, long long v, int w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    justify(out, buf, w);
}

inline void put_fixed(std::string& out, double v, int w, int d) {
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

inline void put_exp(std::string& out, double v, int w, int d) {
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

inline void put_point(std::string& out, double x, double y) {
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

} // namespace literal
