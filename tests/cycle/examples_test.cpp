// End to end: one cycle as the cycle runner makes it by default (meshgen,
// femsolve's sparse factorisation on meshgen's numbering, adapt) on every
// shipped example without its boundary file writes, byte for byte, the files
// stored in tests/data/examples/<example>/, the clock figures of the listing
// masked. They are the files the suite wrote before it read boundary files
// (but the model file as analysed, which keeps every load since, the
// solver's last digits and adapt's line of the next mesh's size).
// PLANEFEM_REGENERATE=1 rewrites them from this build, and removes the stored
// files that a run no longer writes.
#include "support/files.hpp"
#include "support/run_program.hpp"
#include "support/stored.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;

class ShippedExamples : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedExamples, WithoutABoundaryFileWriteTheFilesTheyWrote) {
    const std::string name = GetParam();
    const Store store = suite_store();
    const fs::path want = data_dir("examples") / name;
    TempDir dir;
    for (const char* ext : {".dat", ".men"})
        fs::copy_file(examples / (name + ext), dir / (name + ext));
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"meshgen", name, "1", "1"},
          std::vector<std::string>{"femsolve", name + "o", "2", "0"},
          std::vector<std::string>{"adapt", name + "o", "0.02"}}) {
        RunResult r = run_program(dir.path, step[0], {step.begin() + 1, step.end()});
        ASSERT_EQ(r.status, 0) << name << ": " << r;
    }
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(dir.path)) {
        const std::string file = entry.path().filename().string();
        if (file == name + ".dat" || file == name + ".men") continue;
        written.insert(file);
        EXPECT_TRUE(same_stored_text(mask_time(read_file(entry.path())), want / file, store));
    }
    ASSERT_TRUE(fs::is_directory(want)) << "no stored files in " << want.string();
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(want))
        if (!written.count(entry.path().filename().string())) stale.push_back(entry.path());
    for (const fs::path& p : stale) {
        if (store.regenerate)
            fs::remove(p);
        else
            ADD_FAILURE() << "stored " << p.string() << " was not written";
    }
}

INSTANTIATE_TEST_SUITE_P(Cycle, ShippedExamples,
                         ::testing::Values("cantilever", "corner", "hole", "lshape"),
                         [](const auto& info) { return info.param; });

} // namespace
