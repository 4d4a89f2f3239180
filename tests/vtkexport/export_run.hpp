// Test support of the exporter's tests: the strip fixture in a scratch
// folder, a run of vtkexport with its grid read back, and an array's values.
#pragma once

#include "support/run_program.hpp"
#include "vtkexport/vtu_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vtkexport_test {

using namespace testing_support;
using vtu_test::Grid;

inline const fs::path strip = data_dir("vtkexport") / "strip";

// A scratch folder holding the strip fixture.
struct StripDir : TempDir {
    StripDir() { copy_files(strip, path); }
};

// Runs vtkexport in dir, which must succeed, and reads the grid it wrote.
inline Grid exported(const TempDir& dir, const std::vector<std::string>& args,
                     const std::string& vtu) {
    RunResult r = run_program(dir.path, "vtkexport", args);
    EXPECT_EQ(r.status, 0) << r;
    return vtu_test::read_vtu(read_file(dir / vtu));
}

// The values of the named array; a test failure and no values when the
// grid has none of that name.
inline std::vector<double> values(const Grid& g, const std::string& name) {
    const vtu_test::Array* a = g.array(name);
    EXPECT_NE(a, nullptr) << "no array " << name;
    return a ? a->values : std::vector<double>{};
}

} // namespace vtkexport_test
