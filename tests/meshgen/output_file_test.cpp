// The whole run called in-process in a temporary directory: its console
// lines go to the stream it is given, and <project>o.dat is written only by
// a run that succeeds. A run that fails, at any step, leaves no such file.
#include "meshgen/run.hpp"

#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

using namespace testing_support;

namespace {

const fs::path data = fs::path(PLANEFEM_TEST_DATA) / "meshgen";

struct Console {
    int status = -1;
    std::string out; // every console line of the run
};

// Runs meshgen::run in `dir` with the arguments after the program name and
// `input` as the console answers.
Console run_in(const fs::path& dir, const std::vector<std::string>& args,
               const std::string& input) {
    std::vector<const char*> argv = {"meshgen"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::FILE* in = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    Console c;
    c.status = meshgen::run(static_cast<int>(argv.size()), argv.data(), in, out);
    fs::current_path(home);
    std::fclose(out);
    std::fclose(in);
    c.out.assign(text, size);
    std::free(text);
    return c;
}

std::string mask_minutes(const std::string& text) {
    static const std::regex line(R"(Time taken for mesh generation = +[0-9.]+ min)");
    return std::regex_replace(text, line, "Time taken for mesh generation = T min");
}

void copy_plate(const fs::path& fixture, const TempDir& tmp) {
    for (const char* ext : {".dat", ".men", ".me"})
        if (fs::exists(fixture / (std::string("plate") + ext)))
            fs::copy_file(fixture / (std::string("plate") + ext),
                          tmp / (std::string("plate") + ext));
}

// Something, a file, a directory or a dangling link, at `p`.
bool present(const fs::path& p) {
    return fs::exists(fs::symlink_status(p));
}

TEST(MeshgenRunFunction, ConsoleLinesGoToTheGivenStream) {
    TempDir tmp;
    copy_plate(data / "equilateral", tmp);
    Console c = run_in(tmp.path, {"plate", "1", "1"}, "");
    ASSERT_EQ(c.status, 0) << c.out;
    const fs::path want = data / "equilateral" / "expected";
    EXPECT_EQ(mask_minutes(c.out), read_file(want / "stdout.txt"));
    EXPECT_EQ(read_file(tmp / "plateo.dat"), read_file(want / "plateo.dat"));
    EXPECT_EQ(read_file(tmp / "plate.inf"), read_file(want / "plate.inf"));
}

struct Answers {
    std::string name;
    std::vector<std::string> args;
    std::string input;    // console answers
    std::string expected; // file in patch/expected that plateo.dat must equal
};

void PrintTo(const Answers& a, std::ostream* os) {
    *os << a.name;
}

class MeshgenRunAnswers : public ::testing::TestWithParam<Answers> {};

// The arguments and the console give the same file; a "no" to refinement
// writes the background as read.
TEST_P(MeshgenRunAnswers, WriteTheModelFile) {
    const Answers& a = GetParam();
    TempDir tmp;
    copy_plate(data / "patch", tmp);
    Console c = run_in(tmp.path, a.args, a.input);
    ASSERT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(read_file(tmp / "plateo.dat"), read_file(data / "patch" / "expected" / a.expected));
    EXPECT_EQ(last_line(c.out).rfind("*** ", 0), 0u) << c.out;
}

INSTANTIATE_TEST_SUITE_P(
    Meshgen, MeshgenRunAnswers,
    ::testing::Values(Answers{"arguments", {"plate", "1", "1"}, "", "plateo.dat"},
                      Answers{"console", {}, "plate\n1\n1\n", "plateo.dat"},
                      Answers{"console_unrefined", {}, "plate\n0\n0\n", "unrefined.dat"}),
    [](const auto& info) { return info.param.name; });

struct Failure {
    std::string name;
    std::string fixture; // folder under tests/data/meshgen whose plate.* are copied
    std::vector<std::string> args;
    std::string input;   // console answers
    std::string message; // the last console line
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class MeshgenRunThatFails : public ::testing::TestWithParam<Failure> {};

TEST_P(MeshgenRunThatFails, LeavesNoModelFile) {
    const Failure& f = GetParam();
    TempDir tmp;
    if (!f.fixture.empty()) copy_plate(data / f.fixture, tmp);
    Console c = run_in(tmp.path, f.args, f.input);
    EXPECT_EQ(c.status, 1) << c.out;
    EXPECT_EQ(last_line(c.out), f.message) << c.out;
    EXPECT_FALSE(present(tmp / "plateo.dat"));
}

const std::vector<std::string> plate_1_1 = {"plate", "1", "1"};

INSTANTIATE_TEST_SUITE_P(
    Meshgen, MeshgenRunThatFails,
    ::testing::Values(
        Failure{"usage", "patch", {"plate", "1"}, "", "usage filename 1 1 "},
        Failure{"no_model", "", plate_1_1, "", "cannot open plate.dat"},
        Failure{
            "bad_material", "bad/bad_material", plate_1_1, "",
            "plate.dat, line 11: material 1 (used by element 1): Young's modulus E must be > 0"},
        Failure{"clockwise", "bad/clockwise", plate_1_1, "",
                "plate.dat, line 9: element 1 (nodes 1 3 2) runs clockwise; corners must run "
                "counterclockwise"},
        Failure{"no_sizes", "bad/no_sizes", plate_1_1, "", "cannot open plate.me "},
        Failure{"element_sizes_short", "bad/element_sizes_short", plate_1_1, "",
                "plate.me: the file ends after line 1, before the size of element 2"},
        Failure{"size_file_short", "bad/size_file_short", plate_1_1, "",
                "plate.men: the file ends after line 2, before the size of node 3"},
        Failure{"size_missing", "bad/size_missing", plate_1_1, "",
                "plate.men, line 2: the size of node 2 needs 2 values, found 1"},
        Failure{"size_not_a_number", "bad/size_not_a_number", plate_1_1, "",
                "plate.men, line 3: the size of node 3: \"abc\" is not a number"},
        // refused when the refinement checks the sizes
        Failure{"size_zero", "bad/size_zero", plate_1_1, "",
                "node 2 has size 0: a corner of background element 1, which is to be meshed, "
                "needs a finite size > 0"},
        Failure{"size_negative_console",
                "bad/size_negative",
                {},
                "plate\n1\n0\n",
                "node 1 has size -0.5: a corner of background element 1, which is to be meshed, "
                "needs a finite size > 0"}),
    [](const auto& info) { return info.param.name; });

// A directory in the place of the model file: the mesh is made, then the
// file is refused, and the directory stays as it was.
TEST(MeshgenRunThatFails, ModelFileInThePlaceOfADirectory) {
    for (const std::string input : {"plate\n1\n1\n", "plate\n0\n0\n"}) {
        TempDir tmp;
        copy_plate(data / "patch", tmp);
        fs::create_directory(tmp / "plateo.dat");
        Console c = run_in(tmp.path, {}, input);
        EXPECT_EQ(c.status, 1) << c.out;
        EXPECT_EQ(last_line(c.out), "cannot open plateo.dat") << c.out;
        EXPECT_TRUE(fs::is_directory(tmp / "plateo.dat"));
        EXPECT_TRUE(fs::is_empty(tmp / "plateo.dat"));
    }
}

// A directory the run may not write to: the model file is refused.
TEST(MeshgenRunThatFails, ReadOnlyDirectory) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only directories";
    TempDir tmp;
    copy_plate(data / "patch", tmp);
    fs::permissions(tmp.path, fs::perms::owner_write, fs::perm_options::remove);
    Console c = run_in(tmp.path, {}, "plate\n0\n0\n");
    fs::permissions(tmp.path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(c.status, 1) << c.out;
    EXPECT_EQ(last_line(c.out), "cannot open plateo.dat") << c.out;
    EXPECT_FALSE(present(tmp / "plateo.dat"));
}

// A model file that opens but cannot be written whole (a full device) is
// removed again: the link to the device goes, the device stays.
TEST(MeshgenRunThatFails, ModelFileNotWrittenWholeIsRemoved) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir tmp;
    copy_plate(data / "patch", tmp);
    fs::create_symlink("/dev/full", tmp / "plateo.dat");
    Console c = run_in(tmp.path, {"plate", "1", "1"}, "");
    EXPECT_EQ(c.status, 1) << c.out;
    EXPECT_EQ(last_line(c.out), "cannot write plateo.dat") << c.out;
    EXPECT_FALSE(present(tmp / "plateo.dat"));
    EXPECT_TRUE(fs::exists("/dev/full"));
}

} // namespace
