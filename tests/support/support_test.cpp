// The support of the end-to-end tests: the comparison of texts finds the
// first line that differs and holds reals to the tolerance, integers and
// words exactly; stored files are rewritten only when asked and only under
// their root; the runner passes arguments untouched, feeds and reads
// large streams without blocking, and ends a program that hangs.
#include "support/run_program.hpp"
#include "support/same_text.hpp"
#include "support/stored.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace testing_support;

namespace {

// One row of a comparison table: the two texts, whether they should compare as the same, and a
// fragment looked for in the message. Rows that compare as the same give an empty fragment, which
// is found in any message, so the same check serves them too.
struct TextCase {
    const char* name;
    std::string actual, expected;
    bool same;
    const char* report; // a part of the failure message
};

// With these values 1000.0001 against 1000 passes, since the difference 1e-4 is within about 1e-3,
// while 1.001 against 1.0 fails, 1e-3 being beyond about 1e-6. The absolute part matters near
// zero: 3e-33 and -1e-33 differ by 4e-33, far more than the relative part allows, about 3e-39.
const Tolerance loose{1e-6, 1e-12};

// Exact comparison: any byte counts; the report names line and column.
TEST(SameText, ExactComparisonReportsTheFirstDifferingLine) {
    // In the final_line_end row both texts split into the same two lines, so the line loop finds
    // nothing and the verdict comes from the check after it. In the long row the written text has
    // the extra line, so the expected side has run out.
    const TextCase cases[] = {
        {"equal", "a 1\nb 2\n", "a 1\nb 2\n", true, ""},
        {"second_line", "a 1\nb 3\nc\n", "a 1\nb 2\nd\n", false,
         "first difference at line 2 of 3 expected lines (3 written): column 3\n"
         "  expected: \"b 2\"\n  actual:   \"b 3\""},
        {"blank", "a  1\n", "a 1\n", false, "line 1"},
        {"number_format", "1.0\n", "1.00\n", false, "line 1"},
        {"short", "a\n", "a\nb\n", false, "line 2 of 2 expected lines (1 written)"},
        {"long", "a\nb\n", "a\n", false, "actual:   \"b\""},
        {"final_line_end", "a\nb", "a\nb\n", false, "line end in the expected text"},
        {"carriage_return", "a\r\n", "a\n", false, "\"a\\r\""},
    };
    for (const TextCase& c : cases) {
        testing::AssertionResult r = same_text(c.actual, c.expected);
        EXPECT_EQ(static_cast<bool>(r), c.same) << c.name;
        EXPECT_NE(std::string(r.message()).find(c.report), std::string::npos)
            << c.name << ": " << r.message();
    }
}

// Tolerant comparison: reals within the tolerance, all else exactly.
TEST(SameText, TolerantComparisonHoldsRealsToTheToleranceAndIntegersExactly) {
    // The glued_fields row holds a token that stops reading as a number after its first digit, so
    // it is compared as a word although the values are close. The infinity row must be refused
    // before the tolerance is applied: a relative part of inf is itself inf and would accept any
    // finite number.
    const TextCase cases[] = {
        {"equal", "x 1.5 2\n", "x 1.5 2\n", true, ""},
        {"within", "1.0000001e+03 7\n", "1.0000000e+03 7\n", true, ""},
        {"blanks", "  1.0   2.0", "1.0 2.0\n", true, ""},
        {"integer_printed_as_real", "0.9999999999\n", "1\n", true, ""},
        {"absolute_near_zero", "3e-33\n", "-1e-33\n", true, ""},
        {"nan", "nan\n", "nan\n", true, ""},
        {"beyond", "a\n1.001\n", "a\n1.0\n", false,
         "line 2 of 2 expected lines (2 written): token 1, 1.0 expected, 1.001 written (beyond"},
        {"integers", "3 4 5\n", "3 4 6\n", false, "token 3, 6 expected, 5 written"},
        {"word", "sx 1.0\n", "sy 1.0\n", false, "token 1"},
        {"glued_fields", "1-3.00000e-01\n", "1-3.00001e-01\n", false, "token 1"},
        {"missing_token", "1.0\n", "1.0 2.0\n", false, "2 tokens expected, 1 written"},
        {"infinity", "inf\n", "1e308\n", false, "token 1"},
        {"missing_line", "1.0\n", "1.0\n2.0\n", false, "line 2"},
    };
    for (const TextCase& c : cases) {
        testing::AssertionResult r = same_text(c.actual, c.expected, loose);
        EXPECT_EQ(static_cast<bool>(r), c.same) << c.name;
        EXPECT_NE(std::string(r.message()).find(c.report), std::string::npos)
            << c.name << ": " << r.message();
    }
}

TEST(SameText, FilesAreNamedAndAMissingFileDiffers) {
    TempDir dir;
    write_file(dir / "written.txt", "a\nb\n");
    write_file(dir / "stored.txt", "a\nc\n");
    testing::AssertionResult r = same_file(dir / "written.txt", dir / "stored.txt");
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("written.txt against"), std::string::npos);
    EXPECT_NE(std::string(r.message()).find("stored.txt: first difference at line 2"),
              std::string::npos)
        << r.message();
    // An empty file on one side and none on the other: existence is checked before reading, so a
    // missing file cannot pass for an empty text, whichever side it is on.
    write_file(dir / "empty.txt", "");
    EXPECT_FALSE(same_file(dir / "none.txt", dir / "empty.txt"));
    EXPECT_FALSE(same_file(dir / "empty.txt", dir / "none.txt", loose));
}

