// common::print against snprintf: the same bytes for every format the writers
// use, on random bit patterns, decimal values, exact ties of the rounding,
// signed zeros, and conversions left to snprintf.
#include "common/error.hpp"
#include "common/format.hpp"
#include "common/rows.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// What `write` writes to a memory stream; its count must be the length.
template <class Write> std::string captured(Write write) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    int n = write(f);
    std::fclose(f);
    std::string s(data, size);
    std::free(data);
    EXPECT_EQ(n, s.empty() && n < 0 ? n : static_cast<int>(s.size()));
    return s;
}

// What common::print writes for a format given at run time (the formats the
// writers give are checked when compiled and written by the same code).
template <class... Args> std::string printed(const char* format, Args... args) {
    return captured([&](std::FILE* f) { return common::print_runtime(f, format, args...); });
}

template <class... Args> std::string reference(const char* format, Args... args) {
    std::vector<char> buf(8192);
    int n = std::snprintf(buf.data(), buf.size(), format, args...);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// Reals of every kind: any bit pattern, decimal values k * 10^e, binary
// fractions whose decimal expansion ends in 5 (ties at some precision),
// values next to powers of ten, zeros, infinities and NaN.
std::vector<double> reals(std::mt19937_64& rng, int count) {
    std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.5, 2.5, 0.125, 9.999995, 9.9999950000001,
                             1e300, -1e-300, 4.9e-324, 1.7976931348623157e308, INFINITY, -INFINITY,
                             NAN, -NAN, 99999.5, 0.000005, 1e7, 123456789012.0,
                             // the length of the text changes where they round
                             9.999996, -9.999996, 99.9999996, 9.9999996e99, -9.9999996e99, 1e100,
                             1e-99, 9.9999996e-100, 9.9999994e-100, 0.9999996, -0.0000004};
    std::uniform_int_distribution<int> exp10(-40, 40), kind(0, 3);
    std::uniform_int_distribution<long long> digits(-99999999, 99999999);
    std::uniform_int_distribution<int> odd(0, 1 << 20), shift(1, 40);
    while (static_cast<int>(v.size()) < count) {
        switch (kind(rng)) {
        case 0:
            v.push_back(std::bit_cast<double>(rng()));
            break;
        case 1:
            v.push_back(static_cast<double>(digits(rng)) * std::pow(10.0, exp10(rng)));
            break;
        case 2:
            v.push_back((2.0 * odd(rng) + 1) * std::ldexp(1.0, -shift(rng)) * (rng() % 2 ? 1 : -1));
            break;
        default: {
            double p = std::pow(10.0, exp10(rng));
            v.push_back(std::nextafter(p, rng() % 2 ? 0.0 : INFINITY));
        }
        }
    }
    return v;
}

} // namespace

TEST(Format, RealFieldsAreThoseOfPrintf) {
    std::mt19937_64 rng(11);
    const std::vector<double> values = reals(rng, 40000);
    for (const char* format : {"%12.5e", "%15.8e", "%11.4e", "%12.5f", "%15.5f", "%15.8f", "%10.5f",
                               "%f", "%4.1f", "%5.1f", "%e", "%.0e", "%.0f", "%1.3e",
                               // the general form: fixed or scientific as printf chooses
                               "%g", "%.9g", "%12.4g", "%.0g", "%.1g", "%.17g",
                               // wide fields
                               "%40.5e", "%33.20f", "%32.17e", "%100.3f",
                               // left to snprintf: flags, other conversions
                               "%-12.5e", "%+f", "%12.5E", "%#g", "% .3e", "%#.0f"}) {
        int wrong = 0;
        for (double x : values)
            if (printed(format, x) != reference(format, x) && ++wrong < 5)
                ADD_FAILURE() << format << " of " << std::hexfloat << x << ": "
                              << printed(format, x) << " against " << reference(format, x);
    }
}

TEST(Format, IntegerAndTextFieldsAreThoseOfPrintf) {
    std::mt19937 rng(5);
    std::vector<int> values = {0, -1, 1, 9, 10, 99999, 100000, -99999, INT_MAX, INT_MIN};
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX), small(-2000, 200000);
    for (int k = 0; k < 20000; ++k) values.push_back(k % 2 ? any(rng) : small(rng));
    for (const char* format :
         {"%5d", "%3d", "%6d", "%d", "%33d", "%11d", "%-5d", "%05d", "%+d", "%.3d", "%x"})
        for (int v : values) ASSERT_EQ(printed(format, v), reference(format, v)) << format;
    for (const char* text : {"", "a", "grid\n", "twelve chars", "a longer title than its field"})
        for (const char* format : {"%s", "%5s", "%12s", "%-8s", "%.3s"})
            EXPECT_EQ(printed(format, text), reference(format, text)) << format;
}

// Records as the writers give them: formats checked when compiled.
template <class... Args>
std::string compiled(common::Format<std::type_identity_t<Args>...> format, Args... args) {
    std::string s = captured([&](std::FILE* f) { return common::print(f, format, args...); });
    std::string text = "before ";
    common::print_to(text, format, args...);
    EXPECT_EQ(text, "before " + s);
    return s;
}

