// End to end: the model file femsolve writes as analysed holds the whole
// analysis. For every shipped example and the first mesh meshgen generates
// from it, with and without renumbering, analysing that file again gives the
// displacements of the run that wrote it, node for node (both number the
// nodes as renumbered).
#include "model/write.hpp"
#include "run_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace testing_support;
using femsolve_testing::displacements;

const fs::path examples = PLANEFEM_EXAMPLES;

class RenumberedFile : public ::testing::TestWithParam<const char*> {};

TEST_P(RenumberedFile, AnalysedAgainGivesTheSameDisplacements) {
    const std::string name = GetParam();
    TempDir dir;
    for (const char* ext : {".dat", ".men", ".bnd"})
        if (fs::exists(examples / (name + ext)))
            fs::copy_file(examples / (name + ext), dir / (name + ext));
    RunResult generated = run_program(dir.path, "meshgen", {name, "1", "1"});
    ASSERT_EQ(generated.status, 0) << generated;
    for (const std::string& project : {name, name + "o"})
        for (const char* renumber : {"0", "1"}) {
            SCOPED_TRACE(project + " renumbered " + renumber);
            RunResult first = run_program(dir.path, "femsolve", {project, "1", renumber});
            ASSERT_EQ(first.status, 0) << first;
            const std::vector<double> u = displacements(read_file(dir / (project + ".fem")));
            fs::copy_file(dir / model::renumbered_name(project), dir / "again.dat",
                          fs::copy_options::overwrite_existing);
            RunResult second = run_program(dir.path, "femsolve", {"again", "1", "0"});
            ASSERT_EQ(second.status, 0) << second;
            const std::vector<double> v = displacements(read_file(dir / "again.fem"));
            ASSERT_EQ(u.size(), v.size());
            double largest = 0;
            for (double d : u) largest = std::max(largest, std::fabs(d));
            ASSERT_GT(largest, 0);
            for (std::size_t k = 0; k < u.size(); ++k)
                ASSERT_NEAR(u[k], v[k], 1e-12 * largest) << "component " << k;
        }
}

INSTANTIATE_TEST_SUITE_P(Examples, RenumberedFile,
                         ::testing::Values("cantilever", "corner", "hole", "lshape", "ring"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
