// The band's allocation: a table large enough for huge pages, its pages first
// touched on several cores, holds exactly its zero entries, whatever its
// size against the page size, also where the memory was used before.
#include "common/alloc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(Allocation, LargeTablesAreZeroFilledToTheirLastEntry) {
    const long long least = common::huge_array_bytes / sizeof(double);
    for (long long n : {least - 1, least, least + 1, 3 * least + 511, 5 * least + 7}) {
        std::vector<double> garbage(static_cast<std::size_t>(n), 1.5); // memory used before
        garbage.clear();
        garbage.shrink_to_fit();
        std::vector<double> v;
        common::alloc_array(v, n, "ok");
        ASSERT_EQ(static_cast<long long>(v.size()), n);
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; })) << n;
        // A table allocated again, after its entries were written, is zero again.
        std::fill(v.begin(), v.end(), 2.0);
        common::alloc_array(v, n, "ok");
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; })) << n;
    }
}
