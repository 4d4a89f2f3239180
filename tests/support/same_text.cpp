// Test support: the comparison of texts, exact or tolerant on reals, and the
// report of the first line where they part.
#include "support/same_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace testing_support {

namespace {

// The lines of a text, and whether its last line has a line end.
struct Lines {
    std::vector<std::string_view> lines;
    bool final_line_end = true;
};

Lines split(std::string_view text) {
    Lines s;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            s.lines.push_back(text.substr(at));
            s.final_line_end = false;
            break;
        }
        s.lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return s;
}

// A line as a quoted string, control bytes escaped; a long line is cut to a
// window around `column`.
std::string shown(std::string_view line, std::size_t column) {
    constexpr std::size_t width = 160;
    std::size_t from = 0;
    if (line.size() > width && column > width / 2) from = std::min(column - width / 2, line.size());
    std::string s = from > 0 ? "..." : "";
    s += '"';
    for (char c : line.substr(from, width)) {
        if (c == '\t')
            s += "\\t";
        else if (c == '\r')
            s += "\\r";
        else if (c == '"' || c == '\\')
            s += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
            s += hex;
        } else
            s += c;
    }
    s += '"';
    if (from + width < line.size()) s += "...";
    return s;
}

const std::string_view end_of_text = "(end of text)";

// The report of a difference at line `index` (from 0).
testing::AssertionResult differ_at(const Lines& a, const Lines& e, std::size_t index,
                                   std::size_t column, const std::string& why) {
    std::ostringstream m;
    m << "first difference at line " << index + 1 << " of " << e.lines.size() << " expected lines ("
      << a.lines.size() << " written)";
    if (!why.empty()) m << ": " << why;
    m << "\n  expected: "
      << (index < e.lines.size() ? shown(e.lines[index], column) : std::string(end_of_text))
      << "\n  actual:   "
      << (index < a.lines.size() ? shown(a.lines[index], column) : std::string(end_of_text));
    return testing::AssertionFailure() << m.str();
}

// Every line alike, but one text ends with a line end and the other not.
testing::AssertionResult line_ends_differ(const Lines& e) {
    return testing::AssertionFailure()
           << "the last line (" << e.lines.size() << ") "
           << (e.final_line_end ? "ends with a line end in the expected text, not in the written"
                                : "ends with a line end in the written text, not in the expected");
}

// A token that reads whole as a number: an integer (digits with an optional
// sign) or a real (with a point or an exponent, or inf or nan).
struct Number {
    double value = 0;
    bool integer = false;
};

std::optional<Number> number_of(std::string_view token) {
    std::string_view t = token;
    if (t.size() > 1 && t[0] == '+') t.remove_prefix(1);
    Number n;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n.value);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    n.integer = t.find_first_of(".eEiInN") == std::string_view::npos;
    return n;
}

bool agree(double a, double e, Tolerance tol) {
    if (std::isnan(a) || std::isnan(e)) return std::isnan(a) && std::isnan(e);
    if (a == e) return true;
    if (std::isinf(a) || std::isinf(e)) return false;
    return std::fabs(a - e) <= tol.absolute + tol.relative * std::max(std::fabs(a), std::fabs(e));
}

// The blank-separated tokens of a line, with the column each starts at.
std::vector<std::pair<std::string_view, std::size_t>> tokens(std::string_view line) {
    std::vector<std::pair<std::string_view, std::size_t>> t;
    std::size_t at = 0;
    const char* blanks = " \t\r\f\v";
    while ((at = line.find_first_not_of(blanks, at)) != std::string_view::npos) {
        std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
        t.push_back({line.substr(at, end - at), at});
        at = end;
    }
    return t;
}

testing::AssertionResult with_files(testing::AssertionResult r, const fs::path& actual,
                                    const fs::path& expected) {
    if (r) return r;
    return testing::AssertionFailure()
           << actual.string() << " against " << expected.string() << ": " << r.message();
}

testing::AssertionResult missing(const fs::path& actual, const fs::path& expected) {
    if (!fs::exists(expected))
        return testing::AssertionFailure() << "no expected file " << expected.string();
    return testing::AssertionFailure() << "no file " << actual.string() << " was written";
}

} // namespace

testing::AssertionResult same_text(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    Lines a = split(actual), e = split(expected);
    std::size_t n = std::min(a.lines.size(), e.lines.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (a.lines[k] == e.lines[k]) continue;
        auto [pa, pe] = std::mismatch(a.lines[k].begin(), a.lines[k].end(), e.lines[k].begin(),
                                      e.lines[k].end());
        std::size_t column = static_cast<std::size_t>(pa - a.lines[k].begin());
        (void)pe;
        return differ_at(a, e, k, column, "column " + std::to_string(column + 1));
    }
    if (a.lines.size() != e.lines.size()) return differ_at(a, e, n, 0, "");
    return line_ends_differ(e);
}

testing::AssertionResult same_text(const std::string& actual, const std::string& expected,
                                   Tolerance tol) {
    Lines a = split(actual), e = split(expected);
    std::size_t n = std::min(a.lines.size(), e.lines.size());
    for (std::size_t k = 0; k < n; ++k) {
        auto ta = tokens(a.lines[k]), te = tokens(e.lines[k]);
        for (std::size_t j = 0; j < std::max(ta.size(), te.size()); ++j) {
            if (j >= ta.size() || j >= te.size())
                return differ_at(a, e, k, j < ta.size() ? ta[j].second : a.lines[k].size(),
                                 std::to_string(te.size()) + " tokens expected, " +
                                     std::to_string(ta.size()) + " written");
            std::string_view wa = ta[j].first, we = te[j].first;
            if (wa == we) continue;
            // two integers differ; a real agrees with a real or an integer
            // (a figure printed as %g may lose its point) within the tolerance
            auto na = number_of(wa), ne = number_of(we);
            bool reals = na && ne && !(na->integer && ne->integer);
            if (reals && agree(na->value, ne->value, tol)) continue;
            std::ostringstream why;
            why << "token " << j + 1 << ", " << we << " expected, " << wa << " written";
            if (reals)
                why << " (beyond relative " << tol.relative << ", absolute " << tol.absolute << ")";
            return differ_at(a, e, k, ta[j].second, why.str());
        }
    }
    if (a.lines.size() != e.lines.size()) return differ_at(a, e, n, 0, "");
    return testing::AssertionSuccess();
}

testing::AssertionResult same_file(const fs::path& actual, const fs::path& expected) {
    if (!fs::exists(actual) || !fs::exists(expected)) return missing(actual, expected);
    return with_files(same_text(read_file(actual), read_file(expected)), actual, expected);
}

testing::AssertionResult same_file(const fs::path& actual, const fs::path& expected,
                                   Tolerance tol) {
    if (!fs::exists(actual) || !fs::exists(expected)) return missing(actual, expected);
    return with_files(same_text(read_file(actual), read_file(expected), tol), actual, expected);
}

} // namespace testing_support