TEST(Format, WholeRecordsAreThoseOfPrintf) {
    std::mt19937_64 rng(3);
    const std::vector<double> v = reals(rng, 3000);
    for (std::size_t k = 0; k + 6 < v.size(); ++k) {
        const int n = static_cast<int>(k) * 37 - 500;
        ASSERT_EQ(compiled("%5d   %12.5e   %12.5e   %12.5e   %12.5e   %4.1f \n", n, v[k], v[k + 1],
                           v[k + 2], v[k + 3], v[k + 4]),
                  reference("%5d   %12.5e   %12.5e   %12.5e   %12.5e   %4.1f \n", n, v[k], v[k + 1],
                            v[k + 2], v[k + 3], v[k + 4]));
        ASSERT_EQ(compiled("%3d %12.5e %12.5e %12.5e %12.5e  %12.5e %11.4e\n", n, v[k], v[k + 1],
                           v[k + 2], v[k + 3], v[k + 4], v[k + 5]),
                  reference("%3d %12.5e %12.5e %12.5e %12.5e  %12.5e %11.4e\n", n, v[k], v[k + 1],
                            v[k + 2], v[k + 3], v[k + 4], v[k + 5]));
        ASSERT_EQ(compiled("%5d%15.5f%15.5f%15.5f\n", n, v[k], v[k + 1], v[k + 2]),
                  reference("%5d%15.5f%15.5f%15.5f\n", n, v[k], v[k + 1], v[k + 2]));
    }
    // Texts between conversions of every length up to past 16 characters.
    const std::string letters = "abcdefghijklmnopqrstu";
    for (std::size_t n = 0; n <= letters.size(); ++n) {
        const std::string format = letters.substr(0, n) + "%d" + letters.substr(0, n) + "%12.5e" +
                                   letters.substr(n) + "\n";
        EXPECT_EQ(printed(format.c_str(), 42, 1.5), reference(format.c_str(), 42, 1.5)) << n;
    }
    EXPECT_EQ(compiled("100%% of %d\n", 7), "100% of 7\n");
    EXPECT_EQ(compiled("no conversion at all\n"), "no conversion at all\n");
    EXPECT_EQ(compiled("%ld %lld %s|%-3d|\n", 4L, 5LL, "six", 7), "4 5 six|7  |\n");
    // A record longer than the collecting buffer.
    const std::string title(5000, 't');
    EXPECT_EQ(compiled("[%s] %12.5e\n", title.c_str(), 1.5),
              reference("[%s] %12.5e\n", title.c_str(), 1.5));
    EXPECT_EQ(printed("%s %s\n", title.c_str(), title.c_str()), title + " " + title + "\n");
}

TEST(Format, AFormatThatDoesNotMatchItsArgumentsWritesNothing) {
    EXPECT_EQ(printed("%d %d\n", 1), "");
    EXPECT_EQ(printed("%e\n", 1), "");
    EXPECT_EQ(printed("%d\n", 1.5), "");
    EXPECT_EQ(printed("%d\n", 1, 2), "");
    EXPECT_EQ(printed("%*d\n", 3, 4), "");
    EXPECT_EQ(printed("%ld\n", 4), "");
    EXPECT_EQ(printed("%d\n", 4L), "");
    EXPECT_EQ(printed("%ld %lld\n", 4L, 5LL), "4 5\n");
    EXPECT_EQ(printed("%5", 1), "");
    EXPECT_EQ(printed("%123456d", 1), "");
}

// Decimal values that are ties, or all but ties, of the rounding at some
// precision (d.ddd5 * 10^x is rarely exact in binary, but lies within an
// ulp of the midpoint between two last digits), and exact binary ties.
TEST(Format, TiesOfTheRoundingAreThoseOfPrintf) {
    std::mt19937_64 rng(17);
    std::vector<double> values;
    std::uniform_int_distribution<int> digit(0, 9), exp10(-30, 30), odd(0, 1 << 20), shift(1, 30);
    for (int k = 0; k < 20000; ++k) { // d.ddd...5e<x>
        std::string t = std::to_string(1 + digit(rng) % 9) + ".";
        for (int i = 0; i < k % 10; ++i) t.push_back(static_cast<char>('0' + digit(rng)));
        t += "5e" + std::to_string(exp10(rng));
        values.push_back((k % 2 ? -1 : 1) * std::strtod(t.c_str(), nullptr));
        values.push_back((2.0 * odd(rng) + 1) * std::ldexp(1.0, -shift(rng)));
    }
    for (const char* format :
         {"%.5e", "%.8e", "%.4e", "%.0e", "%.1e", "%.17e", "%.5f", "%.8f", "%.6f", "%.0f", "%.17f"})
        for (double x : values)
            ASSERT_EQ(printed(format, x), reference(format, x))
                << format << " of " << std::hexfloat << x;
}

