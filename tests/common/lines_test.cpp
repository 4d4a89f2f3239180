// The free-format line rule: record length, conversions, and the fixed
// columns read when integers of the written layouts run together.
#include "common/error.hpp"
#include "common/lines.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A LineReader over the given text.
struct TextFile {
    std::FILE* f;
    common::LineReader in;
    explicit TextFile(const std::string& text) : f(std::tmpfile()), in(f, "t.dat") {
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
    }
    ~TextFile() { std::fclose(f); }
};

std::string message_of(const std::string& text, const char* kinds,
                       std::span<const int> widths = {}) {
    TextFile t(text);
    double v[12];
    try {
        common::read_record(t.in, "rec", kinds, std::span<double>(v, std::string(kinds).size()),
                            widths);
    } catch (const common::Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(LineRule, LongLineIsCutAt255AndItsRestIsTheNextRecord) {
    std::string head(255, 'a');
    TextFile t(head + "12 34\n" + std::string(255, 'b') + "\nlast");
    ASSERT_TRUE(t.in.next());
    EXPECT_EQ(t.in.text(), head);
    EXPECT_EQ(t.in.line, 1);
    ASSERT_TRUE(t.in.next());
    EXPECT_EQ(t.in.text(), "12 34");
    EXPECT_EQ(t.in.line, 1);
    // Exactly 255 characters is one whole record.
    ASSERT_TRUE(t.in.next());
    EXPECT_EQ(t.in.text().size(), 255u);
    EXPECT_EQ(t.in.line, 2);
    ASSERT_TRUE(t.in.next());
    EXPECT_EQ(t.in.text(), "last");
    EXPECT_FALSE(t.in.next());
}

namespace {

struct Record {
    std::string raw;
    int line;
    bool operator==(const Record&) const = default;
};

// The records of a stream as the line rule states it, one character at a
// time: up to and including a line end, at most 255 characters; a line end
// (LF, CR or CR LF) right after 255 characters belongs to that record,
// anything else starts the next record on the same line.
std::vector<Record> literal_records(std::FILE* f) {
    std::vector<Record> out;
    int line = 0;
    bool cut = false;
    while (true) {
        if (!cut) ++line;
        cut = false;
        std::string r;
        int c;
        while ((c = std::getc(f)) != EOF) {
            r.push_back(static_cast<char>(c));
            if (c == '\n') break;
            if (r.size() == 255) {
                int d = std::getc(f);
                if (d == '\n') {
                    r.push_back('\n');
                } else if (d == '\r') {
                    r.push_back('\r');
                    int e = std::getc(f);
                    if (e == '\n')
                        r.push_back('\n');
                    else if (e != EOF)
                        std::ungetc(e, f);
                } else if (d != EOF) {
                    std::ungetc(d, f);
                    cut = true;
                }
                break;
            }
        }
        if (r.empty()) return out;
        out.push_back({r, line});
    }
}

} // namespace

// The reader takes the stream in large pieces: records that straddle the
// pieces, lines cut at 255 characters with their line ends just beyond a
// piece, CR LF, bare CR and NUL characters give the records of the rule.
TEST(LineRule, RecordsReadAheadAreThoseOfTheRule) {
    std::mt19937 rng(3);
    for (int k = 0; k < 6; ++k) {
        std::string text;
        std::uniform_int_distribution<int> length(0, k % 2 ? 600 : 300), pick(0, 39);
        while (text.size() < 200000u + 37u * k) {
            int n = length(rng) % 9 == 0 ? 255 : length(rng);
            for (int i = 0; i < n; ++i) {
                int c = pick(rng);
                text.push_back(c == 0   ? '\0'
                               : c == 1 ? '\r'
                               : c < 8  ? ' '
                                        : static_cast<char>('0' + c % 10));
            }
            text += rng() % 3 == 0 ? "\r\n" : "\n";
        }
        if (k % 3 == 0) text += "last line without its end";
        TextFile a(text), b(text);
        std::vector<Record> got;
        while (a.in.next()) got.push_back({a.in.raw, a.in.line});
        ASSERT_EQ(got, literal_records(b.f)) << "text " << k;
    }
    // A record of 255 characters, or a line end, just before, at and after
    // the end of a piece of 64 KB, whatever follows it.
    for (int offset = -3; offset <= 3; ++offset)
        for (const char* after : {"\r\n", "\r", "\n", "x\n", ""}) {
            std::string text;
            while (text.size() + 400 < 65536u) text += std::string(99, '1') + "\n";
            // The 255 characters of '3' end at 65536 + offset.
            text += std::string(65536 + offset - 255 - text.size() - 1, '2') + "\n";
            text += std::string(255, '3') + after + "4\n";
            TextFile a(text), b(text);
            std::vector<Record> got;
            while (a.in.next()) got.push_back({a.in.raw, a.in.line});
            ASSERT_EQ(got, literal_records(b.f)) << "offset " << offset;
        }
}

TEST(LineRule, CrLfAndTrailingValuesDoNotMatter) {
    TextFile t("7 1.5 2.5 9.0 extra words\r\n");
    double v[3];
    common::read_record(t.in, "node", "irr", v);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 1.5);
    EXPECT_EQ(v[2], 2.5);
}

TEST(LineRule, OptionalValuesDefaultToZero) {
    TextFile t("3 1.0 2.0\n");
    double v[4] = {9, 9, 9, 9};
    common::read_record(t.in, "node", "irrR", v);
    EXPECT_EQ(v[3], 0.0);
}

TEST(LineRule, ConversionsAreStrict) {
    struct Case {
        const char* text;
        const char* kinds;
        const char* message;
    };
    for (const Case& c :
         {Case{"1 2\n", "iii", "t.dat, line 1: rec needs 3 values, found 2"},
          Case{"1 2.5\n", "ii", "t.dat, line 1: rec: \"2.5\" is not an integer"},
          Case{"1 x\n", "ir", "t.dat, line 1: rec: \"x\" is not a number"},
          Case{"1 inf\n", "ir", "t.dat, line 1: rec: \"inf\" is not a number"},
          Case{"1 1e999\n", "ir", "t.dat, line 1: rec: \"1e999\" is not a number"},
          Case{"99999999999 1\n", "ii", "t.dat, line 1: rec: \"99999999999\" is out of range"},
          Case{"", "i", "t.dat: the file ends after line 0, before rec"},
          Case{"1 2 3\n", "iii", ""}, Case{"+4 -1.5E+02 2.5D-01\n", "irr", ""}}) {
        EXPECT_EQ(message_of(c.text, c.kinds), c.message) << c.text;
    }
}

TEST(LineRule, IntegersRunTogetherAreReadAtTheLayoutColumns) {
    const int w5[] = {5, 5, 5, 5, 5};
    // Element 10000 with corners 10001 10002 10003, material 1, side lengths after.
    TextFile t("10000100011000210003    1     1.00000000     1.00000000     1.41421356\n"
               "    910000 1234   12    1\n"
               "12345 1 2\n");
    double v[5];
    common::read_record(t.in, "element", "iiiii", v, w5);
    EXPECT_EQ(v[0], 10000);
    EXPECT_EQ(v[1], 10001);
    EXPECT_EQ(v[3], 10003);
    EXPECT_EQ(v[4], 1);
    common::read_record(t.in, "element", "iiiii", v, w5);
    EXPECT_EQ(v[0], 9);
    EXPECT_EQ(v[1], 10000);
    EXPECT_EQ(v[2], 1234);
    // A hand-written line that is merely short is still refused.
    EXPECT_THROW(common::read_record(t.in, "element", "iiiii", v, w5), common::Error);
}

namespace {

// The conversion as strtod alone makes it: the whole token, finite, decimal
// characters only, 'd' exponents read as 'e'.
bool strtod_real(const std::string& token, double& value) {
    if (token.empty() || token.size() > 64) return false;
    std::string t = token;
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'e';
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
              c == '+' || c == '-'))
            return false;
    value = v;
    return true;
}

} // namespace

