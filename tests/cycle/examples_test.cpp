// End to end: one cycle (meshgen, femsolve with renumbering, adapt) on every
// shipped example without its boundary file writes, byte for byte, the files
// whose digests tests/data/examples/digests.txt keeps; the clock figures of
// the listing are masked. The digests are those of files checked equal to the
// ones the suite wrote before it read boundary files (but the renumbered
// model file, which keeps every load since). PLANEFEM_UPDATE_DIGESTS=1
// rewrites the file from this build.
#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
const fs::path digests_file = data_dir("examples") / "digests.txt";

// 64-bit FNV-1a of a text.
std::uint64_t digest(const std::string& text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// "<example>/<file>" -> digest, as stored.
std::map<std::string, std::string> stored() {
    std::map<std::string, std::string> d;
    std::istringstream in(read_file(digests_file));
    std::string key, value;
    while (in >> key >> value) d[key] = value;
    return d;
}

TEST(ShippedExamples, WithoutABoundaryFileWriteTheFilesTheyWrote) {
    const bool update = std::getenv("PLANEFEM_UPDATE_DIGESTS") != nullptr;
    std::map<std::string, std::string> want = stored(), got;
    for (const std::string name : {"cantilever", "corner", "hole", "lshape"}) {
        TempDir dir;
        for (const char* ext : {".dat", ".men"})
            fs::copy_file(examples / (name + ext), dir / (name + ext));
        for (const std::vector<std::string>& step :
             {std::vector<std::string>{"meshgen", name, "1", "1"},
              std::vector<std::string>{"femsolve", name + "o", "1", "1"},
              std::vector<std::string>{"adapt", name + "o", "0.02"}}) {
            RunResult r = run_program(dir.path, step[0], {step.begin() + 1, step.end()});
            ASSERT_EQ(r.status, 0) << name << ": " << r;
        }
        for (const auto& entry : fs::directory_iterator(dir.path)) {
            const std::string file = entry.path().filename().string();
            if (file == name + ".dat" || file == name + ".men") continue;
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016" PRIx64,
                          digest(mask_time(read_file(entry.path()))));
            got[name + "/" + file] = hex;
        }
    }
    if (update) {
        std::string text;
        for (const auto& [key, value] : got) text += key + " " + value + "\n";
        write_file(digests_file, text);
        GTEST_SKIP() << "wrote " << digests_file;
    }
    for (const auto& [key, value] : got) EXPECT_EQ(value, want[key]) << key;
    for (const auto& [key, value] : want) EXPECT_TRUE(got.count(key)) << key << " not written";
}

} // namespace
