// Reading the size field and checking it before meshing.
#include "sizes.hpp"

#include "background.hpp"
#include "geometry.hpp"
#include "size_mesh.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"

#include <cmath>
#include <cstdio>

namespace meshgen {

void r_node_mesh(std::vector<double>& hhi, int nn, common::LineReader& in, std::FILE* out) {
    double v[2];
    for (int i = 1; i <= nn; ++i) {
        std::string what = "the size of node " + std::to_string(i);
        in.expect(what);
        if (!in.text().empty() && in.text().front() == '!') continue;
        common::convert_record(in, what, "ir", v);
        hhi[i - 1] = v[1];
        if (out) std::fprintf(out, "%3d    %f\n", i, v[1]);
    }
}

void node_para(std::vector<double>& hhi, const model::Model& bg, common::LineReader& in) {
    std::vector<double> hi; // size of background element e, position e-1
    common::alloc_array(hi, bg.ne, "hi");
    double v[2];
    for (int e = 1; e <= bg.ne; ++e) {
        common::read_record(in, {"the size of element", e}, "ir", v);
        hi[e - 1] = v[1];
    }
    model::NodeElements sort;
    model::search_node(sort, bg.nn, bg.nod);
    for (int n = 1; n <= bg.nn; ++n) {
        auto row = sort.row(n);
        double sum = 0;
        for (int e : row) sum += hi[e - 1];
        hhi[n - 1] = row.empty() ? 0.0 : sum / static_cast<double>(row.size());
    }
}

void read_sizes(Run& run, const model::Model& bg) {
    const std::string& project = run.project;
    common::alloc_array(run.hhi, bg.nn, "hhi");
    if (!run.size_mesh.empty()) {
        read_size_mesh(run, run.size_mesh);
        sizes_at_nodes(run.sizes, bg, run.hhi);
        return;
    }
    std::string men = project + ".men";
    std::fprintf(run.out, "opening %s for reading \n", men.c_str());
    std::FILE* f = std::fopen(men.c_str(), "r");
    bool nodal = f != nullptr;
    std::string name = men;
    if (!nodal) {
        std::fprintf(run.out, "cannot open %s  opening %s.me for read\n", men.c_str(),
                     project.c_str());
        name = project + ".me";
        f = std::fopen(name.c_str(), "r");
        if (!f) common::fail("cannot open %s ", name.c_str());
    }
    common::LineReader in(f, name);
    try {
        if (nodal)
            r_node_mesh(run.hhi, bg.nn, in, run.out);
        else
            node_para(run.hhi, bg, in);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    std::fclose(f);
}

void check_sizes(const model::Model& bg, const std::vector<double>& hhi, double unit) {
    for (int e = 0; e < bg.ne; ++e) {
        if (cmp_side_hhi(bg, hhi, e) < 0) continue; // copied unchanged, never walked
        for (int n : model::corners(bg, e)) {
            double h = hhi[n - 1];
            if (!(std::isfinite(h) && h > 0))
                common::fail("node %d has size %g: a corner of background element %d, which is to "
                             "be meshed, needs a finite size > 0",
                             n, h / unit, e + 1);
        }
    }
}

void check_memory(const model::Model& bg, const std::vector<double>& hhi) {
    double triangles = 0;
    for (int e = 0; e < bg.ne; ++e) {
        if (cmp_side_hhi(bg, hhi, e) < 0) continue; // copied unchanged
        const auto c = model::corners(bg, e);
        Point p[3];
        double h = 0;
        for (int j = 0; j < 3; ++j) {
            p[j] = nodecord(bg, c[j]);
            h += hhi[c[j] - 1] / 3;
        }
        // the equilateral triangle of side h has area sqrt(3)/4 h^2; by the
        // mean size the count is low where the sizes are graded
        triangles += std::fabs(area2(p[0], p[1], p[2])) / 2 / (0.4330127018922193 * h * h);
    }
    const double need = triangles * bytes_per_triangle;
    const double memory = static_cast<double>(common::machine_memory());
    if (memory > 0 && !(need <= memory))
        common::fail(" out of core for the generated mesh: the sizes ask for some %.3g triangles, "
                     "which need %.3g GB of memory",
                     triangles, need / 1e9);
}

} // namespace meshgen
