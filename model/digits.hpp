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

char* scientific_digits(char* out, double v, int precision); // precision 0..17
char* fixed_digits(char* out, double v, int precision);      // precision 0..17

} // namespace model