// parse_real takes most tokens by from_chars: it must accept and refuse the
// same tokens as strtod and give the same double, bit for bit.
TEST(ParseReal, GivesStrtodsValueOnRandomTokens) {
    std::mt19937_64 rng(9);
    std::vector<std::string> tokens = {
        "0", "-0", "+0", "+1.5", "+-1", "-+1", "1e400", "-1e400", "1e-400", "4.9e-324",
        "2.4703282292062327e-324", ".5", "5.", ".", "e5", "1e", "1e+", "1.5D3", "1.5d-3", "inf",
        "nan", "0x10", "1,5", "1.2.3", "--1", "00012", "1e0005", "9007199254740993",
        "0.1000000000000000055511151231257827", "123456789012345", "1234567890123456",
        "0.000000000000000000000001", "1e22", "1e23", "9e-22", "9e-23", "-.5", "-5.", "-", "-e1",
        "1e+", "00.00e-0", "1e1000", "0e99999", "1.5e-7x",
        // handed on to strtod
        "+.5", "+5e-3", "+1.5D3", "1.5D+03", "-1.5d-03", "1e-310", "-2e-320", "1e-330", " 1", "1 ",
        "+inf", "-nan", "infinity", "0x1p3", "+0x10",
        // 64 characters, the longest token taken, and 65
        "0." + std::string(61, '0') + "1", "0." + std::string(62, '0') + "1"};
    const char* formats[] = {"%.17g", "%.5e", "%.3f", "%.0f", "%g", "%.12E", "%+.6e"};
    std::uniform_int_distribution<int> digits(0, 9), length(1, 22), pick(0, 6);
    for (int k = 0; k < 60000; ++k) {
        char buf[80];
        if (k % 2 == 0) {
            // Any double, or one of the magnitudes of a model (written with
            // few digits and a short exponent, the tokens read most often).
            double x = k % 4 == 0 ? std::bit_cast<double>(rng())
                                  : std::ldexp(static_cast<double>(rng() >> 11),
                                               static_cast<int>(rng() % 180) - 143);
            if (rng() % 2) x = -x;
            if (!std::isfinite(x)) continue;
            std::snprintf(buf, sizeof buf, formats[pick(rng)], x);
            tokens.emplace_back(buf);
        } else { // digit strings with a point and an exponent somewhere
            std::string t = rng() % 3 == 0 ? "-" : "";
            int n = length(rng);
            for (int i = 0; i < n; ++i) t.push_back(static_cast<char>('0' + digits(rng)));
            if (rng() % 2) t.insert(t.begin() + static_cast<long>(rng() % (t.size() + 1)), '.');
            if (rng() % 2) {
                t.push_back(rng() % 2 ? 'e' : 'E');
                const int e = rng() % 2 ? static_cast<int>(rng() % 700) - 350
                                        : static_cast<int>(rng() % 60) - 30;
                t.append(std::to_string(e));
            }
            tokens.push_back(t);
        }
    }
    for (const std::string& t : tokens) {
        double fast = -1, ref = -1;
        bool a = common::parse_real(t, fast), b = strtod_real(t, ref);
        ASSERT_EQ(a, b) << t;
        if (a) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(ref)) << t;
        }
    }
}

