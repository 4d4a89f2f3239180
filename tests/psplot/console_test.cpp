// Console answers: one free-form value from the next line that holds one,
// booleans t or f in either case after an optional point, the page title.
#include "page_support.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

using namespace psplot;
using psplot_test::PageCapture;

// The first letter after blanks and an optional point decides, so ".TRUE." and "t" agree. The
// value ends at a blank or a comma: "t,f" is true and the f is ignored, as is the carriage return
// of "f\r\n".
TEST(PsplotConsole, BooleansInEveryWritingAndBlankLinesPassedOver) {
    struct {
        const char* line;
        bool value;
    } cases[] = {
        {"t\n", true},       {"T\n", true},          {".t.\n", true},  {".TRUE.\n", true},
        {"f\n", false},      {"F\n", false},         {".f.\n", false}, {"false\n", false},
        {"\n\n  t\n", true}, {"   f junk\n", false}, {"t,f\n", true},  {"f\r\n", false},
    };
    // A new capture for each case keeps unread input and console text from reaching the next one.
    for (const auto& k : cases) {
        PageCapture c;
        c.answer(k.line);
        EXPECT_EQ(ask_bool(c.p.con, "plot stress ? (t/f)"), k.value) << k.line;
        // The prompt appears once, after a leading blank, even when blank lines are passed over
        // before the answer.
        EXPECT_EQ(c.console(), " plot stress ? (t/f)\n");
    }
}

// The calls share one input, so their order must follow its lines.
TEST(PsplotConsole, NumbersInOrdinaryDecimalNotation) {
    PageCapture c;
    c.answer("0.25\n\n  -3  the rest\n1\n 1.5e2\n12\n");
    EXPECT_EQ(ask_real(c.p.con, "a"), 0.25);
    // The blank line is passed over, and "the rest" is dropped with its line: the next call starts
    // at "1".
    EXPECT_EQ(ask_int(c.p.con, "b"), -3);
    // A real may be written without a decimal point.
    EXPECT_EQ(ask_real(c.p.con, "c"), 1.0);
    EXPECT_EQ(ask_real(c.p.con, "d"), 150.0);
    EXPECT_EQ(ask_float(c.p.con, "e"), 12.0f);
    EXPECT_EQ(c.console(), " a\n b\n c\n d\n e\n");
}

// A value of the wrong kind is quoted with the kind expected. A leading comma leaves no value to
// judge, so the line is quoted without a reason. 1e300 fits a double but not a float, hence the
// range message.
TEST(PsplotConsole, UnreadableAnswersAndTheEndOfInputNameThePrompt) {
    struct {
        const char* answers;
        // Selects the one ask function called below.
        char kind;
        const char* message;
    } cases[] = {
        {"yes\n", 'b', "cannot read the answer to \"q\": \"yes\" is not t or f"},
        {".\n", 'b', "cannot read the answer to \"q\": \".\" is not t or f"},
        {"1.5\n", 'i', "cannot read the answer to \"q\": \"1.5\" is not an integer"},
        {"x\n", 'r', "cannot read the answer to \"q\": \"x\" is not a real"},
        {"nan\n", 'r', "cannot read the answer to \"q\": \"nan\" is not a real"},
        {", 5\n", 'r', "cannot read the answer to \"q\": \", 5\""},
        {"\n \n", 'i', "end of input before the answer to \"q\""},
        {"", 'b', "end of input before the answer to \"q\""},
        {"1e300\n", 'f', "cannot read the answer to \"q\": out of range"},
    };
    for (const auto& k : cases) {
        PageCapture c;
        c.answer(k.answers);
        try {
            if (k.kind == 'b') ask_bool(c.p.con, "q");
            if (k.kind == 'i') ask_int(c.p.con, "q");
            if (k.kind == 'r') ask_real(c.p.con, "q");
            if (k.kind == 'f') ask_float(c.p.con, "q");
            // Reached only when the call did not throw.
            ADD_FAILURE() << "accepted " << k.answers;
        } catch (const common::Error& e) {
            // Made a string so that the text is compared, not two pointers.
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
}

// A long answer is quoted in a message of its first 1023 characters, whether
// it holds no value or a value of the wrong kind.
TEST(PsplotConsole, MessagesQuotingALongAnswerAreCutTo1023Characters) {
    // The opening words take 32 characters, so 991 of the 3000 letters fit in 1023 and the closing
    // quote and reason are lost; a leading comma leaves room for 990. The 900 letters need 32 +
    // 900 + 15 = 947 characters and stay whole.
    const std::string value(3000, 'y');
    const std::string quoted = "cannot read the answer to \"q\": \"";
    struct {
        std::string line;
        std::string message;
    } cases[] = {
        {value, (quoted + value).substr(0, 1023)},
        {"," + value, (quoted + "," + value).substr(0, 1023)},
        {std::string(900, 'y'), quoted + std::string(900, 'y') + "\" is not t or f"},
    };
    for (const auto& k : cases) {
        PageCapture c;
        c.answer(k.line + "\n");
        try {
            ask_bool(c.p.con, "q");
            ADD_FAILURE() << "accepted " << k.line.size() << " characters";
        } catch (const common::Error& e) {
            EXPECT_EQ(e.what(), k.message) << k.line.size() << " characters";
        }
    }
}

TEST(PsplotConsole, TheTitleIsTheNextLineCutOrFilledTo36) {
    PageCapture c;
    c.answer("1\nshort title\n\n"
             "a title that runs on for more than thirty-six characters\n");
    // Reading the number uses up its line, so the title comes from the line after it.
    EXPECT_EQ(ask_int(c.p.con, "view no   1/2/3/4 ?"), 1);
    EXPECT_EQ(ask_title(c.p.con, "enter the title"), "short title                         ");
    // A blank line is itself a title here, filled with 36 blanks, whereas the value prompts pass
    // over it.
    EXPECT_EQ(ask_title(c.p.con, "enter the title"), std::string(36, ' '));
    EXPECT_EQ(ask_title(c.p.con, "enter the title"), "a title that runs on for more than t");
    // The characters cut from the long title went with its line, so nothing is left to read.
    EXPECT_THROW(ask_title(c.p.con, "enter the title"), common::Error);
}
