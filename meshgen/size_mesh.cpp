// Reading a size mesh, its grid of triangles, and the size at a point.
#include "size_mesh.hpp"

#include "geometry.hpp"
#include "sizes.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"
#include "common/lines.hpp"
#include "model/read.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace meshgen {

namespace {

Point node(const SizeMesh& s, int n) {
    return {s.cord[2 * n], s.cord[2 * n + 1]};
}

// Grid of the triangles: about one cell per triangle over the mesh's box,
// each triangle listed in every cell its box meets.
void build_grid(SizeMesh& s) {
    const int nt = static_cast<int>(s.tri.size() / 3);
    const int nn = static_cast<int>(s.h.size());
    Point hi = node(s, 0);
    s.lo = hi;
    for (int n = 1; n < nn; ++n) {
        Point p = node(s, n);
        s.lo = {std::min(s.lo.x, p.x), std::min(s.lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const double w = hi.x - s.lo.x, d = hi.y - s.lo.y;
    s.cell = std::max(std::sqrt(std::max(w * d, 1e-300) / nt), std::max(w, d) / 4096);
    if (!(s.cell > 0)) s.cell = 1;
    s.nx = std::max(1, static_cast<int>(w / s.cell) + 1);
    s.ny = std::max(1, static_cast<int>(d / s.cell) + 1);
    auto box = [&](int t, int b[4]) {
        Point p[3] = {node(s, s.tri[3 * t]), node(s, s.tri[3 * t + 1]), node(s, s.tri[3 * t + 2])};
        double x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
        double y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
        b[0] = std::clamp(static_cast<int>((x0 - s.lo.x) / s.cell), 0, s.nx - 1);
        b[1] = std::clamp(static_cast<int>((x1 - s.lo.x) / s.cell), 0, s.nx - 1);
        b[2] = std::clamp(static_cast<int>((y0 - s.lo.y) / s.cell), 0, s.ny - 1);
        b[3] = std::clamp(static_cast<int>((y1 - s.lo.y) / s.cell), 0, s.ny - 1);
    };
    s.first.assign(std::size_t(s.nx) * s.ny + 1, 0);
    int b[4];
    for (int t = 0; t < nt; ++t) {
        box(t, b);
        for (int j = b[2]; j <= b[3]; ++j)
            for (int i = b[0]; i <= b[1]; ++i) ++s.first[std::size_t(j) * s.nx + i + 1];
    }
    for (std::size_t c = 1; c < s.first.size(); ++c) s.first[c] += s.first[c - 1];
    s.list.assign(s.first.back(), 0);
    std::vector<int> fill(s.first.begin(), s.first.end() - 1);
    for (int t = 0; t < nt; ++t) {
        box(t, b);
        for (int j = b[2]; j <= b[3]; ++j)
            for (int i = b[0]; i <= b[1]; ++i) s.list[fill[std::size_t(j) * s.nx + i]++] = t;
    }
}

// Distance from p to triangle t and the size at t's point nearest p.
double distance_to(const SizeMesh& s, int t, Point p, double& h) {
    const int* c = &s.tri[3 * t];
    Point v[3] = {node(s, c[0]), node(s, c[1]), node(s, c[2])};
    double l[3];
    areacord(v[0], v[1], v[2], p, l);
    if (l[0] >= -1e-12 && l[1] >= -1e-12 && l[2] >= -1e-12) {
        h = l[0] * s.h[c[0]] + l[1] * s.h[c[1]] + l[2] * s.h[c[2]];
        return 0;
    }
    double best = -1;
    for (int j = 0; j < 3; ++j) {
        const int k = (j + 1) % 3;
        double ex = v[k].x - v[j].x, ey = v[k].y - v[j].y;
        double len2 = ex * ex + ey * ey;
        double u = len2 > 0 ? ((p.x - v[j].x) * ex + (p.y - v[j].y) * ey) / len2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        double d = seglen(p, {v[j].x + u * ex, v[j].y + u * ey});
        if (best < 0 || d < best) {
            best = d;
            h = (1 - u) * s.h[c[j]] + u * s.h[c[k]];
        }
    }
    return best;
}

} // namespace

void read_size_mesh(Run& run, const std::string& name) {
    SizeMesh& s = run.sizes;
    model::Model m;
    {
        model::ModelFile file(name);
        model::read_head(file.in, m);
        model::read_body(file.in, m, false);
    }
    if (m.ne < 1 || m.nn < 3) common::fail("size mesh %s.dat holds no triangle", name.c_str());
    std::string men = name + ".men";
    std::FILE* f = std::fopen(men.c_str(), "r");
    bool nodal = f != nullptr;
    std::string file = men;
    if (!nodal) {
        file = name + ".me";
        f = std::fopen(file.c_str(), "r");
        if (!f) common::fail("cannot open %s or %s for the size mesh", men.c_str(), file.c_str());
    }
    common::alloc_array(s.h, m.nn, "size mesh sizes");
    common::LineReader in(f, file);
    try {
        if (nodal)
            r_node_mesh(s.h, m.nn, in, nullptr);
        else
            node_para(s.h, m, in);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    std::fclose(f);
    s.cord.assign(m.cord.begin(), m.cord.begin() + 2 * std::size_t(m.nn));
    s.tri.resize(3 * std::size_t(m.ne));
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int j = 0; j < 3; ++j) s.tri[3 * std::size_t(e) + j] = c[j] - 1;
    }
    s.hmin = s.h[0];
    for (int n = 0; n < m.nn; ++n) {
        if (!(s.h[n] > 0) || !std::isfinite(s.h[n]))
            common::fail("size mesh %s: node %d has size %g, not > 0", file.c_str(), n + 1, s.h[n]);
        s.hmin = std::min(s.hmin, s.h[n]);
    }
    build_grid(s);
    s.used = true;
    std::fprintf(run.out, "sizes from the size mesh %s.dat (%d nodes, %d elements) and %s\n",
                 name.c_str(), m.nn, m.ne, file.c_str());
}

double size_at(const SizeMesh& s, Point p) {
    const int ci = std::clamp(static_cast<int>(std::floor((p.x - s.lo.x) / s.cell)), 0, s.nx - 1);
    const int cj = std::clamp(static_cast<int>(std::floor((p.y - s.lo.y) / s.cell)), 0, s.ny - 1);
    double best = -1, best_h = 0, h = 0;
    // rings of cells about p's cell, until no nearer triangle can be beyond
    const int rings = std::max(s.nx, s.ny);
    for (int r = 0; r <= rings; ++r) {
        if (best >= 0 && (r - 1) * s.cell > best) break;
        for (int j = cj - r; j <= cj + r; ++j) {
            if (j < 0 || j >= s.ny) continue;
            const bool edge_row = j == cj - r || j == cj + r;
            for (int i = ci - r; i <= ci + r; i += edge_row || r == 0 ? 1 : 2 * r) {
                if (i < 0 || i >= s.nx) continue;
                const std::size_t c = std::size_t(j) * s.nx + i;
                for (int k = s.first[c]; k < s.first[c + 1]; ++k) {
                    double d = distance_to(s, s.list[k], p, h);
                    if (best < 0 || d < best) {
                        best = d;
                        best_h = h;
                        if (d == 0) return h;
                    }
                }
            }
        }
    }
    return best_h;
}

void sizes_at_nodes(const SizeMesh& s, const model::Model& bg, std::vector<double>& hhi) {
    for (int n = 0; n < bg.nn; ++n) hhi[n] = size_at(s, {bg.cord[2 * n], bg.cord[2 * n + 1]});
}

bool small_enough(const SizeMesh& s, const model::Model& bg, int e) {
    const auto c = model::corners(bg, e);
    Point v[3];
    for (int j = 0; j < 3; ++j) v[j] = {bg.cord[2 * (c[j] - 1)], bg.cord[2 * (c[j] - 1) + 1]};
    double longest = 0, least = size_at(s, v[0]);
    for (int j = 0; j < 3; ++j) {
        longest = std::max(longest, seglen(v[j], v[(j + 1) % 3]));
        least = std::min(least, size_at(s, v[j]));
    }
    auto cell = [&s](double x, double lo, int n) {
        return std::clamp(static_cast<int>(std::floor((x - lo) / s.cell)), 0, n - 1);
    };
    const int i0 = cell(std::min({v[0].x, v[1].x, v[2].x}), s.lo.x, s.nx);
    const int i1 = cell(std::max({v[0].x, v[1].x, v[2].x}), s.lo.x, s.nx);
    const int j0 = cell(std::min({v[0].y, v[1].y, v[2].y}), s.lo.y, s.ny);
    const int j1 = cell(std::max({v[0].y, v[1].y, v[2].y}), s.lo.y, s.ny);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const std::size_t k = std::size_t(j) * s.nx + i;
            for (int t = s.first[k]; t < s.first[k + 1]; ++t)
                for (int m = 0; m < 3; ++m) least = std::min(least, s.h[s.tri[3 * s.list[t] + m]]);
        }
    return 0.5 * longest < least;
}

void scale_size_mesh(SizeMesh& s, double u) {
    for (double& x : s.cord) x *= u;
    for (double& h : s.h) h *= u;
    s.hmin *= u;
    s.lo = {s.lo.x * u, s.lo.y * u};
    s.cell *= u;
}

} // namespace meshgen
