// Reading the size field and checking it before meshing.
#include "sizes.hpp"

#include "background.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"

#include <cmath>
#include <cstdio>

namespace meshgen {

void r_node_mesh(Mesh& m, common::LineReader& in) {
    double v[2];
    for (int i = 1; i <= m.nn; ++i) {
        std::string what = "the size of node " + std::to_string(i);
        in.expect(what);
        if (!in.text().empty() && in.text().front() == '!') continue;
        common::convert_record(in, what, "ir", v);
        m.hhi[i - 1] = v[1];
        std::fprintf(m.out, "%3d    %f\n", i, v[1]);
    }
}

void node_para(Mesh& m, common::LineReader& in) {
    common::alloc_array(m.hi, m.ne, "hi");
    double v[2];
    for (int e = 1; e <= m.ne; ++e) {
        common::read_record(in, {"the size of element", e}, "ir", v);
        m.hi[e - 1] = v[1];
    }
    model::search_node(m.sort, m.nn, m.nod);
    for (int n = 1; n <= m.nn; ++n) {
        auto row = m.sort.row(n);
        double sum = 0;
        for (int e : row) sum += m.hi[e - 1];
        m.hhi[n - 1] = row.empty() ? 0.0 : sum / static_cast<double>(row.size());
    }
}

void read_sizes(Mesh& m, const std::string& project) {
    common::alloc_array(m.hhi, m.nn, "hhi");
    std::string men = project + ".men";
    std::fprintf(m.out, "opening %s for reading \n", men.c_str());
    std::FILE* f = std::fopen(men.c_str(), "r");
    bool nodal = f != nullptr;
    std::string name = men;
    if (!nodal) {
        std::fprintf(m.out, "cannot open %s  opening %s.me for read\n", men.c_str(),
                     project.c_str());
        name = project + ".me";
        f = std::fopen(name.c_str(), "r");
        if (!f) common::fail("cannot open %s ", name.c_str());
    }
    common::LineReader in(f, name);
    try {
        if (nodal)
            r_node_mesh(m, in);
        else
            node_para(m, in);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    std::fclose(f);
}

void check_sizes(const Mesh& m) {
    for (int e = 0; e < m.ne_bg; ++e) {
        if (cmp_side_hhi(m, e) < 0) continue; // copied unchanged, never walked
        for (int j = 0; j < 3; ++j) {
            int n = m.nod_bg[4 * e + j];
            double h = m.hhi[n - 1];
            if (!(std::isfinite(h) && h > 0))
                common::fail("node %d has size %g: a corner of background element %d, which is to "
                             "be meshed, needs a finite size > 0",
                             n, h / m.unit, e + 1);
        }
    }
}

} // namespace meshgen
