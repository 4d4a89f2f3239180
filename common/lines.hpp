// Free-format line reading of model and size files: one record per line of at
// most 255 characters, values separated by white space, with a fallback to the
// fixed columns of the written layouts for integers that run together.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

constexpr int max_record =
    255; // characters of one record; the rest of a longer line is the next record

// The name of a record in messages: a text, or a kind and its number ("node
// record 12"), put together only when a message needs it.
struct RecordName {
    std::string_view kind;
    long long number = -1; // -1: the kind alone

    RecordName(std::string_view k) : kind(k) {}
    RecordName(const std::string& k) : kind(k) {}
    RecordName(const char* k) : kind(k) {}
    RecordName(std::string_view k, long long n) : kind(k), number(n) {}
    std::string text() const;
};

// Reads records from an open text file, tracking the physical line number
// for messages. Does not own the FILE, but reads it ahead in large pieces:
// once a reader has read from a stream, the stream's position lies beyond
// the reader's, by buffered() characters.
struct LineReader {
    std::FILE* file = nullptr;
    std::string name;              // file name as opened, for messages
    std::string raw;               // the current record, line end included when it had one
    std::string_view text() const; // the current record without its line end
    int line = 0;                  // physical line of the current record, from 1
    bool cut = false;              // the previous record was cut at max_record characters

    LineReader(std::FILE* f, std::string file_name) : file(f), name(std::move(file_name)) {}

    // Reads the next record; false at end of file.
    bool next();
    // Characters read from the stream that no record has taken yet.
    long long buffered() const { return static_cast<long long>(filled - taken); }
    // Reads the next record; at end of file fails with "<file>: the file ends
    // after line <n>, before <what>".
    void expect(const RecordName& what);
    // Fails with "<file>, line <n>: <message>".
    [[noreturn]] void fail(std::string_view message) const;

  private:
    std::vector<char> ahead; // characters read ahead: [taken, filled) not yet in a record
    std::size_t taken = 0, filled = 0;
    bool refill(); // false at end of file (or a read error), with nothing read
    int peek();    // the next character, EOF at the end
};

// Splits a record at white space.
std::vector<std::string_view> split(std::string_view text);

// Strict conversions of one value: the whole token must be the number, and a
// real must be finite.
bool parse_int(std::string_view token, int& value);
bool parse_real(std::string_view token, double& value);

// Reads the next record as `kinds`, one letter per value: 'i' integer, 'r'
// real; an upper-case letter marks an optional trailing value (0 when
// missing). Values beyond those named are ignored. When the values do not
// split at white space and `widths` is given (the fixed field widths of the
// written layout, at least one per value), the record is read at those columns.
// Fails naming the file, the line and `what`.
void read_record(LineReader& in, const RecordName& what, std::string_view kinds,
                 std::span<double> out, std::span<const int> widths = {});

// The same conversion for the record already in `in`.
void convert_record(const LineReader& in, const RecordName& what, std::string_view kinds,
                    std::span<double> out, std::span<const int> widths = {});

} // namespace common
