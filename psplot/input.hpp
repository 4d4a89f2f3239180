// Input files read line by line: line ends of LF, CR or CRLF, fixed-column
// fields of the current line, and messages naming the file and the line.
#pragma once

#include "fields.hpp"

#include <cstdio>
#include <string>

namespace psplot {

// Reads one line from `file` into `text` without its line end (a line feed,
// a carriage return, or both), keeping its first 65536 characters; false at
// end of file.
bool read_line(std::FILE* file, std::string& text);

// Throws the message, of a failure that quotes an input line or an answer,
// as common::Error cut to its first 1023 characters: a long line stays a
// console line of bounded length.
[[noreturn]] void fail_quoting(std::string message);

// An input file open for reading; closed when it goes out of scope.
struct Source {
    std::FILE* file = nullptr;
    std::string name; // file name, for messages
    int line = 0;     // number of the current line, from 1
    std::string text; // the current line without its line end

    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (file) std::fclose(file);
    }
};

// Opens `name` for reading; fails with "cannot open <name>".
void open_source(Source& in, const char* name);

// Reads the next line; false at end of file.
bool next_line(Source& in);

// Reads the next line; at end of file fails with "<name> ends before <what>".
void need_line(Source& in, const char* what);

// The field of columns col .. col+w-1 of the current line as an integer or
// as a real with d implied decimals; fails naming the file, line, columns and
// `what` when the field is not a number of that kind.
int int_at(const Source& in, int col, int w, Blanks blanks, const char* what);
double real_at(const Source& in, int col, int w, int d, Blanks blanks, const char* what);

// The first free-form value of the next line that holds one (blank lines are
// passed over, the rest of the line is ignored), read as a real; fails at the
// end of the file or when the value is not a number.
double next_free_real(Source& in, const char* what);

// The first free-form value of a line: the characters up to a blank, comma
// or slash after any leading blanks; empty when the line holds none.
std::string_view first_value(std::string_view text);

} // namespace psplot
