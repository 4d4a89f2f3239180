// Model files read back by position.
#include "model_text.hpp"

#include <gtest/gtest.h>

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
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &nn, &ne, &nres, &nmat), 4) << file;
    std::getline(in, line);
    ModelText m;
    for (int k = 0; k < nn && std::getline(in, line); ++k) {
        int n;
        double x, y;
        EXPECT_EQ(std::sscanf(line.c_str(), "%d %lf %lf", &n, &x, &y), 3) << line;
        m.nodes[n] = {x, y};
    }
    for (int k = 0; k < ne && std::getline(in, line); ++k) {
        int n, a, b, c;
        EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &n, &a, &b, &c), 4) << line;
        m.elements.push_back({a, b, c});
    }
    for (int k = 0; k < nmat + nres; ++k) std::getline(in, line);
    while (std::getline(in, line)) {
        ModelText::Load l;
        if (std::sscanf(line.c_str(), "%d %lf %lf", &l.node, &l.fx, &l.fy) != 3) break;
        m.loads.push_back(l);
        m.fx += l.fx;
        m.fy += l.fy;
    }
    return m;
}

} // namespace testing_support
