// End to end: the walkthrough of doc/manual.md, command for command. The
// generator writes the bar with a hole, six cycles lower the error estimate
// every cycle, and the averaged sigma_x at the top of the hole ends within
// 1 % of the reference 3.747.
#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;

RunResult shell(const TempDir& dir, const std::string& command) {
    Command c{{"bash", "-c", command}, dir.path};
    c.merge_stderr = true;
    return run(c);
}

TEST(Walkthrough, TheBarWithAHoleConvergesToTheReferenceStress) {
    TempDir dir;
    // 1. the generator
    RunResult made = shell(dir, "python3 " + (examples / "make_plate.py").string() +
                                    " --width 2 --height 0.5 --hole 0.2 --name bar");
    ASSERT_EQ(made.status, 0) << made;
    for (const char* f : {"bar.dat", "bar.men", "bar.bnd"}) ASSERT_TRUE(fs::exists(dir / f)) << f;
    EXPECT_EQ(read_file(dir / "bar.bnd"),
              "# bar: applied to every mesh of the cycle\narc 0 0 0.2              # the hole\n"
              "traction 2 0 2 0.5 1 0   # the tension on x = 2\n");
    // 2. the cycles (the programs of this build)
    RunResult cycles = shell(dir, (examples / "cycle.sh").string() + " --bin " + PLANEFEM_BIN_DIR +
                                      " bar 6 0.005,0.003,0.002,0.001,0.0007,0.0005");
    ASSERT_EQ(cycles.status, 0) << cycles;
    std::istringstream table(read_file(dir / "bar-cycles" / "table.txt"));
    std::string line;
    std::getline(table, line); // heading
    std::vector<double> nita;
    int cycle, nodes, elements, band;
    double estimate;
    while (table >> cycle >> nodes >> elements >> band >> estimate && std::getline(table, line))
        nita.push_back(estimate);
    ASSERT_EQ(nita.size(), 6u) << cycles;
    for (std::size_t k = 1; k < nita.size(); ++k)
        EXPECT_LT(nita[k], nita[k - 1]) << "cycle " << k + 1;
    // 3. the peak stress, read as the manual reads it
    RunResult peak = shell(dir, "awk '$1 == 0 && $2 == 0.2 { print $3 }' "
                                "bar-cycles/cycle6/baro.gst");
    ASSERT_EQ(peak.status, 0) << peak;
    const double sigma = std::atof(peak.out.c_str());
    EXPECT_NEAR(sigma, 3.747, 0.01 * 3.747) << peak.out;
}

} // namespace
