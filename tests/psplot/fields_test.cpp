// The field rules of the plotter: every number of the listing and the pages
// is written by them, every number of its input files read by them.
#include "fields.hpp"
#include "literal_fields.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace psplot;

namespace {

// Starting from an empty string makes the returned text exactly one field, so a comparison also
// checks its leading blanks and its total width.
std::string int_field(long long v, int w) {
    std::string s;
    put_int(s, v, w);
    return s;
}
std::string fixed_field(double v, int w, int d) {
    std::string s;
    put_fixed(s, v, w, d);
    return s;
}
std::string exp_field(double v, int w, int d) {
    std::string s;
    put_exp(s, v, w, d);
    return s;
}

// One row of the fixed and exponent tables: v written in w columns with d digits must give text,
// blanks included.
struct Written {
    double v;
    int w, d;
    const char* text;
};

} // namespace

// The sign takes a column like a digit: -12 just fills 3 columns, while -100 needs four and gives
// three asterisks rather than a cut number.
TEST(PsplotFieldWriting, IntegersAreRightJustifiedOrAsterisks) {
    struct {
        long long v;
        int w;
        const char* text;
    } cases[] = {
        {5, 5, "    5"},     {-12, 3, "-12"},     {999, 3, "999"},
        {1000, 3, "***"},    {-100, 3, "***"},    {0, 2, " 0"},
        {12345, 5, "12345"}, {70000, 5, "70000"}, {100000, 5, "*****"},
    };
    for (const auto& c : cases) EXPECT_EQ(int_field(c.v, c.w), c.text) << c.v << " in " << c.w;
}