// Where the text of to_chars could differ from printf's: exponents of three
// digits, signed zeros and values that round to zero, precision 0, fields
// narrower than their text, and fields and precisions at and beyond what
// to_chars writes into the room of the buffer.
TEST(Format, EdgesOfTheFieldsAreThoseOfPrintf) {
    const double values[] = {0.0,
                             -0.0,
                             -1e-300,
                             -4e-7,
                             5e-324,
                             -5e-324,
                             1e100,
                             -9.99995e99,
                             9.999995e-100,
                             1.7976931348623157e308,
                             -1.7976931348623157e308,
                             2.2250738585072014e-308,
                             0.5,
                             1.5,
                             2.5,
                             -0.5,
                             123456.5};
    for (const char* format :
         {"%e",      "%12.5e",  "%1.5e",    "%.0e",  "%3.0e", "%0.0e",    "%11.4e",
          "%15.8e",  "%f",      "%.0f",     "%1.0f", "%4.1f", "%2.5f",    "%15.5f",
          "%128.3e", "%129.3e", "%128.64f", "%.64f", "%.65f", "%.64e",    "%.65e",
          "%400.2f", "%-6.0f",  "% e",      "%+.0f", "%#.0e", "%08.2f",   "%.40e",
          "%g",      "%.9g",    "%.0g",     "%1.9g", "%.17g", "%128.60g", "%.65g"})
        for (double x : values)
            EXPECT_EQ(printed(format, x), reference(format, x)) << format << " of " << x;
    for (const char* format : {"%1d", "%0d", "%128d", "%129d"})
        for (int v : {0, -1, INT_MIN, INT_MAX}) EXPECT_EQ(printed(format, v), reference(format, v));
    for (const char* format : {"%ld", "%1ld", "%20ld"})
        for (long v : {0L, -1L, LONG_MIN, LONG_MAX})
            EXPECT_EQ(printed(format, v), reference(format, v));
    for (const char* format : {"%lld", "%1lld", "%25lld"})
        for (long long v : {0LL, -1LL, LLONG_MIN, LLONG_MAX})
            EXPECT_EQ(printed(format, v), reference(format, v));
    for (std::size_t n : {0, 1, 127, 128, 129, 600}) {
        const std::string text(n, 's');
        for (const char* format : {"%128s", "%129s", "%700s", "%1s", "%s"})
            EXPECT_EQ(printed(format, text.c_str()), reference(format, text.c_str())) << format;
    }
}

// A table collects its records in a buffer of its own: the stream gets the
// same bytes as from one print a record, across the table's pieces, with a
// record longer than the room for one conversion, and with what is left at
// the end of the table's scope.
TEST(Format, TablesWriteTheBytesOfTheirRecords) {
    const std::string long_text(3000, 'x');
    auto records = [&](auto&& print) {
        for (int k = 0; k < 30000; ++k) {
            const double v = std::ldexp(1.0 + k, k % 40 - 20) * (k % 3 ? 1 : -1);
            print(k, v);
        }
    };
    const std::string direct = captured([&](std::FILE* f) {
        int n = 0;
        records([&](int k, double v) {
            n += common::print(f, "%5d   %12.5e   %12.5f \n", k, v, v);
            if (k % 9999 == 0) n += common::print(f, "%s\n", long_text.c_str());
        });
        return n;
    });
    const std::string tabled = captured([&](std::FILE* f) {
        int n = 0;
        common::Table table(f);
        records([&](int k, double v) {
            n += table.print("%5d   %12.5e   %12.5f \n", k, v, v);
            if (k % 9999 == 0) n += table.print("%s\n", long_text.c_str());
        });
        return n; // the rest reaches the stream when the table ends, before it is closed
    });
    EXPECT_GT(direct.size(), 3 * common::Table::size);
    EXPECT_EQ(tabled, direct);
}

// The rows of a long table formatted in pieces on several cores reach the
// stream in order, the same bytes as one loop over the rows; rows of
// different lengths make a piece's text longer than its share, and a
// failure in a piece reaches the caller.
TEST(Format, RowsWrittenInPiecesAreThoseOfOneLoop) {
    for (const long long n : {0LL, 7LL, common::rows_a_piece * 3 + 5}) {
        auto row = [](common::Table& table, long long i) {
            const double v =
                std::ldexp(1.0 + static_cast<double>(i), static_cast<int>(i % 50) - 25);
            table.print("%5d   %12.5e   %f \n", static_cast<int>(i), v, -v);
            if (i % 1000 == 0)
                table.print("%s\n", std::string(static_cast<std::size_t>(i % 7000), 'x').c_str());
        };
        const std::string one_loop = captured([&](std::FILE* f) {
            common::Table table(f);
            for (long long i = 0; i < n; ++i) row(table, i);
            table.flush();
            std::fflush(f);
            return static_cast<int>(std::ftell(f));
        });
        const std::string in_pieces = captured([&](std::FILE* f) {
            common::write_rows(f, n, row);
            std::fflush(f);
            return static_cast<int>(std::ftell(f));
        });
        EXPECT_EQ(in_pieces, one_loop) << n << " rows";
    }
    std::FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_NE(sink, nullptr);
    EXPECT_THROW(common::write_rows(sink, common::rows_a_piece * 4,
                                    [](common::Table&, long long i) {
                                        if (i == common::rows_a_piece * 3)
                                            throw common::Error("row");
                                    }),
                 common::Error);
    std::fclose(sink);
}