// The stored files: compared byte for byte, naming the stored file and the
// line; when regenerating, rewritten (folders made) under the store's root
// only, an equal file left as it was, a file not written never stored.
TEST(StoredFiles, ComparedOrRewrittenUnderTheirRootOnly) {
    TempDir dir;
    const fs::path root = dir / "data";
    const Store compare{root, false}, regenerate{root, true};
    fs::create_directories(root);
    write_file(root / "one.txt", "a\nb\n");
    write_file(dir / "written.txt", "a\nc\n");

    testing::AssertionResult r = same_stored_file(dir / "written.txt", root / "one.txt", compare);
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("one.txt: first difference at line 2"),
              std::string::npos)
        << r.message();
    EXPECT_EQ(read_file(root / "one.txt"), "a\nb\n");
    EXPECT_FALSE(same_stored_text("a\n", root / "none.txt", compare));
    EXPECT_FALSE(fs::exists(root / "none.txt"));

    EXPECT_TRUE(same_stored_file(dir / "written.txt", root / "one.txt", regenerate));
    EXPECT_EQ(read_file(root / "one.txt"), "a\nc\n");
    EXPECT_TRUE(same_stored_text("x\n", root / "deep" / "er" / "two.txt", regenerate));
    EXPECT_TRUE(same_stored_text("x\n", root / "deep" / "er" / "two.txt", compare));

    const auto old = fs::last_write_time(root / "one.txt") - std::chrono::hours(24);
    fs::last_write_time(root / "one.txt", old);
    EXPECT_TRUE(same_stored_text("a\nc\n", root / "one.txt", regenerate));
    EXPECT_EQ(fs::last_write_time(root / "one.txt"), old);

    for (const fs::path& outside : {dir / "outside.txt", root / ".." / "outside.txt", root})
        EXPECT_FALSE(same_stored_text("y\n", outside, regenerate)) << outside;
    EXPECT_FALSE(fs::exists(dir / "outside.txt"));
    EXPECT_FALSE(same_stored_file(dir / "not_written.txt", root / "three.txt", regenerate));
    EXPECT_FALSE(fs::exists(root / "three.txt"));
    for (const auto& f : fs::recursive_directory_iterator(root))
        EXPECT_EQ(f.path().string().find(".part"), std::string::npos) << f.path();
}

// A file held to a tolerance: within it, it matches and stays as stored;
// when regenerating, the written bytes are stored.
TEST(StoredFiles, WithAToleranceTheRealsAgreeAndRegeneratingStoresTheBytes) {
    TempDir dir;
    const fs::path root = dir / "data";
    fs::create_directories(root);
    write_file(root / "grid.txt", "x 1.0000001 7\n");
    write_file(dir / "written.txt", "x 1.0000002 7\n");
    EXPECT_TRUE(same_stored_file(dir / "written.txt", root / "grid.txt", loose, {root, false}));
    EXPECT_FALSE(same_stored_file(dir / "written.txt", root / "grid.txt", {root, false}));
    EXPECT_EQ(read_file(root / "grid.txt"), "x 1.0000001 7\n");
    write_file(dir / "written.txt", "x 1.1 7\n");
    EXPECT_FALSE(same_stored_file(dir / "written.txt", root / "grid.txt", loose, {root, false}));
    EXPECT_TRUE(same_stored_file(dir / "written.txt", root / "grid.txt", loose, {root, true}));
    EXPECT_EQ(read_file(root / "grid.txt"), "x 1.1 7\n");
}