// Rounding comes before the fit is judged: 0.96 with one decimal becomes 1.0 and fits 4 columns,
// but 99.96 becomes 100.0, five characters, and gives asterisks. The leading 0 goes only if the
// text is too long: -0.5 in 3 columns is "-.5", and in 2 columns even that is too long. With d = 0
// the point stays, as in "3.".
TEST(PsplotFieldWriting, FixedPointRoundsAndDropsTheLeadingZeroOnlyWhenNeeded) {
    const Written cases[] = {
        {0.5, 4, 1, " 0.5"},
        {0.5, 3, 1, "0.5"},
        {0.5, 2, 1, ".5"},
        {-0.5, 4, 1, "-0.5"},
        {-0.5, 3, 1, "-.5"},
        {-0.5, 2, 1, "**"},
        {1.0, 4, 1, " 1.0"},
        {0.0, 4, 1, " 0.0"},
        {0.96, 4, 1, " 1.0"},
        {0.8, 4, 1, " 0.8"},
        {1 - 0.2, 4, 1, " 0.8"},
        {4.166667, 4, 1, " 4.2"},
        {99.96, 4, 1, "****"},
        {123.456, 10, 4, "  123.4560"},
        {-1.5, 10, 4, "   -1.5000"},
        {2.0, 10, 5, "   2.00000"},
        {-1.0, 15, 5, "       -1.00000"},
        {12345.6, 6, 1, "******"},
        {1e300, 10, 4, "**********"},
        {0.00004, 10, 4, "    0.0000"},
        {3.0, 3, 0, " 3."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixed_field(c.v, c.w, c.d), c.text) << c.v << " F" << c.w << "." << c.d;
}

// The mantissa is 0.ddd, so the exponent is one more than in scientific form: 2e5 is 0.2E+06. It
// has two digits, hence 9.9e98 still fits as E+99 and 1e99 does not. The 0 is given up only for a
// negative value that is one column too long: -200 in 8 columns turns from nine characters into
// "-.20E+03". A positive 200 in 7 columns gives asterisks although ".20E+03" would fit.
TEST(PsplotFieldWriting, ExponentFormWithTheNegativeValueRule) {
    const Written cases[] = {
        {2e5, 12, 5, " 0.20000E+06"},
        {-2e5, 12, 5, "-0.20000E+06"},
        {0.0, 12, 5, " 0.00000E+00"},
        {0.3, 12, 5, " 0.30000E+00"},
        {1e-5, 12, 5, " 0.10000E-04"},
        {1.0 / 3, 12, 5, " 0.33333E+00"},
        {2.0 / 3, 12, 5, " 0.66667E+00"},
        {999999.6, 12, 5, " 0.10000E+07"},
        {9.9e98, 12, 5, " 0.99000E+99"},
        {1e99, 12, 5, "************"},
        {1e-120, 12, 5, "************"},
        // the stress legend labels: 8 columns, 2 digits
        {200, 8, 2, "0.20E+03"},
        {-200, 8, 2, "-.20E+03"},
        {-40, 8, 2, "-.40E+02"},
        {40, 8, 2, "0.40E+02"},
        {0, 8, 2, "0.00E+00"},
        {-0.001, 8, 2, "-.10E-02"},
        // too narrow even without the 0
        {-200, 7, 2, "*******"},
        {200, 7, 2, "*******"},
        // room for everything: right-justified, the 0 kept
        {-200, 10, 2, " -0.20E+03"},
        {0.2e5, 14, 7, " 0.2000000E+05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exp_field(c.v, c.w, c.d), c.text) << c.v << " E" << c.w << "." << c.d;
}

// Two coordinates of a page point must read back as two numbers whatever
// their size: a PostScript interpreter splits them only at blanks.
TEST(PsplotFieldWriting, PagePointsNeverRunTogether) {
    // Unlike the other fields, a coordinate that outgrows its 5 columns widens the text instead of
    // becoming asterisks. The second one gets a separating blank of its own once it has five or
    // more characters, as in "    1 12345".
    struct {
        double x, y;
        const char* text;
    } cases[] = {
        {118, 289, "  118  289"},
        {-5, 12, "   -5   12"},
        {0, 0, "    0    0"},
        {9999, -999, " 9999 -999"},
        {123456, 7, "123456    7"},
        {1, 12345, "    1 12345"},
        {12345, -1234, "12345 -1234"},
        {1, -123456, "    1 -123456"},
        {1.18e11, 3, "118000000000    3"},
    };
    for (const auto& c : cases) {
        std::string s;
        put_point(s, c.x, c.y);
        EXPECT_EQ(s, c.text);
    }
    // These values are whole numbers that a double holds exactly, so the numbers read back can be
    // compared for equality.
    for (double x : {-1e7, -123456.0, -12345.0, -1234.0, -1.0, 0.0, 9999.0, 12345.0, 1e9})
        for (double y : {-1e7, -99999.0, -9999.0, -1.0, 0.0, 99999.0, 123456.0, 1e12}) {
            std::string s = " ";
            put_point(s, x, y);
            std::istringstream in(s);
            double a = 0, b = 0;
            std::string rest;
            in >> a >> b;
            // Nothing may be left after the two numbers.
            EXPECT_FALSE(in >> rest) << s;
            EXPECT_EQ(a, x) << s;
            EXPECT_EQ(b, y) << s;
        }
}

// Columns count from 1, so 3 columns from column 3 of "abcdefg" are "cde". A short line gives a
// shorter or empty field without padding, which is why the readers below are also given "".
TEST(PsplotFieldReading, ColumnsBeyondTheLineEndAreNotThere) {
    EXPECT_EQ(field("abcdefg", 3, 3), "cde");
    EXPECT_EQ(field("abcd", 3, 5), "cd");
    EXPECT_EQ(field("abc", 5, 3), "");
    EXPECT_EQ(field("", 1, 6), "");
}

// With Blanks::zero a blank after the first digit counts as a digit 0, so "12   " is 12000 and "1
// 2" is 102; with Blanks::ignore both are 12. Leading blanks add nothing, and an empty field or a
// lone sign reads as 0.
TEST(PsplotFieldReading, Integers) {
    struct {
        const char* f;
        Blanks b;
        int v;
    } good[] = {
        {"   12", Blanks::zero, 12},    {"12   ", Blanks::zero, 12000},
        {"     ", Blanks::zero, 0},     {"", Blanks::zero, 0},
        {" -  5", Blanks::zero, -5},    {"    -", Blanks::zero, 0},
        {"1 2", Blanks::zero, 102},     {"12   ", Blanks::ignore, 12},
        {"1 2", Blanks::ignore, 12},    {"  +7", Blanks::ignore, 7},
        {"70000", Blanks::zero, 70000}, {"-2147483648", Blanks::zero, -2147483647 - 1},
    };
    for (const auto& c : good) {
        // No row expects -99, so a reader that returns true without setting v is caught.
        int v = -99;
        EXPECT_TRUE(read_int(c.f, c.b, v)) << '"' << c.f << '"';
        EXPECT_EQ(v, c.v) << '"' << c.f << '"';
    }
    // 2147483648 is one beyond the largest int: an overflowing field must be refused, not wrapped.
    for (const char* f : {"1.5", "abc", "5-", "1e3", "99999999999", "2147483648", "+-1"}) {
        int v = 0;
        EXPECT_FALSE(read_int(f, Blanks::ignore, v)) << '"' << f << '"';
    }
}

TEST(PsplotFieldReading, RealsWithImpliedDecimalsAndExponents) {
    struct {
        const char* f;
        Blanks b;
        // Number of decimals assumed when the field has no point. It is applied before the
        // exponent: "  15E2" with d = 1 is 1.5 times 100, or 150. A written point overrides it.
        int d;
        double v;
    } good[] = {
        {"        1.50000", Blanks::zero, 5, 1.5},
        {"         150000", Blanks::zero, 5, 1.5}, // no point: 5 implied decimals
        {"          12345", Blanks::zero, 5, 0.12345},
        {"   -5", Blanks::zero, 0, -5},
        {"1.5E+03", Blanks::zero, 5, 1500},
        {"1.5D3", Blanks::zero, 5, 1500},
        {"  1.5+03", Blanks::zero, 5, 1500}, // a sign alone starts the exponent
        {" -1.5e-02", Blanks::zero, 5, -0.015},
        {"  15E2", Blanks::zero, 1, 150}, // implied decimal, then the exponent
        {"", Blanks::zero, 5, 0},
        {"          ", Blanks::zero, 5, 0},
        {"  1.5   ", Blanks::zero, 5, 1.5},      // trailing zeros after the point
        {"  1.5E3  ", Blanks::zero, 5, 1.5e300}, // zero-blank exponent: E300
        {"1 .5", Blanks::ignore, 5, 1.5},
        {" 1.5E 3", Blanks::ignore, 5, 1500},
        {"-2.00000e+05", Blanks::ignore, 5, -2e5},
        {"5", Blanks::ignore, 0, 5},
        {".5", Blanks::ignore, 0, 0.5},
    };
    for (const auto& c : good) {
        double v = -99;
        EXPECT_TRUE(read_real(c.f, c.b, c.d, v)) << '"' << c.f << '"';
        EXPECT_DOUBLE_EQ(v, c.v) << '"' << c.f << '"';
    }
    // These are read with Blanks::zero, so the three blanks of "1.5E3   " make the exponent 3000,
    // beyond the range of a double. The same text with two blanks is accepted above as 1.5e300.
    const char* bad[] = {"1.2.3",    "abc", ".",     "1.5E", "1e5x",
                         "1.5E3   ", "--1", "1.5E+", "nan",  "inf"};
    for (const char* f : bad) {
        double v = 0;
        EXPECT_FALSE(read_real(f, Blanks::zero, 5, v)) << '"' << f << '"';
    }
}

// The writers convert by to_chars; the snprintf forms they replaced
// (literal_fields.hpp) must give the same fields, byte for byte, on random
// values of every size and sign, ties of the rounding, and every width and
// digit count the pages and the listing use, with fields too narrow.
TEST(FieldsEquivalence, WritersGiveTheFieldsOfTheirSnprintfForms) {
    // The fixed seed repeats the same values on each run, so a mismatch can be reproduced.
    std::mt19937_64 rng(21);
    // Picked edges: both zeros, exact ties such as 0.25 and 2.5, the smallest subnormal 4.9e-324,
    // 1e18 where the reference changes its conversion, 9.3e18 just beyond long long, and the
    // values that are not finite.
    std::vector<double> values = {0.0,        -0.0,     0.5,       -0.5,    0.05,     -0.05,
                                  0.25,       2.5,      9.95,      99999.5, -99999.5, 1e18,
                                  -1e18,      9.3e18,   1e300,     -1e-300, 4.9e-324, 0.00005,
                                  123456.789, INFINITY, -INFINITY, NAN};
    std::uniform_int_distribution<int> exp10(-12, 20), kind(0, 2);
    std::uniform_int_distribution<long long> digits(-9999999, 9999999);
    std::uniform_int_distribution<int> odd(0, 1 << 16), shift(1, 20);
    for (int k = 0; k < 30000; ++k) {
        switch (kind(rng)) {
        // Random bits taken as a double reach the whole exponent range, and may also give a NaN or
        // an infinity.
        case 0:
            values.push_back(std::bit_cast<double>(rng()));
            break;
        case 1:
            values.push_back(static_cast<double>(digits(rng)) * std::pow(10.0, exp10(rng) - 6));
            break;
        // An odd number over 2^s has exactly s decimals, the last a 5, so it is a true tie when
        // rounded to s - 1 decimals: 3/4 = 0.75 with one decimal, for instance.
        default:
            values.push_back((2.0 * odd(rng) + 1) * std::ldexp(1.0, -shift(rng)) *
                             (k % 2 ? 1 : -1));
        }
    }
    // F1.3 can never fit, since even ".000" needs four columns; it checks the asterisks alone.
    const int fixed_forms[][2] = {{10, 5}, {10, 4}, {15, 5}, {4, 1},
                                  {3, 1},  {2, 0},  {6, 0},  {1, 3}};
    // E11.5 and E8.2 just hold a positive value, so a negative one must drop its 0. E6.3 is too
    // narrow for any value.
    const int exp_forms[][2] = {{12, 5}, {8, 2}, {14, 7}, {6, 3}, {11, 5}};
    for (double v : values) {
        for (const auto& f : fixed_forms) {
            std::string fast, ref;
            put_fixed(fast, v, f[0], f[1]);
            literal::put_fixed(ref, v, f[0], f[1]);
            ASSERT_EQ(fast, ref) << "F" << f[0] << "." << f[1] << " of " << std::hexfloat << v;
        }
        for (const auto& f : exp_forms) {
            std::string fast, ref;
            put_exp(fast, v, f[0], f[1]);
            literal::put_exp(ref, v, f[0], f[1]);
            ASSERT_EQ(fast, ref) << "E" << f[0] << "." << f[1] << " of " << std::hexfloat << v;
        }
        std::string fast, ref;
        // Page points are whole numbers. The reference cuts off a fraction below 1e18 but rounds
        // above it, so the value is rounded first. The factor -3 gives the second coordinate the
        // other sign and can overflow to infinity, which the reference writes as 0.
        const double page = std::isfinite(v) ? std::round(v) : v;
        put_point(fast, page, -page * 3);
        literal::put_point(ref, page, -page * 3);
        ASSERT_EQ(fast, ref) << std::hexfloat << v;
    }
    // The full range reaches numbers of 20 characters with their sign, which just fill the widest
    // field. The small range has one to six characters, so the narrow widths see both fits and
    // overflows.
    std::uniform_int_distribution<long long> any(LLONG_MIN, LLONG_MAX), small(-99999, 999999);
    for (int k = 0; k < 20000; ++k) {
        const long long v = k % 2 ? any(rng) : small(rng);
        for (int w : {2, 3, 5, 12, 20}) {
            std::string fast, ref;
            put_int(fast, v, w);
            literal::put_int(ref, v, w);
            ASSERT_EQ(fast, ref) << v << " in " << w;
        }
    }
}
