// The advancing front of one background element, with its retry in a scaled
// local frame when the front fails in model units (the classifier's
// thresholds are absolute, so small elements fail where scaled copies mesh).
#include "front.hpp"

#include "append.hpp"
#include "curved.hpp"
#include "geometry.hpp"
#include "size_mesh.hpp"
#include "training.hpp"

#include "common/error.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace meshgen {

namespace {

// Segment (p, q) joins p and q in either direction.
bool joins(const std::array<int, 2>& sg, int p, int q) {
    return (sg[0] == p && sg[1] == q) || (sg[0] == q && sg[1] == p);
}

// The shortest segment of the front as renum finds it, fed the squared
// lengths in front order.
struct Shortest {
    double least = 1e33;
    int first = 0;

    void take(double square, int position) {
        // longer than the shortest so far beyond any rounding of the root
        if (square > least * least * (1 + 1e-12)) return;
        double len = std::sqrt(square); // seglen(p, q)
        if (len < least && std::fabs(len - least) > 1e-10) {
            least = len;
            first = position;
        }
    }
};

} // namespace

FrontSide measure_side(const Front& w, int p, int q) {
    FrontSide g;
    g.p = local(w, p);
    g.q = local(w, q);
    g.in = incord(g.p, g.q);
    g.sq = (g.q.x - g.p.x) * (g.q.x - g.p.x) + (g.q.y - g.p.y) * (g.q.y - g.p.y);
    return g;
}

void measure_front(Front& w) {
    if (w.segx.size() < w.seg.size()) w.segx.resize(w.seg.size());
    if (w.bsegx.size() < w.bseg.size()) w.bsegx.resize(w.bseg.size());
    for (int i = 0; i < w.nsgt; ++i) w.segx[i] = measure_side(w, w.seg[i][0], w.seg[i][1]);
}

void renum(Front& w) {
    Shortest shortest;
    for (int i = 0; i < w.nsgt; ++i) shortest.take(w.segx[i].sq, i);
    const int first = shortest.first;
    std::rotate(w.seg.begin(), w.seg.begin() + first, w.seg.begin() + w.nsgt);
    std::rotate(w.segx.begin(), w.segx.begin() + first, w.segx.begin() + w.nsgt);
}

double search_elbg1(const Front& w, Point p) {
    if (w.field) {
        if (!w.scaled) return size_at(*w.field, p);
        Point q{w.frame0.x + w.frame_s * p.x, w.frame0.y + w.frame_s * p.y};
        return size_at(*w.field, q) / w.frame_s;
    }
    double l[3];
    areacord(local(w, 1), local(w, 2), local(w, 3), p, l);
    return l[0] * w.hhix[0] + l[1] * w.hhix[1] + l[2] * w.hhix[2];
}

double seldel(double h, double len) {
    if (h < 0.55 * len) return 0.55 * len;
    if (h > 2 * len) return 2 * len;
    return h;
}

Base perpcord(const Front& w, int a, int b, double delta) {
    static constexpr double f[5] = {1, 0.8, 0.6, 0.4, 0.2};
    Base s;
    s.a = a;
    s.b = b;
    s.A = local(w, a);
    s.B = local(w, b);
    s.M = {(s.A.x + s.B.x) / 2, (s.A.y + s.B.y) / 2};
    s.delta = delta;
    double len = seglen(s.A, s.B);
    double h = delta * std::sin(std::acos(len / (2 * delta))); // sqrt(delta^2 - len^2 / 4)
    double nx = -(s.B.y - s.A.y) / len, ny = (s.B.x - s.A.x) / len;
    for (int k = 0; k < 5; ++k) s.p[k] = {s.M.x + f[k] * h * nx, s.M.y + f[k] * h * ny};
    return s;
}

// Room in seg, bseg, segx and bsegx for n segments.
void room_front(Front& w, std::size_t n) {
    grow_table(w.seg, n, "seg");
    grow_table(w.bseg, n, "bseg");
    grow_table(w.segx, n, "segx");
    grow_table(w.bsegx, n, "bsegx");
}

