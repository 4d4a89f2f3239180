// The training file <project>.inf.
#include "training.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"

#include <cstdio>

namespace meshgen {

void openw_info(Run& m, const std::string& project) {
    m.inf_name = project + ".inf";
    m.inf = std::fopen(m.inf_name.c_str(), "w");
    if (!m.inf) common::fail("cannot open %s", m.inf_name.c_str());
}

void write_info(Run& m, const Element& ab, int count) {
    if (!m.inf) return;
    // x1 y1 x2 y2 x3 y3, h1 h2 h3, triangles
    const double u = m.unit; // in the model's units
    std::fprintf(m.inf, "%6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %3d\n",
                 ab.v[0].x / u, ab.v[0].y / u, ab.v[1].x / u, ab.v[1].y / u, ab.v[2].x / u,
                 ab.v[2].y / u, ab.h[0] / u, ab.h[1] / u, ab.h[2] / u, count);
}

void closew_info(Run& m) {
    if (!m.inf) return;
    std::FILE* f = m.inf;
    m.inf = nullptr;
    common::close_written(f, m.inf_name);
}

void abandon_info(Run& m) {
    if (!m.inf) return;
    std::fclose(m.inf);
    m.inf = nullptr;
}

} // namespace meshgen
