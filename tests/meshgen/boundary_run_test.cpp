// The boundary file seen from the command line: copied unchanged beside the
// generated mesh, and refused, one line naming the file and line, with
// status 1 and no model file written.
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

const fs::path data = data_dir("meshgen");

// The patch of eight elements on the square [0, 2] x [0, 2] in tmp.
void patch(const TempDir& tmp) {
    // Every test starts from these files and adds its own plate.bnd where it needs one.
    copy_files(data / "patch", tmp.path, "plate.");
}

TEST(MeshgenBoundaryFile, IsWrittenUnchangedBesideTheMesh) {
    TempDir tmp;
    patch(tmp);
    // The comment line, the blank line and the trailing comment carry no load, so a copy rebuilt
    // from the parsed records would differ from this text and fail the comparison below.
    const std::string bnd = "# right edge pulled\n\ntraction 2 0 2 2 1 0  # x = 2\n";
    write_file(tmp / "plate.bnd", bnd);
    RunResult r = run_program(tmp.path, "meshgen", {"plate", "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(read_file(tmp / "plateo.bnd"), bnd);
}

TEST(MeshgenBoundaryFile, IsNotWrittenWithoutOne) {
    TempDir tmp;
    patch(tmp);
    ASSERT_EQ(run_program(tmp.path, "meshgen", {"plate", "1", "1"}).status, 0);
    EXPECT_FALSE(fs::exists(tmp / "plateo.bnd"));
}

TEST(MeshgenBoundaryFile, RefusesWhatItCannotApply) {
    struct Case {
        const char* name; // folder under boundary/
        const char* message;
    };
    // Each name is also the folder holding that case's plate.bnd. The value count leaves out the
    // keyword: "traction 2 0 2 2 1 0" has the full 6.
    const Case cases[] = {
        {"unknown_record", "plate.bnd, line 3: circle is not a boundary record"},
        {"not_a_number", "plate.bnd, line 1: one is not a finite number"},
        {"infinite", "plate.bnd, line 1: inf is not a finite number"},
        {"too_few_values", "plate.bnd, line 1: traction takes 6 values, not 5"},
        {"radius_zero", "plate.bnd, line 1: the radius 0 is not > 0"},
        {"radius_negative", "plate.bnd, line 1: the radius -1 is not > 0"},
        {"zero_segment", "plate.bnd, line 1: the segment has zero length"},
        {"arc_off_boundary", "plate.bnd, line 1: the arc lies on no boundary side of plate.dat"},
        {"traction_inside", "plate.bnd, line 1: the load lies on no boundary side of plate.dat"},
        {"two_circles", "plate.bnd, line 3: the side 1-4 of plate.dat lies on the circle of line 2 "
                        "too"},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps one run's output from deciding the next case's file
        // checks.
        TempDir tmp;
        patch(tmp);
        // This copy throws if the target exists, so the patch must not bring a plate.bnd of its
        // own.
        fs::copy_file(data / "boundary" / c.name / "plate.bnd", tmp / "plate.bnd");
        RunResult r = run_program(tmp.path, "meshgen", {"plate", "1", "1"});
        EXPECT_EQ(r.status, 1) << c.name << "\n" << r;
        // Only the last line is compared, so progress output before the refusal does not matter.
        EXPECT_EQ(last_line(r.out), c.message) << c.name;
        // A refusal that came after any of these three files had been written would fail here.
        EXPECT_FALSE(fs::exists(tmp / "plateo.dat")) << c.name;
        EXPECT_FALSE(fs::exists(tmp / "plateo.bnd")) << c.name;
        EXPECT_FALSE(fs::exists(tmp / "plate.inf")) << c.name;
    }
}

} // namespace
