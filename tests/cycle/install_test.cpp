// cmake --install into a scratch prefix: the five programs in bin/, the
// examples and the cycle runner in share/planefem/, and the installed
// runner finds the installed programs.
#include "../support/run_program.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

TEST(Install, ProgramsExamplesAndRunnerUnderThePrefix) {
    TempDir prefix;
    std::string cmd = std::string("'") + PLANEFEM_CMAKE + "' --install '" + PLANEFEM_BUILD_DIR +
                      "' --prefix '" + prefix.path.string() + "' > '" +
                      (prefix / "install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read_file(prefix / "install.log");
    for (const char* p : {"meshgen", "femsolve", "adapt", "psplot", "vtkexport"}) {
        fs::path exe = prefix / "bin" / p;
        EXPECT_TRUE(fs::exists(exe)) << exe;
        EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none) << exe;
    }
    const fs::path share = prefix / "share" / "planefem";
    for (const char* f : {"cycle.sh", "hole_peak.sh", "cantilever.dat", "cantilever.men",
                          "hole.dat", "hole.men", "lshape.dat", "lshape.men", "make_hole.py"})
        EXPECT_TRUE(fs::exists(share / f)) << f;

    TempDir work;
    std::string run = "cd '" + work.path.string() + "' && '" + (share / "cycle.sh").string() +
                      "' '" + (share / "lshape").string() + "' 1 0.01 > out.txt 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << read_file(work / "out.txt");
    EXPECT_TRUE(fs::exists(work / "lshape-cycles" / "cycle1" / "lshapeo.vtu"))
        << read_file(work / "out.txt");
}

} // namespace
