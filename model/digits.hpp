// Decimal digits of a double for the "%.Pe" and "%.Pf" conversions in
// integer arithmetic, several times faster than a general exact conversion.
// Each writes what printf writes (without padding) and returns the end, or
// returns nullptr where it cannot be sure of the rounding: a value near a
// tie between two last digits (exact ties among them; within 2^-40 of a
// unit of the last digit for up to seven digits, a wider margin towards
// seventeen), a subnormal, or a value outside the range it covers. The
// caller then converts exactly (std::to_chars).
#pragma once

namespace model {

// precision 0..17. With a width, the text is right-justified in that many
// columns, as by "%<width>.<precision>e"; out then needs room for at least
// 32 characters and the field.
char* scientific_digits(char* out, double v, int precision, int width = 0);
char* fixed_digits(char* out, double v, int precision, int width = 0);

// Spaces before a text of `length` characters right-justified in `width`
// columns, at out (room for at least 32 characters and the field); where
// the text begins.
char* pad_field(char* out, int width, int length);

} // namespace model
