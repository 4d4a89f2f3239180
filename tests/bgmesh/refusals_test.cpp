// Every refused geometry file: one line naming the file and the line of the
// fault, status 1, and no file written beside it.
#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testing_support;

// A unit square clamped on its left edge and pulled on its right edge; each
// case changes one piece of it.
const std::string square = "title square\n"        // 1
                           "material 1000 0.3 1\n" // 2
                           "outline\n"             // 3
                           "start 0 0\n"           // 4
                           "line bottom 1 0\n"     // 5
                           "line right 1 1\n"      // 6
                           "line top 0 1\n"        // 7
                           "line left 0 0\n"       // 8
                           "support xy left\n"     // 9
                           "traction 1 0 right\n"  // 10
                           "size 0.5\n";           // 11

// One faulty geometry file, given as a single edit of the square, and the refusal it must produce.
// Keeping each case to one edit ties the message to that fault alone, since the unedited rest is
// the same in every case.
struct Refusal {
    const char* name;
    // Null differs from the empty text: it drops the square altogether, so that the file holds
    // just the replacement. The empty_file case uses it with an empty replacement to get a file of
    // no bytes.
    const char* from; // the text of the square that the case replaces ("" appends)
    const char* to;
    // The program's whole output less its final newline, compared character by character, digits
    // included. In arc_end_off_its_radius the arc starts at (1, 0) about (1.5, 0.5), so its radius
    // is sqrt(0.5) = 0.707106781, while its end (1, 1.01) lies sqrt(0.25 + 0.2601) = 0.714212853
    // away.
    const char* message;
};

const Refusal refusals[] = {
    {"open_outline", "line left 0 0\n", "line left 0 0.5\n",
     "p.geom, line 8: the outline does not close: its last piece left ends at (0, 0.5), not at "
     "its start (0, 0)"},
    {"outline_crossing_itself", "line right 1 1\nline top 0 1\n", "line right 0 1\nline top 1 1\n",
     "p.geom, line 8: the outline crosses itself: left meets right (line 6)"},
    {"outline_touching_itself", "line right 1 1\n",
     "line right 1 1\nline dent 0.5 0\nline up 1 1\n",
     "p.geom, line 7: the outline crosses itself: dent meets bottom (line 5)"},
    {"hole_outside", "", "hole\nstart 2 0.5\narc h 2 0.5 1.8 0.5\n",
     "p.geom, line 12: the hole lies outside the outline"},
    {"hole_crossing_outline", "", "hole\nstart 1.1 0.5\narc h 1.1 0.5 0.9 0.5\n",
     "p.geom, line 14: the hole of line 12 crosses the outline: h meets right (line 6)"},
    {"holes_crossing", "",
     "hole\nstart 0.6 0.5\narc h 0.6 0.5 0.4 0.5\nhole\nstart 0.7 0.5\narc g 0.7 0.5 0.5 0.5\n",
     "p.geom, line 17: the hole of line 15 crosses the hole of line 12: g meets h (line 14)"},
    {"hole_in_a_hole", "",
     "hole\nstart 0.8 0.5\narc h 0.8 0.5 0.5 0.5\nhole\nstart 0.6 0.5\narc g 0.6 0.5 0.5 0.5\n",
     "p.geom, line 15: the hole lies inside the hole of line 12"},
    {"arc_end_off_its_radius", "line right 1 1\n", "arc right 1 1.01 1.5 0.5\n",
     "p.geom, line 6: the arc right ends at 0.714212853 from its centre, not at its radius "
     "0.707106781 (the distance of its start)"},
    {"support_on_no_piece", "support xy left\n", "support xy side\n",
     "p.geom, line 9: there is no piece or point named side"},
    {"traction_on_no_piece", "traction 1 0 right\n", "traction 1 0 rigth\n",
     "p.geom, line 10: there is no piece or point named rigth"},
    {"force_on_a_piece", "traction 1 0 right\n", "force 1 0 right\n",
     "p.geom, line 10: a force needs a point, and right is a piece"},
    {"traction_on_an_arc_piece", "line right 1 1\n", "arc right 1 1 1.5 0.5 cw\n",
     "p.geom, line 10: a traction needs a straight piece, and right is an arc (a pressure may "
     "load it)"},
    {"force_on_a_loaded_piece", "", "point tip 1 0.5\nforce 0 1 tip\n",
     "p.geom, line 13: the force at tip acts on the loaded piece right (line 10), whose loads "
     "meshgen computes anew on every mesh: put the force at a point off it"},
    {"pressure_on_part_of_a_circle", "traction 1 0 right\n",
     "hole\nstart 0.7 0.5\narc h1 0.3 0.5 0.5 0.5\narc h2 0.7 0.5 0.5 0.5\npressure 1 h1\n",
     "p.geom, line 14: the pressure on h1 loads its whole circle, and h2 (line 13) on the same "
     "circle has none"},
    {"point_outside", "", "point far 2 2\n",
     "p.geom, line 12: the point far (2, 2) lies outside the structure"},
    {"default_size_zero", "size 0.5\n", "size 0\n", "p.geom, line 11: the size 0 is not > 0"},
    {"local_size_negative", "", "size -0.1 left\n", "p.geom, line 12: the size -0.1 is not > 0"},
    {"growth_negative", "", "grow -1\n", "p.geom, line 12: the growth -1 is below 0"},
    {"no_default_size", "size 0.5\n", "",
     "p.geom, line 10: the file has no default size: size <h>"},
    {"no_support", "support xy left\n", "",
     "p.geom, line 10: the structure has no support: support <x|y|xy> <name>"},
    {"no_material", "material 1000 0.3 1\n", "",
     "p.geom, line 10: the file has no material record: material <E> <nu> <t>"},
    {"modulus_zero", "material 1000 0.3 1\n", "material 0 0.3 1\n",
     "p.geom, line 2: E = 0 is not > 0"},
    {"unknown_record", "", "loadcase 2\n",
     "p.geom, line 12: \"loadcase\" is not a record of a geometry file"},
    {"not_a_number", "line right 1 1\n", "line right 1 one\n",
     "p.geom, line 6: \"one\" is not a finite number"},
    {"not_finite", "line right 1 1\n", "line right 1 inf\n",
     "p.geom, line 6: \"inf\" is not a finite number"},
    {"nan_size", "size 0.5\n", "size nan\n", "p.geom, line 11: \"nan\" is not a finite number"},
    {"coordinate_beyond_range", "line right 1 1\n", "line right 1 1e300\n",
     "p.geom, line 6: the point (1, 1e+300) lies beyond the coordinates' range of +-1e+09"},
    {"name_twice", "line top 0 1\n", "line right 0 1\n",
     "p.geom, line 7: the name right is given on line 6 already"},
    {"piece_before_outline", "outline\n", "",
     "p.geom, line 3: start outside the head of an outline or a hole"},
    {"outline_without_start", "start 0 0\n", "",
     "p.geom, line 4: the outline of line 3 needs its start point next: start <x> <y>"},
    {"empty_file", nullptr, "", "p.geom: the file has no outline"},
    {"size_below_the_written_decimals", "size 0.5\n", "size 1e-7\n",
     "p.geom: the size 1e-07 is too small for the 5 decimals of the model file's coordinates: "
     "give sizes of 0.0001 or more"},
    {"slit_below_the_written_decimals", "size 0.5\n",
     "size 0.5\nhole\nstart 0.2 0.5\nline s1 0.8 0.5\nline s2 0.8 0.5000001\n"
     "line s3 0.2 0.5000001\nline s4 0.2 0.5\n",
     "p.geom: the pieces near (0.8, 0.5) come closer than the 5 decimals of the model file's "
     "coordinates can tell apart"},
};