void addsegment(Front& w, int p, int q) {
    for (int i = 0; i < w.nsgt; ++i)
        if (joins(w.seg[i], p, q)) return;
    room_front(w, std::size_t(w.nsgt) + 1);
    w.segx[w.nsgt] = measure_side(w, p, q);
    w.seg[w.nsgt++] = {p, q};
}

namespace {

// The front update of prune in one pass over the front: whether it joins
// a, e and e, b, and which segments keep their inner test point outside the
// triangle; then the new sides, each unless joined before it, tested alike.
// The kept segments are written into bseg in front order as they are found;
// with rotate, they come back into seg in the order that renum gives them
// (two block copies), else bseg becomes the front.
void update_front(Front& w, int a, int b, int e, bool rotate) {
    room_front(w, std::size_t(w.nsgt) + 2); // the kept segments and the two new sides
    // area coordinates of the triangle (a, b, e), as areacord forms them:
    // l_k = (c_k + u_k x + v_k y) / d
    Point t0 = local(w, a), t1 = local(w, b), t2 = local(w, e);
    const double x0 = t0.x, y0 = t0.y, x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y;
    const double d = x1 * y2 - x2 * y1 + x2 * y0 - x0 * y2 + x0 * y1 - x1 * y0;
    const double c[3] = {x1 * y2 - x2 * y1, x2 * y0 - x0 * y2, x0 * y1 - x1 * y0};
    const double u[3] = {y1 - y2, y2 - y0, y0 - y1};
    const double v[3] = {x2 - x1, x0 - x2, x1 - x0};
    // a coordinate within 1e-10 of 0 or 1 counts as 0 or 1; the point lies in
    // the closed triangle when all three are in [0, 1]
    // |l| >= 2 follows from the numerator alone when d is a finite number != 0
    const bool bound = d != 0 && std::isfinite(d);
    // l_k = num / d rounds below -1e-10 when num lies beyond -2e-10 d (on
    // the side opposite to d's sign): the point is then outside, and no
    // quotient need be taken
    const double sign = d < 0 ? -1.0 : 1.0;
    const double below = -2e-10 * std::fabs(d);
    auto inside = [&](Point p) {
        if (bound)
            for (int k = 0; k < 3; ++k)
                if (sign * (c[k] + u[k] * p.x + v[k] * p.y) < below) return false;
        for (int k = 0; k < 3; ++k) {
            double num = c[k] + u[k] * p.x + v[k] * p.y;
            if (bound && std::fabs(num) >= 2 * std::fabs(d)) return false;
            double l = num / d;
            if (std::fabs(l) <= 1e-10) l = 0;
            if (std::fabs(l - 1) <= 1e-10) l = 1;
            if (l < 0 || l > 1) return false;
        }
        return true;
    };
    // a side of the triangle in its own direction has the triangle on its
    // left: closed off, also where the triangle is a sliver thinner than the
    // offset of the segment's test point
    auto closes = [&](const std::array<int, 2>& sg) {
        return (sg[0] == a && sg[1] == b) || (sg[0] == b && sg[1] == e) ||
               (sg[0] == e && sg[1] == a);
    };
    const std::array<int, 2>* seg = w.seg.data();
    const FrontSide* segx = w.segx.data();
    // the kept segments go to bseg in front order, the new sides after them
    std::array<int, 2>* to = w.bseg.data();
    FrontSide* tox = w.bsegx.data();
    bool has_ae = false, has_eb = false;
    Shortest shortest;
    int kept = 0;
    for (int i = 0; i < w.nsgt; ++i) {
        if (seg[i][0] == e || seg[i][1] == e) { // a segment joining e
            has_ae |= joins(seg[i], a, e);
            has_eb |= joins(seg[i], e, b);
        }
        if (!closes(seg[i]) && !inside(segx[i].in)) {
            shortest.take(segx[i].sq, kept);
            to[kept] = seg[i];
            tox[kept] = segx[i];
            ++kept;
        }
    }
    if (!has_ae) has_eb = has_eb || joins({a, e}, e, b);
    // a new side kept goes after the front's last segment
    const std::array<int, 2> sides[2] = {{a, e}, {e, b}};
    const bool joined[2] = {has_ae, has_eb};
    for (int k = 0; k < 2; ++k) {
        if (joined[k]) continue;
        const FrontSide g = measure_side(w, sides[k][0], sides[k][1]);
        if (closes(sides[k]) || inside(g.in)) continue;
        shortest.take(g.sq, kept);
        to[kept] = sides[k];
        tox[kept] = g;
        ++kept;
    }
    w.nsgt = kept;
    const int first = rotate ? shortest.first : 0;
    if (first == 0) {
        std::swap(w.seg, w.bseg);
        std::swap(w.segx, w.bsegx);
        return;
    }
    // the rotation: bseg[first..kept) then bseg[0..first)
    std::copy(to + first, to + kept, w.seg.data());
    std::copy(to, to + first, w.seg.data() + (kept - first));
    std::copy(tox + first, tox + kept, w.segx.data());
    std::copy(tox, tox + first, w.segx.data() + (kept - first));
}

} // namespace

