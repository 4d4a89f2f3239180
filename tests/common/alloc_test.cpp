// The refusal of a table larger than the machine's memory: before anything
// is asked for, with the entries, the memory they need and the machine's.
#include "common/alloc.hpp"
#include "common/error.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string refusal(long long n, std::size_t bytes, const char* name) {
    try {
        common::check_fits(n, bytes, name);
    } catch (const common::Error& e) {
        return e.what();
    }
    return "";
}

TEST(MachineMemory, TablesThatFitPassAndLargerOnesAreRefusedNamingWhatTheyNeed) {
    const long long memory = common::machine_memory();
    ASSERT_GT(memory, 0);
    EXPECT_EQ(refusal(1000, 8, "L"), "");
    EXPECT_EQ(refusal(memory / 16, 8, "L"), "");
    const long long n = memory / 8 + 1;
    char want[200];
    std::snprintf(want, sizeof want,
                  " out of core for L: %lld entries need %.1f GB, this machine has %.1f GB", n,
                  static_cast<double>(n) * 8 / 1e9, static_cast<double>(memory) / 1e9);
    EXPECT_EQ(refusal(n, 8, "L"), want);
    // the same bound holds for alloc_array, which asks for nothing then
    std::vector<double> v;
    EXPECT_THROW(common::alloc_array(v, n, "L"), common::Error);
    EXPECT_TRUE(v.empty());
}

} // namespace
