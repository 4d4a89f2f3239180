// Every program of the suite answers --help and -h with its usage and --version
// with the project's version, status 0; no other single argument is taken
// for either.
#include "support/run_program.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

const char* const programs[] = {"meshgen", "femsolve", "adapt", "psplot", "vtkexport", "bgmesh"};

TEST(Suite, HelpAndVersionOfEveryProgram) {
    TempDir dir;
    for (const char* p : programs) {
        RunResult help = run_program(dir.path, p, {"--help"});
        EXPECT_EQ(help.status, 0) << p;
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + p, 0), 0u) << help.out;
        EXPECT_NE(help.out.find("reads"), std::string::npos) << p;
        EXPECT_NE(help.out.find("writ"), std::string::npos) << p;
        RunResult h = run_program(dir.path, p, {"-h"});
        EXPECT_EQ(h.status, 0) << p;
        EXPECT_EQ(h.out, help.out) << p;
        RunResult version = run_program(dir.path, p, {"--version"});
        EXPECT_EQ(version.status, 0) << p;
        EXPECT_EQ(version.out, std::string(p) + " " + PLANEFEM_VERSION + "\n");
    }
    EXPECT_TRUE(fs::is_empty(dir.path)); // neither writes a file
}

// Only the exact words are taken: meshgen rejects any other single argument,
// and femsolve with one asks its answers.
TEST(Suite, OtherSingleArgumentsAreNotTakenForHelp) {
    TempDir dir;
    RunResult mesh = run_program(dir.path, "meshgen", {"--helpme"});
    EXPECT_EQ(mesh.status, 1);
    EXPECT_EQ(mesh.out, "usage filename 1 1 \n");
    RunResult fem = run_program(dir.path, "femsolve", {"-help"}, "none\n");
    EXPECT_EQ(fem.status, 1);
    EXPECT_EQ(fem.out, "Enter the input file (.dat assumed)\ncannot open none.dat\n");
}

} // namespace
