// The run as a whole: the model file's head echoed as far as it was read
// when the head is refused, before the failure's one line.
#include "run_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace femsolve_testing;

namespace {

struct HeadCase {
    const char* name;
    const char* file; // the model file, up to the record that fails
    const char* echo; // the console lines before the failure line
};

void PrintTo(const HeadCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(RefusedHead, IsEchoedAsFarAsItWasRead) {
    const HeadCase& c = GetParam();
    testing_support::TempDir dir;
    const std::string project = (dir / "head").string();
    testing_support::write_file(project + ".dat", c.file);
    const Outcome r = run_femsolve({project, "1", "0"});
    EXPECT_EQ(r.status, 1);
    const std::string echo = c.echo;
    ASSERT_EQ(r.console.substr(0, echo.size()), echo) << r.console;
    const std::string failure = r.console.substr(echo.size());
    EXPECT_EQ(failure.rfind(project + ".dat", 0), 0u) << failure;
    EXPECT_EQ(std::count(failure.begin(), failure.end(), '\n'), 1) << failure;
    EXPECT_EQ(failure.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedHead,
    ::testing::Values(
        HeadCase{"empty", "", ""}, HeadCase{"title_only", "T\n", "T\n"},
        HeadCase{"title_without_line_end", "T", "T"},
        HeadCase{"time_step_not_a_number", "T\n0 x\n", "T\n"},
        HeadCase{"time_step_short", "T\n0.5\n", "T\n"},
        HeadCase{"no_counts_line", "T\n0.5 2\n", "T\n0.500000 2.000000 \n"},
        HeadCase{"negative_count",
                 "T\n1 1\n    4   -2    1    1    0    2    0    0    0    0    2\n0\n",
                 "T\n1.000000 1.000000 \n"},
        HeadCase{"no_quadrilateral_count",
                 "T\n-1 0\n    4    2    1    1    0    2    0    0    0    0    2\n",
                 "T\n-1.000000 0.000000 \n"},
        HeadCase{"counts_beyond_the_file",
                 "T\n0 0\n    4    2    1    1    0    2    0    0    0    0    2\n0\n",
                 "T\n0.000000 0.000000 \n"}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

} // namespace
