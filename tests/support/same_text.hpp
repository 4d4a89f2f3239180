// Test support: a written text compared with a stored one, byte for byte or
// with a tolerance on its reals; a difference is reported at its first line,
// with the line number and both lines.
#pragma once

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Two reals a and b agree when |a - b| <= absolute + relative * max(|a|, |b|).
struct Tolerance {
    double relative = 0;
    double absolute = 0;
};

// Byte for byte: where the layout is the point.
testing::AssertionResult same_text(const std::string& actual, const std::string& expected);

// Line by line, in blank-separated tokens: numbers within `tol` (a real, with
// a point, an exponent, or inf or nan, against a real or an integer), every
// other token exactly, two integers too (numbers, counts, connectivity).
// Runs of blanks are one separator, and the line end of the last line is not
// compared.
testing::AssertionResult same_text(const std::string& actual, const std::string& expected,
                                   Tolerance tol);

// A written file against its stored expected file, naming both; a missing
// file differs from every expected one.
testing::AssertionResult same_file(const fs::path& actual, const fs::path& expected);
testing::AssertionResult same_file(const fs::path& actual, const fs::path& expected, Tolerance tol);

} // namespace testing_support
