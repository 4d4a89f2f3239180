// Console prompts and free-form answers.
#include "console.hpp"

#include "common/error.hpp"
#include "fields.hpp"
#include "input.hpp"

#include <cmath>

namespace psplot {

// Typed questions share one path: answer prints the prompt, reads on to a line with a value, and
// the asking function converts that text or ends in unreadable. ask_title skips this path and
// takes the very next line, so a blank line gives a blank title. Answers come from one stream in
// sequence, so the order of calls must match the order of the input lines.
constexpr std::size_t page_title_width = 36; // characters of a page title

void say(Console& con, std::string_view text) {
    std::fputc(' ', con.out);
    std::fwrite(text.data(), 1, text.size(), con.out);
    std::fputc('\n', con.out);
    // Flushed so that the prompt is out before the program waits for input.
    std::fflush(con.out);
}

namespace {

// The value of the next input line that holds one; blank lines are passed over.
std::string answer(Console& con, const char* prompt) {
    say(con, prompt);
    std::string text;
    while (read_line(con.in, text)) {
        std::string_view v = first_value(text);
        if (!v.empty()) return std::string(v);
        // Only a line of blanks and tabs is passed over; other text without a value fails.
        if (text.find_first_not_of(" \t") != std::string::npos)
            fail_quoting(
                common::format("cannot read the answer to \"%s\": \"%s\"", prompt, text.c_str()));
    }
    common::fail("end of input before the answer to \"%s\"", prompt);
}

[[noreturn]] void unreadable(const char* prompt, const std::string& v, const char* kind) {
    fail_quoting(common::format("cannot read the answer to \"%s\": \"%s\" is not %s", prompt,
                                v.c_str(), kind));
}

} // namespace

bool ask_bool(Console& con, const char* prompt) {
    std::string v = answer(con, prompt);
    // v is never empty here; "." alone leaves i at its end and is refused.
    std::size_t i = v[0] == '.' ? 1 : 0;
    if (i < v.size()) {
        if (v[i] == 't' || v[i] == 'T') return true;
        if (v[i] == 'f' || v[i] == 'F') return false;
    }
    unreadable(prompt, v, "t or f");
}

int ask_int(Console& con, const char* prompt) {
    std::string v = answer(con, prompt);
    int n = 0;
    if (!read_int(v, Blanks::ignore, n)) unreadable(prompt, v, "an integer");
    return n;
}

double ask_real(Console& con, const char* prompt) {
    std::string v = answer(con, prompt);
    double x = 0;
    // With 0 implied decimals, "12" reads as 12.
    if (!read_real(v, Blanks::ignore, 0, x)) unreadable(prompt, v, "a real");
    return x;
}

float ask_float(Console& con, const char* prompt) {
    double x = ask_real(con, prompt);
    float f = static_cast<float>(x);
    // 1e39 is a finite double but exceeds float, hence this second check.
    if (!std::isfinite(f)) common::fail("cannot read the answer to \"%s\": out of range", prompt);
    return f;
}

std::string ask_title(Console& con, const char* prompt) {
    say(con, prompt);
    std::string text;
    if (!read_line(con.in, text)) common::fail("end of input before the answer to \"%s\"", prompt);
    // Cuts 40 characters to 36, or pads 10 with 26 blanks.
    text.resize(page_title_width, ' ');
    return text;
}

} // namespace psplot