void prune(Front& w, int a, int b, int e) {
    update_front(w, a, b, e, false);
}

void prune_renum(Front& w, int a, int b, int e) {
    update_front(w, a, b, e, true);
}

void runaway_bound(Front& w) {
    double h = std::min({w.hhix[0], w.hhix[1], w.hhix[2]});
    if (w.field) h = std::min(h, w.field->hmin / w.frame_s); // sizes inside may be smaller
    const double area = std::fabs(area2(local(w, 1), local(w, 2), local(w, 3))) / 2;
    const double triangles = area / (0.4330127018922193 * h * h) + w.bdn;
    const double most = triangles < 2.5e8 ? 4 * triangles : 1e9; // not a number: 1e9
    w.most_nodes = 2999 + static_cast<int>(most / 2);
    w.most_triangles = 4999 + static_cast<int>(most);
}

FrontEnd advance(Front& w) {
    runaway_bound(w);
    w.en = 0;
    measure_front(w);
    renum(w);
    while (w.nsgt > 0) {
        int a = w.seg[0][0], b = w.seg[0][1];
        Point A = local(w, a), B = local(w, b);
        Point M{(A.x + B.x) / 2, (A.y + B.y) / 2};
        double delta = seldel(search_elbg1(w, M), seglen(A, B));
        Base s = perpcord(w, a, b, delta);
        int nodes = w.bdn1;
        int e = choose_apex(w, s);
        if (w.bdn1 > w.most_nodes || w.en > w.most_triangles) return FrontEnd::runaway;
        if (e < 0) return FrontEnd::no_apex;
        if (w.bdn1 > nodes) {
            // a front that leaves its element cannot close
            if (!inside_element(w, local(w, e))) return FrontEnd::left;
        }
        grow_table(w.nodx, model::nod_width * (std::size_t(w.en) + 1), "nodx");
        model::set_element(w.nodx, w.en, a, b, e, w.mats);
        ++w.en;
        prune_renum(w, a, b, e);
    }
    return FrontEnd::closed;
}

