// cmake --install into a scratch prefix: the six programs and the cycle
// runner (adaptive-cycles) in bin/, the examples with the runner in
// share/planefem/, the manual in share/doc/planefem/; the installed runner
// finds the installed programs from either place.
#include "support/run_program.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

TEST(Install, ProgramsExamplesAndRunnerUnderThePrefix) {
    TempDir prefix;
    Command install{
        {PLANEFEM_CMAKE, "--install", PLANEFEM_BUILD_DIR, "--prefix", prefix.path.string()}};
    install.merge_stderr = true;
    RunResult installed = run(install);
    ASSERT_EQ(installed.status, 0) << installed;
    for (const char* p : {"meshgen", "femsolve", "adapt", "psplot", "vtkexport", "bgmesh"}) {
        fs::path exe = prefix / "bin" / p;
        EXPECT_TRUE(fs::exists(exe)) << exe;
        EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none) << exe;
    }
    const fs::path share = prefix / "share" / "planefem";
    for (const char* f :
         {"cycle.sh", "hole_peak.sh", "cantilever.dat", "cantilever.men", "hole.dat", "hole.men",
          "hole.bnd", "lshape.dat", "lshape.men", "lshape.bnd", "ring.dat", "ring.men", "ring.bnd",
          "make_hole.py", "make_ring.py", "hole.geom", "ring.geom", "lshape.geom", "notched.geom"})
        EXPECT_TRUE(fs::exists(share / f)) << f;

    EXPECT_TRUE(fs::exists(prefix / "share" / "doc" / "planefem" / "manual.md"));

    // The runner installed in bin/ finds the programs beside it.
    TempDir beside;
    Command installed_runner{
        {(prefix / "bin" / "adaptive-cycles").string(), (share / "lshape").string(), "1", "0.01"},
        beside.path};
    installed_runner.merge_stderr = true;
    RunResult from_bin = run(installed_runner);
    EXPECT_EQ(from_bin.status, 0) << from_bin;
    EXPECT_TRUE(fs::exists(beside / "lshape-cycles" / "cycle1" / "lshapeo.vtu")) << from_bin;

    TempDir work;
    Command cycle{{(share / "cycle.sh").string(), (share / "lshape").string(), "1", "0.01"},
                  work.path};
    cycle.merge_stderr = true;
    RunResult cycled = run(cycle);
    EXPECT_EQ(cycled.status, 0) << cycled;
    EXPECT_TRUE(fs::exists(work / "lshape-cycles" / "cycle1" / "lshapeo.vtu")) << cycled;
}

} // namespace
