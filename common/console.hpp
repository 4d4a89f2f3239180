// Console answers: one line of input a answer, read a character at a time
// so that nothing after the answer's line is taken from the stream.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace common {

// The next console line without its line end; empty at end of input. Of a
// longer line only the first `keep` characters are kept, so that a console
// without line ends cannot take all memory. With `trim`, trailing carriage
// returns, blanks and tabs are dropped.
std::string console_line(std::FILE* in, std::size_t keep, bool trim);

// The leading integer of an answer as "%d" reads it (white space, a sign,
// digits), held to the range of int; 0 when there is none.
int leading_int(std::string_view text);

// Writes `prompt` to out, flushes it so that it shows before the program
// waits, and reads the answer line as console_line does.
std::string ask_line(std::FILE* in, std::FILE* out, const char* prompt, std::size_t keep,
                     bool trim);

} // namespace common