namespace {

// The boundary state of the local mesh, to start an advance again from.
struct Boundary {
    std::vector<double> cordx;           // 2 per boundary node, model units
    std::vector<std::array<int, 2>> seg; // the initial front
    double hhix[3];
};

void restore(Front& w, const Boundary& bd) {
    std::copy(bd.cordx.begin(), bd.cordx.end(), w.cordx.begin());
    room_front(w, bd.seg.size());
    std::copy(bd.seg.begin(), bd.seg.end(), w.seg.begin());
    w.nsgt = static_cast<int>(bd.seg.size());
    std::copy(bd.hhix, bd.hhix + 3, w.hhix);
    w.bdn1 = w.bdn;
    w.en = 0;
}

// Local frame: translated to the first vertex, scaled so that the smallest
// vertex size is 1.
void scale_frame(Front& w) {
    w.frame0 = local(w, 1);
    w.frame_s = std::min({w.hhix[0], w.hhix[1], w.hhix[2]});
    w.scaled = true;
    for (int k = 0; k < w.bdn; ++k) {
        w.cordx[2 * k] = (w.cordx[2 * k] - w.frame0.x) / w.frame_s;
        w.cordx[2 * k + 1] = (w.cordx[2 * k + 1] - w.frame0.y) / w.frame_s;
    }
    for (double& h : w.hhix) h /= w.frame_s;
}

// Model coordinates of local node k: side nodes exactly as placed, new
// nodes mapped back from the local frame.
Point model_point(const Front& w, const Boundary& bd, int k) {
    if (k <= w.bdn) return {bd.cordx[2 * (k - 1)], bd.cordx[2 * (k - 1) + 1]};
    Point p = local(w, k);
    if (!w.scaled) return p;
    return {w.frame0.x + w.frame_s * p.x, w.frame0.y + w.frame_s * p.y};
}

[[noreturn]] void fail_front(const Front& w, FrontEnd how) {
    switch (how) {
    case FrontEnd::runaway:
        common::fail("front of bg elem no.%d does not close: curr nn %d curr ne %d", w.ab.num,
                     w.bdn1, w.en);
    case FrontEnd::left:
        common::fail("front left bg elem no.%d curr nn %d curr ne %d", w.ab.num, w.bdn1, w.en);
    default:
        common::fail("non-selection of apex node for bg elem no.%d curr nn %d curr ne %d", w.ab.num,
                     w.bdn1, w.en);
    }
}

} // namespace

void trian(Front& w, Generated& g, Run& run) {
    Boundary bd;
    bd.cordx.assign(w.cordx.begin(), w.cordx.begin() + 2 * w.bdn);
    bd.seg.assign(w.seg.begin(), w.seg.begin() + w.nsgt);
    std::copy(w.hhix, w.hhix + 3, bd.hhix);

    FrontEnd how = advance(w);
    if (how != FrontEnd::closed) {
        restore(w, bd);
        scale_frame(w);
        how = advance(w);
        if (how != FrontEnd::closed) {
            // last attempt: no new node where the front leaves no room for it
            restore(w, bd);
            scale_frame(w);
            w.strict = true;
            how = advance(w);
            if (how != FrontEnd::closed) {
                // and once more keeping a front node 3e-3 of a new side's
                // length from it, not a thousandth: a sliver that thin may
                // leave no apex the test points admit
                restore(w, bd);
                scale_frame(w);
                w.side_gap = 3e-3;
                how = advance(w);
                w.side_gap = 1e-3;
            }
            w.strict = false;
            if (how != FrontEnd::closed) fail_front(w, how);
            ++g.strict_retries;
        }
        ++g.retries;
    }
    // the triangles as stack appends them, each local node's generated node
    // found at its first corner and taken again at the others
    std::vector<int>& generated = w.generated;
    generated.assign(w.bdn1 + 1, 0);
    for (int k = 0; k < w.en; ++k) {
        const auto t = model::corners(w.nodx, k);
        int c[3];
        for (int j = 0; j < 3; ++j) {
            if (generated[t[j]] == 0) {
                Point p = model_point(w, bd, t[j]);
                generated[t[j]] = append_node(g, p.x, p.y);
            }
            c[j] = generated[t[j]];
        }
        append_element(g, c, model::material_of(w.nodx, k));
    }
    std::fprintf(run.out, "Coarse BG mesh elem no.%d resulted in --> nn = %d and ne = %d\n",
                 w.ab.num, w.bdn1, w.en);
    write_info(run, w.ab, w.en);
}

} // namespace meshgen
