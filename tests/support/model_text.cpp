// Model files read back by position.
#include "model_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace testing_support {

ModelText read_model_text(const fs::path& file) {
    std::istringstream in(read_file(file));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    int nn = 0, ne = 0, nres = 0, nmat = 0;
    std::getline(in, line);
    // EXPECT, because gtest's ASSERT macros cannot return from a function with a value. Counts
    // that are not read stay 0.
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &nn, &ne, &nres, &nmat), 4) << file;
    std::getline(in, line);
    ModelText m;
    // the numbers of columns [from, from + width) of a record
    auto field = [&line](std::size_t from, std::size_t width) {
        // substr throws when it starts past the end, so a short record gives an empty field, which
        // sscanf then fails to convert.
        return from < line.size() ? line.substr(from, width) : std::string();
    };
    // Node and load records share this layout: number in columns 0 to 4, then two reals of 15
    // columns each.
    auto three = [&](int& n, double& a, double& b) {
        return std::sscanf(field(0, 5).c_str(), "%d", &n) == 1 &&
               std::sscanf(field(5, 15).c_str(), "%lf", &a) == 1 &&
               std::sscanf(field(20, 15).c_str(), "%lf", &b) == 1;
    };
    for (int k = 0; k < nn && std::getline(in, line); ++k) {
        int n;
        double x, y;
        EXPECT_TRUE(three(n, x, y)) << line;
        m.nodes[n] = {x, y};
    }
    for (int k = 0; k < ne && std::getline(in, line); ++k) {
        // The first five columns are skipped and the corners start at 5, 10 and 15: "
        // 1100001000110002" gives 10000, 10001 and 10002.
        std::vector<int> corners(3);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(std::sscanf(field(5 + 5 * j, 5).c_str(), "%d", &corners[j]), 1) << line;
        m.elements.push_back(corners);
    }
    // Materials and restraints take one line each and are not kept.
    for (int k = 0; k < nmat + nres; ++k) std::getline(in, line);
    while (std::getline(in, line)) {
        ModelText::Load l;
        // The first line that does not hold all three numbers ends the loads, and is not added to
        // the sums.
        if (!three(l.node, l.fx, l.fy)) break;
        m.loads.push_back(l);
        m.fx += l.fx;
        m.fy += l.fy;
    }
    return m;
}

std::vector<std::pair<int, int>> boundary_sides(const ModelText& m) {
    // Neighbours may run along a shared side in opposite directions, so the smaller node goes
    // first to give both the same key. Triangles 1 2 3 and 1 3 4 count side 1-3 twice, leaving
    // 1-2, 1-4, 2-3 and 3-4.
    std::map<std::pair<int, int>, int> uses;
    for (const auto& e : m.elements)
        for (int k = 0; k < 3; ++k) {
            int a = e[k], b = e[(k + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<std::pair<int, int>> sides;
    for (const auto& [side, count] : uses)
        if (count == 1) sides.push_back(side);
    return sides;
}

} // namespace testing_support