// Holds no state; it gives the test body and the table of cases a common suite name to meet under.
class BgmeshRefused : public ::testing::TestWithParam<Refusal> {};

// Builds the edited text, runs the program on it in a folder of its own, then checks status,
// output and folder.
TEST_P(BgmeshRefused, OneLineStatusOneNoFile) {
    const Refusal& c = GetParam();
    std::string text = c.from ? square : "";
    // The pointer is tested before the character it points to, so a null never gets dereferenced.
    // Both null and empty take the other branch, which appends to the text chosen above.
    if (c.from && *c.from) {
        std::size_t at = text.find(c.from);
        // Stops the case when the square no longer contains the text to replace. Going on with
        // npos would wrap the offset below and run the program on a garbled file.
        ASSERT_NE(at, std::string::npos) << c.from;
        // Only the first occurrence is replaced. For default_size_zero the 9 characters of "size
        // 0.5" and its newline give way to the 7 of "size 0" and its newline.
        text = text.substr(0, at) + c.to + text.substr(at + std::string(c.from).size());
    } else
        text += c.to;
    TempDir dir;
    write_file(dir / "p.geom", text);
    RunResult r = run_program(dir.path, "bgmesh", {"p"});
    EXPECT_EQ(r.status, 1) << r;
    // Equality, not a search, so a second line of output fails the case too.
    EXPECT_EQ(r.out, std::string(c.message) + "\n");
    // The three files a successful run leaves beside the geometry; a refusal must come before any
    // of them is created.
    for (const char* file : {"p.dat", "p.men", "p.bnd"})
        EXPECT_FALSE(fs::exists(dir / file)) << file;
}

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Geometry, BgmeshRefused, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BgmeshRun, AMissingFileOrCommandLineIsRefused) {
    TempDir dir;
    // The argument is the project name without extension; the message shows the file name the
    // program derived from it.
    RunResult none = run_program(dir.path, "bgmesh", {"nothing"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "cannot open nothing.geom\n");
    RunResult bare = run_program(dir.path, "bgmesh", {});
    EXPECT_EQ(bare.status, 1);
    EXPECT_EQ(bare.out, "usage: bgmesh <project>\n");
    // The test puts nothing into the folder itself, so any entry here would come from one of the
    // two runs.
    EXPECT_TRUE(fs::is_empty(dir.path));
}

} // namespace
