/*
 * Scans listings line by line with sscanf, telling table rows from other text by whether three
 * numbers can be read.
 */
#include "results_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace testing_support {

std::map<int, std::pair<double, double>> listing_displacements(const fs::path& listing) {
    std::istringstream in(read_file(listing));
    std::map<int, std::pair<double, double>> d;
    std::string line;
    // Stops just after the column heading; without one the stream is used up and the map comes
    // back empty.
    while (std::getline(in, line) && line.find("Node   x-def") == std::string::npos) {
    }
    while (std::getline(in, line)) {
        int n;
        double dx, dy;
        if (std::sscanf(line.c_str(), "%d %lf %lf", &n, &dx, &dy) != 3) break;
        d[n] = {dx, dy};
    }
    return d;
}

double nodal_sigma_x(const fs::path& gst, double x, double y, double tolerance) {
    std::istringstream in(read_file(gst));
    std::string line;
    while (std::getline(in, line)) {
        double px, py, sx;
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &px, &py, &sx) == 3 &&
            std::fabs(px - x) <= tolerance && std::fabs(py - y) <= tolerance)
            return sx;
    }
    // Reached when no row matched. The failure is recorded without stopping the test, and the 0
    // only fills the return value.
    ADD_FAILURE() << "no node at (" << x << ", " << y << ") in " << gst;
    return 0;
}

} // namespace testing_support