TEST(Runner, ArgumentsArriveAsGivenWithoutAShell) {
    TempDir dir;
    RunResult r =
        run(Command({"printf", "%s|", "two words", "'quoted'", "$HOME", "a;b", ""}, dir.path));
    EXPECT_EQ(r.status, 0) << r;
    // printf repeats its format for each argument, so every one ends in a bar and the empty last
    // one shows as the second of the two closing bars. A shell would have expanded $HOME and split
    // at the semicolon.
    EXPECT_EQ(r.out, "two words|'quoted'|$HOME|a;b||");
}

TEST(Runner, WorkingDirectoryStatusAndStreams) {
    TempDir dir;
    // The temporary directory may be reached through a symbolic link, so its path is resolved
    // before the comparison.
    EXPECT_EQ(fs::path(last_line(run(Command({"pwd"}, dir.path)).out)), fs::canonical(dir.path));
    EXPECT_EQ(run(Command({"false"})).status, 1);

    Command both({"sh", "-c", "echo out; echo err >&2; exit 3"});
    RunResult apart = run(both);
    EXPECT_EQ(apart.status, 3);
    EXPECT_EQ(apart.out, "out\n");
    EXPECT_EQ(apart.err, "err\n");
    both.merge_stderr = true;
    RunResult merged = run(both);
    EXPECT_EQ(merged.out, "out\nerr\n");
    EXPECT_EQ(merged.err, "");

    Command file({"sh", "-c", "echo into the file; echo err >&2"}, dir.path);
    file.stdout_file = dir / "out.txt";
    RunResult to_file = run(file);
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(to_file.err, "err\n");
    EXPECT_EQ(read_file(dir / "out.txt"), "into the file\n");
}

// Input and output far larger than a pipe holds, both at once.
TEST(Runner, LargeInputAndOutputDoNotBlock) {
    std::string big;
    for (int k = 0; big.size() < (4u << 20); ++k) big += std::to_string(k) + " line\n";
    RunResult echoed = run(Command({"cat"}, ".", big));
    EXPECT_EQ(echoed.status, 0);
    // Compared as a plain condition, so that a failure prints the two sizes and not megabytes of
    // text.
    EXPECT_TRUE(echoed.out == big) << echoed.out.size() << " bytes of " << big.size();
    // A program that reads none of it ends normally, and so does the test.
    RunResult ignored = run(Command({"true"}, ".", big));
    EXPECT_EQ(ignored.status, 0);
    EXPECT_EQ(ignored.signal, 0);
}

TEST(Runner, AProgramThatCannotStartFailsTheTest) {
    RunResult r;
    EXPECT_NONFATAL_FAILURE(r = run(Command({"/nonexistent/program"})), "cannot start");
    EXPECT_EQ(r.status, -1);
}

// A hanging program and the process it started are killed at the timeout.
TEST(Runner, AHangingProgramIsEndedAtTheTimeout) {
    // The background sleep inherits the shell's output streams. Were only the shell killed, the
    // sleep would hold them open, and a reader waiting for their end could wait the full 300
    // seconds.
    Command c({"sh", "-c", "sleep 300 & sleep 300"});
    c.timeout_seconds = 1;
    RunResult r;
    EXPECT_NONFATAL_FAILURE(r = run(c), "did not end within 1 s");
    EXPECT_TRUE(r.timed_out);
    EXPECT_EQ(r.status, -1);
}

TEST(Runner, ASignalIsReported) {
    // The shell expands $$ to its own process number, so the signal ends the very process that was
    // started, and there is no exit status to report.
    RunResult r = run(Command({"sh", "-c", "kill -TERM $$"}));
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.signal, SIGTERM);
    std::ostringstream s;
    s << r;
    EXPECT_NE(s.str().find("ended by signal"), std::string::npos) << s.str();
}

} // namespace
