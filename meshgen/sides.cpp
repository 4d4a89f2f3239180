// Side subdivision of one background element. Two neighbours walk their
// common side from the same end (the larger size; evenly spaced on equal
// sizes), so both place the same nodes and the appender joins them.
#include "sides.hpp"

#include "append.hpp"
#include "background.hpp"
#include "curved.hpp"
#include "front.hpp"
#include "geometry.hpp"
#include "size_mesh.hpp"
#include "workers.hpp"

#include "common/error.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace meshgen {

namespace {

struct Walk {
    Point s, t; // first and last point: s has the larger size
    double hs = 0, ht = 0;
    double len = 0;        // |ST|
    double ux = 0, uy = 0; // unit vector S -> T
    int start = 0;         // position of the first raw point
    int count = 0;         // raw points made
    double r = 0;          // distance left from the last raw point to T
};

// The walk: raw points from S toward T with steps graded from hs to ht,
// until the distance left is at most ht. At least one point is made.
void node_gen(Front& f, Walk& w) {
    Point c = w.s;
    double h = w.hs;
    int k = w.start;
    do {
        grow_table(f.Ss, k + 1, "Ss");
        grow_table(f.cordgen, 2 * std::size_t(k) + 2, "cordgen");
        double d = seglen(c, w.t);
        double s = h * d / (h + d - w.ht); // equals d when d = ht
        c = {c.x + s * w.ux, c.y + s * w.uy};
        f.Ss[k] = s;
        f.cordgen[2 * k] = c.x;
        f.cordgen[2 * k + 1] = c.y;
        ++k;
        w.r = w.len - seglen(c, w.s);
        if (f.field)
            h = size_at(*f.field, c); // the size mesh's size at the point
        else
            h = (w.hs * w.r + w.ht * (w.len - w.r)) / w.len; // linear between S and T
    } while (!(w.r <= w.ht));
    w.count = k - w.start;
}

// End correction and storing: unless the walk ended ht from T (within 1e-7),
// stretch the raw points about S so that the last falls on T; then store
// every point that is not within 1e-9 of a vertex as the next local node.
void dist_err(Front& f, const Walk& w) {
    if (!(std::fabs(w.ht - w.r) <= 1e-7)) {
        double sum = 0;
        for (int k = w.start; k < w.start + w.count; ++k) {
            sum += f.Ss[k];
            double shift = w.r * sum / (w.len - w.r);
            f.cordgen[2 * k] += shift * w.ux;
            f.cordgen[2 * k + 1] += shift * w.uy;
        }
    }
    for (int k = w.start; k < w.start + w.count; ++k) {
        double x = f.cordgen[2 * k], y = f.cordgen[2 * k + 1];
        bool on_vertex = false;
        for (int v = 1; v <= f.bdn; ++v) {
            Point p = local(f, v);
            if (std::fabs(x - p.x) <= 1e-9 && std::fabs(y - p.y) <= 1e-9) on_vertex = true;
        }
        if (on_vertex) continue;
        grow_table(f.cordx, 2 * std::size_t(f.bdn1) + 2, "cordx");
        f.cordx[2 * f.bdn1] = x;
        f.cordx[2 * f.bdn1 + 1] = y;
        ++f.bdn1;
    }
}

// The walk and end correction of a curved side, in arc length t from S
// along the circle: the steps of node_gen and the stretch of dist_err with
// arc lengths for distances; every point short of T is stored as the next
// local node.
void arc_walk(Front& f, const Walk& w, const Arc& c) {
    const double len = std::fabs(arc_angle(c, w.s, w.t)) * c.r;
    double t = 0, h = w.hs, r = 0;
    int k = w.start;
    do {
        grow_table(f.Ss, k + 1, "Ss");
        grow_table(f.cordgen, 2 * std::size_t(k) + 2, "cordgen");
        double d = len - t;
        double s = h * d / (h + d - w.ht); // equals d when d = ht
        t += s;
        f.Ss[k] = s;
        f.cordgen[2 * k] = t;
        ++k;
        r = len - t;
        if (f.field)
            h = size_at(*f.field, arc_point(c, w.s, w.t, t));
        else
            h = (w.hs * r + w.ht * (len - r)) / len;
    } while (!(r <= w.ht));
    const int count = k - w.start;
    if (!(std::fabs(w.ht - r) <= 1e-7)) {
        double sum = 0;
        for (k = w.start; k < w.start + count; ++k) {
            sum += f.Ss[k];
            f.cordgen[2 * k] += r * sum / (len - r);
        }
    }
    for (k = w.start; k < w.start + count; ++k) {
        // a point at T is the vertex itself, which may lie off the circle by
        // the rounding of its written coordinates
        if (len - f.cordgen[2 * k] <= 1e-9 * (1 + len)) continue;
        Point p = arc_point(c, w.s, w.t, f.cordgen[2 * k]);
        grow_table(f.cordx, 2 * std::size_t(f.bdn1) + 2, "cordx");
        f.cordx[2 * f.bdn1] = p.x;
        f.cordx[2 * f.bdn1 + 1] = p.y;
        ++f.bdn1;
    }
}

// Reverses the local nodes first .. bdn1 (from 1) of a side walked from b.
void reorder(Front& f, int first) {
    int n = f.bdn1 - first + 1;
    grow_table(f.dum, 2 * std::size_t(n), "dum");
    for (int j = 0; j < n; ++j) {
        f.dum[2 * j] = f.cordx[2 * (first - 1 + j)];
        f.dum[2 * j + 1] = f.cordx[2 * (first - 1 + j) + 1];
    }
    for (int j = 0; j < n; ++j) {
        f.cordx[2 * (first - 1 + j)] = f.dum[2 * (n - 1 - j)];
        f.cordx[2 * (first - 1 + j) + 1] = f.dum[2 * (n - 1 - j) + 1];
    }
}

// Front segments of the side: a -> first new node -> ... -> last -> b.
void afront(Front& f, int a, int b, int first) {
    int prev = a;
    grow_table(f.seg, std::size_t(f.nsgt) + f.bdn1 - first + 2, "seg");
    for (int k = first; k <= f.bdn1; ++k) {
        f.seg[f.nsgt++] = {prev, k};
        prev = k;
    }
    f.seg[f.nsgt++] = {prev, b};
}

} // namespace

