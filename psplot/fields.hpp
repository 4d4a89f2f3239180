// The field rules of the plotter: numbers written into fixed fields of the
// listing and the pages, and numbers read from fixed column ranges of a record.
#pragma once

#include <string>
#include <string_view>

namespace psplot {

// --- Writing. Each appends its field to `out`; a value that does not fit
// its w columns is written as w asterisks.

// Integer in w columns, right-justified.
void put_int(std::string& out, long long v, int w);

// Real in w columns with d decimals, fixed-point, rounded to d decimals; a
// magnitude below 1 keeps its 0 before the point only when there is room.
void put_fixed(std::string& out, double v, int w, int d);

// Real in exponent form in w columns with d digits: "0.20000E+06" for 2.0e5
// with d = 5, right-justified; a negative value one column too wide drops its
// 0 ("-.20E+03" in 8 columns); exponents beyond two digits do not fit.
void put_exp(std::string& out, double v, int w, int d);

// One page point, X then Y in page units (already whole numbers): each in 5
// columns; a coordinate whose digits fill 5 columns or more is written in
// full, the second one after a blank, so that the two never run together.
void put_point(std::string& out, double x, double y);

// --- Reading fixed columns.

// How blanks inside a numeric field count (leading blanks never count).
enum class Blanks {
    zero,   // a blank is the digit 0: "12   " reads 12000
    ignore, // blanks are left out: "1 2" reads 12
};

// Columns col .. col+w-1 (col from 1) of a line without its line end; the
// part beyond the line end is not there, so a field can be short or empty.
std::string_view field(std::string_view line, int col, int w);

// An integer field: optional sign and digits. A wholly blank field, or a
// sign alone, reads 0. False when the field is not an integer or overflows.
bool read_int(std::string_view f, Blanks blanks, int& v);

// A real field: optional sign, digits with an optional point, an optional
// exponent (E or D with an optional sign, or a sign alone, then digits).
// Without a point the last d digits are decimals. A blank field reads 0.
// False when the field is not a real of this form or overflows.
bool read_real(std::string_view f, Blanks blanks, int d, double& v);

} // namespace psplot
