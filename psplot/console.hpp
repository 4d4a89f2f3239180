// The console: every line written begins with one blank; each answer is one
// free-form value from the next input line that holds one.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace psplot {

struct Console {
    std::FILE* in = nullptr;  // answers
    std::FILE* out = nullptr; // prompts and progress
};

// Writes one blank, `text` and a line end.
void say(Console& con, std::string_view text);

// Each writes `prompt` as a console line and reads the answer; an answer that
// is not of the kind asked for, or the end of input, fails naming the prompt.
// A boolean is t or f in either case, optionally after a point (".t.").
bool ask_bool(Console& con, const char* prompt);
int ask_int(Console& con, const char* prompt);
double ask_real(Console& con, const char* prompt);
float ask_float(Console& con, const char* prompt);

// Writes `prompt` and takes the first 36 characters of the next input line,
// blank-filled to 36, as the page title.
std::string ask_title(Console& con, const char* prompt);

} // namespace psplot