void fprop(Front& f, int a, int b) {
    Point pa = local(f, a), pb = local(f, b);
    double ha = f.hhix[a - 1], hb = f.hhix[b - 1];
    bool backwards = hb > ha;
    Walk w;
    w.s = backwards ? pb : pa;
    w.t = backwards ? pa : pb;
    w.hs = backwards ? hb : ha;
    w.ht = backwards ? ha : hb;
    w.len = seglen(pa, pb);
    w.ux = (w.t.x - w.s.x) / w.len;
    w.uy = (w.t.y - w.s.y) / w.len;
    w.start = f.bdn1;
    const int arc = b == a % 3 + 1 ? f.ab.arc[a - 1] : -1;
    if (arc >= 0) {
        arc_walk(f, w, f.ab.circle[a - 1]);
    } else {
        node_gen(f, w);
        dist_err(f, w);
    }
    int first = w.start + 1;
    if (backwards && f.bdn1 >= first) reorder(f, first);
    afront(f, a, b, first);
}

void size_front(Front& f) {
    grow_table(f.cordx, 2 * std::size_t(first_nodes), "cordx");
    grow_table(f.nodx, model::nod_width * std::size_t(first_triangles), "nodx");
    grow_table(f.seg, first_front, "seg");
    grow_table(f.bseg, first_front, "bseg");
    grow_table(f.segx, first_front, "segx");
    grow_table(f.bsegx, first_front, "bsegx");
    grow_table(f.Ss, first_side, "Ss");
    grow_table(f.cordgen, 2 * std::size_t(first_side), "cordgen");
    grow_table(f.dum, 2 * std::size_t(first_side), "dum");
}

void reset_local(Front& f) {
    // the tables keep the size they grew to; their entries are written before they are read
    size_front(f);
    for (int j = 0; j < 3; ++j) {
        f.cordx[2 * j] = f.ab.v[j].x;
        f.cordx[2 * j + 1] = f.ab.v[j].y;
        f.hhix[j] = f.ab.h[j];
    }
    f.bdn = f.bdn1 = 3;
    f.bsgt = 3;
    f.en = 0;
    f.nsgt = 0;
    f.mats = f.ab.mat;
    f.frame0 = {0, 0};
    f.frame_s = 1;
    f.scaled = false;
}

void boundnode(Front& f, Generated& g, Run& run) {
    fprop(f, 1, 2);
    fprop(f, 2, 3);
    fprop(f, 3, 1);
    f.bdn = f.bdn1;
    trian(f, g, run);
}

void aow(Front& f, Generated& g, const model::Model& bg, Run& run, int e) {
    const auto c = model::corners(bg, e);
    f.ab.mat = model::material_of(bg, e);
    f.ab.num = e + 1;
    f.ab.tol = run.bnd.tol;
    f.field = run.sizes.used ? &run.sizes : nullptr;
    for (int j = 0; j < 3; ++j) {
        f.ab.v[j] = {bg.cord[2 * (c[j] - 1)], bg.cord[2 * (c[j] - 1) + 1]};
        f.ab.h[j] = run.hhi[c[j] - 1];
        f.ab.arc[j] = run.bnd.side_arc.empty() ? -1 : run.bnd.side_arc[3 * e + j];
        f.ab.circle[j] = f.ab.arc[j] >= 0 ? run.bnd.arcs[f.ab.arc[j]] : Arc{};
    }
    g.num = e + 1;
    g.tol_st = merge_tolerance(min_corner_size(bg, run.hhi, e));
    reset_local(f);
    boundnode(f, g, run);
}

void bound_send(Generated& g, const model::Model& bg, Run& run) {
    std::vector<int> todo;
    double triangles = 0; // expected: equilateral at the mean corner size, as check_memory
    for (int e = 0; e < bg.ne; ++e) {
        if (g.vec[e] != 0) continue;
        todo.push_back(e);
        const auto c = model::corners(bg, e);
        Point p[3];
        double h = 0;
        for (int j = 0; j < 3; ++j) {
            p[j] = {bg.cord[2 * (c[j] - 1)], bg.cord[2 * (c[j] - 1) + 1]};
            h += run.hhi[c[j] - 1] / 3;
        }
        triangles += std::fabs(area2(p[0], p[1], p[2])) / 2 / (0.4330127018922193 * h * h);
    }
    reserve_mesh(g, triangles);
    const int workers = worker_count(run, todo.size(), triangles);
    if (workers >= 2) {
        mesh_on_workers(g, bg, run, todo, workers);
        return;
    }
    Front f;
    for (int e : todo) aow(f, g, bg, run, e);
}

} // namespace meshgen
