// Test support: the stored expected files of the end-to-end tests, compared
// byte for byte with what a run wrote, and the one switch that rewrites them
// from the build under test: PLANEFEM_REGENERATE=1 in the environment of a
// test run (README.md, "The code").
#pragma once

#include "support/files.hpp"
#include "support/same_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Where stored files may be rewritten, and whether they are.
struct Store {
    fs::path root;           // only files under it are ever written
    bool regenerate = false; // rewrite the stored files instead of comparing
};

// The suite's store: tests/data, rewritten when PLANEFEM_REGENERATE=1.
Store suite_store();

// A text a run wrote against its stored file, byte for byte, the failure
// naming the file and its first differing line. When regenerating, the
// stored file (and its folder) is first written with the text, whole at once,
// so that a test reading it meanwhile sees the old or the new text; an equal
// file is left untouched. A file outside the store's root fails, unwritten.
testing::AssertionResult same_stored_text(const std::string& text, const fs::path& stored,
                                          const Store& store = suite_store());

// The same for a written file; a file that was not written fails either way.
testing::AssertionResult same_stored_file(const fs::path& written, const fs::path& stored,
                                          const Store& store = suite_store());

// The same with the reals held to `tol` (same_text's tolerant comparison);
// when regenerating, the stored file is rewritten with the written bytes.
testing::AssertionResult same_stored_file(const fs::path& written, const fs::path& stored,
                                          Tolerance tol, const Store& store = suite_store());

} // namespace testing_support
