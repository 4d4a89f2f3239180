// End to end: the walkthrough of doc/manual.md, command for command. The
// geometry file is taken from the manual as printed there; the cycle runner
// makes the background with bgmesh, lowers the error estimate every cycle
// and stops when it reaches the accuracy asked, and the averaged sigma_x at
// the top of the hole is then within 1 % of the reference 3.747.
#include "support/files.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
const fs::path manual = examples.parent_path() / "doc" / "manual.md";

RunResult shell(const TempDir& dir, const std::string& command) {
    Command c{{"bash", "-c", command}, dir.path};
    c.merge_stderr = true;
    return run(c);
}

// The block of the manual that follows `marker`, without its indentation.
std::string block_after(const std::string& text, const std::string& marker) {
    std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at == std::string::npos) return "";
    std::size_t open = text.find("```\n", at);
    std::size_t begin = open + 4, end = text.find("```", begin);
    std::string block;
    for (const std::string& line : lines_of(text.substr(begin, end - begin))) {
        std::size_t indent = line.find_first_not_of(' ');
        block +=
            (indent == std::string::npos ? "" : line.substr(std::min<std::size_t>(indent, 3))) +
            "\n";
    }
    // the closing fence's indentation ends the last line
    while (block.size() > 1 && block[block.size() - 2] == '\n') block.pop_back();
    return block;
}

TEST(Walkthrough, TheBarWithAHoleConvergesToTheReferenceStress) {
    TempDir dir;
    const std::string text = read_file(manual);
    // 1. the geometry file, as the manual prints it
    const std::string geometry = block_after(text, "Write `bar.geom`:");
    ASSERT_NE(geometry.find("arc hole 0.2 0 0 0 cw"), std::string::npos) << geometry;
    write_file(dir / "bar.geom", geometry);
    // 2. the cycles (the programs of this build)
    const std::string command = "examples/cycle.sh --accuracy 1 --target 1 bar.geom 6 0.0005";
    ASSERT_NE(text.find(command), std::string::npos);
    RunResult cycles = shell(dir, (examples / "cycle.sh").string() + " --bin " + PLANEFEM_BIN_DIR +
                                      command.substr(std::string("examples/cycle.sh").size()));
    ASSERT_EQ(cycles.status, 0) << cycles;
    EXPECT_NE(cycles.out.find("target nita 1 % reached at cycle 3 of 6"), std::string::npos)
        << cycles.out;
    for (const char* f : {"bar.dat", "bar.men", "bar.bnd"})
        EXPECT_TRUE(fs::exists(dir / "bar-cycles" / f)) << f;
    std::istringstream table(read_file(dir / "bar-cycles" / "table.txt"));
    std::string line;
    std::getline(table, line); // heading
    std::vector<double> nita;
    int cycle, nodes, elements, band;
    double estimate;
    while (table >> cycle >> nodes >> elements >> band >> estimate && std::getline(table, line))
        nita.push_back(estimate);
    ASSERT_EQ(nita.size(), 3u) << cycles;
    for (std::size_t k = 1; k < nita.size(); ++k)
        EXPECT_LT(nita[k], nita[k - 1]) << "cycle " << k + 1;
    EXPECT_LE(nita.back(), 1.0);
    // 3. the peak stress, read as the manual reads it
    const std::string read = "awk '$1 == 0 && $2 == 0.2 { print $3 }' bar-cycles/cycle3/baro.gst";
    ASSERT_NE(text.find(read), std::string::npos);
    RunResult peak = shell(dir, read);
    ASSERT_EQ(peak.status, 0) << peak;
    const double sigma = std::atof(peak.out.c_str());
    EXPECT_NEAR(sigma, 3.747, 0.01 * 3.747) << peak.out;
}

} // namespace