// Records are converted as their tokens are found: the values, and the
// refusals, must be those of splitting the record at white space and
// converting each token.
TEST(LineRule, RecordsGiveTheValuesOfTheirTokens) {
    std::mt19937 rng(21);
    const std::vector<std::string> pool = {"0",
                                           "-0",
                                           "7",
                                           "-12",
                                           "123456789",
                                           "1234567890",
                                           "99999999999",
                                           "+4",
                                           "1.5",
                                           "-2.5e3",
                                           "4.96441e+01",
                                           "-4.96441e-01",
                                           "1e22",
                                           "1e23",
                                           "1.5e",
                                           "1e+",
                                           "12abc",
                                           "-",
                                           ".5",
                                           "5.",
                                           "1.5D3",
                                           "1e5x",
                                           "1,5",
                                           "0.000000000000000000001",
                                           "1234567890123456",
                                           "nan",
                                           "2.",
                                           "-.0"};
    const char* kinds_pool[] = {"i", "r", "ir", "irr", "irrR", "rrrRR", "iiiii", "iRr", "I", "rR"};
    const char* blanks[] = {" ", "  ", "\t", " \t ", "\v"};
    for (int k = 0; k < 20000; ++k) {
        std::string text = rng() % 2 ? " " : "";
        const int n = static_cast<int>(rng() % 7);
        std::vector<std::string> tokens;
        for (int i = 0; i < n; ++i) {
            tokens.push_back(pool[rng() % pool.size()]);
            text += tokens.back();
            text += blanks[rng() % 5];
        }
        const std::string kinds = kinds_pool[rng() % 10];
        // The reference: split, count, convert token by token.
        std::size_t need = 0;
        for (char c : kinds) need += c >= 'a' && c <= 'z';
        bool ok = tokens.size() >= need;
        std::vector<double> want(kinds.size(), 0.0);
        for (std::size_t i = 0; ok && i < kinds.size() && i < tokens.size(); ++i) {
            if (kinds[i] == 'i' || kinds[i] == 'I') {
                int v = 0;
                ok = common::parse_int(tokens[i], v);
                want[i] = v;
            } else {
                ok = common::parse_real(tokens[i], want[i]);
            }
        }
        TextFile t(text + "\n");
        std::vector<double> got(kinds.size(), -1.0);
        bool read = true;
        try {
            common::read_record(t.in, "rec", kinds, got);
        } catch (const common::Error&) {
            read = false;
        }
        ASSERT_EQ(read, ok) << "[" << text << "] as " << kinds;
        if (!ok) continue;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(got[i]), std::bit_cast<std::uint64_t>(want[i]))
                << "[" << text << "] as " << kinds << ", value " << i;
    }
}
