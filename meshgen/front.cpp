// The advancing front of one background element, with its retry in a scaled
// local frame when the front fails in model units (the classifier's
// thresholds are absolute, so small elements fail where scaled copies mesh).
#include "front.hpp"

#include "append.hpp"
#include "curved.hpp"
#include "geometry.hpp"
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

FrontSide measure_side(const Front& m, int p, int q) {
    FrontSide g;
    g.p = local(m, p);
    g.q = local(m, q);
    g.in = incord(g.p, g.q);
    g.sq = (g.q.x - g.p.x) * (g.q.x - g.p.x) + (g.q.y - g.p.y) * (g.q.y - g.p.y);
    return g;
}

void measure_front(Front& m) {
    if (m.segx.size() < m.seg.size()) m.segx.resize(m.seg.size());
    if (m.bsegx.size() < m.bseg.size()) m.bsegx.resize(m.bseg.size());
    for (int i = 0; i < m.nsgt; ++i) m.segx[i] = measure_side(m, m.seg[i][0], m.seg[i][1]);
}

void renum(Front& m) {
    Shortest shortest;
    for (int i = 0; i < m.nsgt; ++i) shortest.take(m.segx[i].sq, i);
    const int first = shortest.first;
    std::rotate(m.seg.begin(), m.seg.begin() + first, m.seg.begin() + m.nsgt);
    std::rotate(m.segx.begin(), m.segx.begin() + first, m.segx.begin() + m.nsgt);
}

double search_elbg1(const Front& m, Point p) {
    double l[3];
    areacord(local(m, 1), local(m, 2), local(m, 3), p, l);
    return l[0] * m.hhix[0] + l[1] * m.hhix[1] + l[2] * m.hhix[2];
}

double seldel(double h, double len) {
    if (h < 0.55 * len) return 0.55 * len;
    if (h > 2 * len) return 2 * len;
    return h;
}

Base perpcord(const Front& m, int a, int b, double delta) {
    static constexpr double f[5] = {1, 0.8, 0.6, 0.4, 0.2};
    Base s;
    s.a = a;
    s.b = b;
    s.A = local(m, a);
    s.B = local(m, b);
    s.M = {(s.A.x + s.B.x) / 2, (s.A.y + s.B.y) / 2};
    s.delta = delta;
    double len = seglen(s.A, s.B);
    double h = delta * std::sin(std::acos(len / (2 * delta))); // sqrt(delta^2 - len^2 / 4)
    double nx = -(s.B.y - s.A.y) / len, ny = (s.B.x - s.A.x) / len;
    for (int k = 0; k < 5; ++k) s.p[k] = {s.M.x + f[k] * h * nx, s.M.y + f[k] * h * ny};
    return s;
}

bool addsegment(Front& m, int p, int q) {
    for (int i = 0; i < m.nsgt; ++i)
        if (joins(m.seg[i], p, q)) return true;
    if (m.nsgt >= max_front) return false;
    m.segx[m.nsgt] = measure_side(m, p, q);
    m.seg[m.nsgt++] = {p, q};
    return true;
}

namespace {

// The front update of prune in one pass over the front: whether it joins
// a, e and e, b, and which segments keep their inner test point outside the
// triangle; then the new sides, each unless joined before it, tested alike.
// The kept segments are written into bseg in front order as they are found;
// with rotate, they come back into seg in the order that renum gives them
// (two block copies), else bseg becomes the front.
bool update_front(Front& m, int a, int b, int e, bool rotate) {
    // area coordinates of the triangle (a, b, e), as areacord forms them:
    // l_k = (c_k + u_k x + v_k y) / d
    Point t0 = local(m, a), t1 = local(m, b), t2 = local(m, e);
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
    const std::array<int, 2>* seg = m.seg.data();
    const FrontSide* segx = m.segx.data();
    // the kept segments go to bseg in front order, the new sides after them
    std::array<int, 2>* to = m.bseg.data();
    FrontSide* tox = m.bsegx.data();
    bool has_ae = false, has_eb = false;
    Shortest shortest;
    int kept = 0;
    for (int i = 0; i < m.nsgt; ++i) {
        if (seg[i][0] == e || seg[i][1] == e) { // a segment joining e
            has_ae |= joins(seg[i], a, e);
            has_eb |= joins(seg[i], e, b);
        }
        if (!inside(segx[i].in)) {
            shortest.take(segx[i].sq, kept);
            to[kept] = seg[i];
            tox[kept] = segx[i];
            ++kept;
        }
    }
    // the front as the literal update leaves it when the new sides overflow it
    if (!has_ae && m.nsgt >= max_front) return false;
    if (!has_ae) has_eb = has_eb || joins({a, e}, e, b);
    if (!has_eb && m.nsgt + !has_ae >= max_front) {
        m.segx[m.nsgt] = measure_side(m, a, e);
        m.seg[m.nsgt++] = {a, e};
        return false;
    }
    // a new side kept goes after the front's last segment
    const std::array<int, 2> sides[2] = {{a, e}, {e, b}};
    const bool joined[2] = {has_ae, has_eb};
    for (int k = 0; k < 2; ++k) {
        if (joined[k]) continue;
        const FrontSide g = measure_side(m, sides[k][0], sides[k][1]);
        if (inside(g.in)) continue;
        shortest.take(g.sq, kept);
        to[kept] = sides[k];
        tox[kept] = g;
        ++kept;
    }
    m.nsgt = kept;
    const int first = rotate ? shortest.first : 0;
    if (first == 0) {
        std::swap(m.seg, m.bseg);
        std::swap(m.segx, m.bsegx);
        return true;
    }
    // the rotation: bseg[first..kept) then bseg[0..first)
    std::copy(to + first, to + kept, m.seg.data());
    std::copy(to, to + first, m.seg.data() + (kept - first));
    std::copy(tox + first, tox + kept, m.segx.data());
    std::copy(tox, tox + first, m.segx.data() + (kept - first));
    return true;
}

} // namespace

bool prune(Front& m, int a, int b, int e) {
    return update_front(m, a, b, e, false);
}

bool prune_renum(Front& m, int a, int b, int e) {
    return update_front(m, a, b, e, true);
}

FrontEnd advance(Front& m) {
    m.en = 0;
    measure_front(m);
    renum(m);
    while (m.nsgt > 0) {
        int a = m.seg[0][0], b = m.seg[0][1];
        Point A = local(m, a), B = local(m, b);
        Point M{(A.x + B.x) / 2, (A.y + B.y) / 2};
        double delta = seldel(search_elbg1(m, M), seglen(A, B));
        Base s = perpcord(m, a, b, delta);
        int nodes = m.bdn1;
        int e = choose_apex(m, s);
        if (m.bdn1 > iix - 1 || m.en > jjx - 1) return FrontEnd::memory;
        if (e < 0) return FrontEnd::no_apex;
        if (m.bdn1 > nodes) {
            // a front that leaves its element cannot close
            if (!inside_element(m, local(m, e))) return FrontEnd::left;
        }
        model::set_element(m.nodx, m.en, a, b, e, m.mats);
        ++m.en;
        if (!prune_renum(m, a, b, e)) return FrontEnd::front_full;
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

void restore(Front& m, const Boundary& bd) {
    std::copy(bd.cordx.begin(), bd.cordx.end(), m.cordx.begin());
    std::copy(bd.seg.begin(), bd.seg.end(), m.seg.begin());
    m.nsgt = static_cast<int>(bd.seg.size());
    std::copy(bd.hhix, bd.hhix + 3, m.hhix);
    m.bdn1 = m.bdn;
    m.en = 0;
}

// Local frame: translated to the first vertex, scaled so that the smallest
// vertex size is 1.
void scale_frame(Front& m) {
    m.frame0 = local(m, 1);
    m.frame_s = std::min({m.hhix[0], m.hhix[1], m.hhix[2]});
    m.scaled = true;
    for (int k = 0; k < m.bdn; ++k) {
        m.cordx[2 * k] = (m.cordx[2 * k] - m.frame0.x) / m.frame_s;
        m.cordx[2 * k + 1] = (m.cordx[2 * k + 1] - m.frame0.y) / m.frame_s;
    }
    for (double& h : m.hhix) h /= m.frame_s;
}

// Model coordinates of local node k: side nodes exactly as placed, new
// nodes mapped back from the local frame.
Point model_point(const Front& m, const Boundary& bd, int k) {
    if (k <= m.bdn) return {bd.cordx[2 * (k - 1)], bd.cordx[2 * (k - 1) + 1]};
    Point p = local(m, k);
    if (!m.scaled) return p;
    return {m.frame0.x + m.frame_s * p.x, m.frame0.y + m.frame_s * p.y};
}

[[noreturn]] void fail_front(const Front& m, FrontEnd how) {
    switch (how) {
    case FrontEnd::memory:
        common::fail("\n ran out of specified memory at nn=%d ne=%d increase IIX or/and JJX ",
                     m.bdn1, m.en);
    case FrontEnd::front_full:
        common::fail("background element %d: the front needs more than %d segments", m.ab.num,
                     max_front);
    case FrontEnd::left:
        common::fail("front left bg elem no.%d curr nn %d curr ne %d", m.ab.num, m.bdn1, m.en);
    default:
        common::fail("non-selection of apex node for bg elem no.%d curr nn %d curr ne %d", m.ab.num,
                     m.bdn1, m.en);
    }
}

} // namespace

void trian(Front& m, Generated& g, Run& run) {
    Boundary bd;
    bd.cordx.assign(m.cordx.begin(), m.cordx.begin() + 2 * m.bdn);
    bd.seg.assign(m.seg.begin(), m.seg.begin() + m.nsgt);
    std::copy(m.hhix, m.hhix + 3, bd.hhix);

    FrontEnd how = advance(m);
    if (how != FrontEnd::closed) {
        restore(m, bd);
        scale_frame(m);
        how = advance(m);
        if (how != FrontEnd::closed) {
            // last attempt: no new node where the front leaves no room for it
            restore(m, bd);
            scale_frame(m);
            m.strict = true;
            how = advance(m);
            m.strict = false;
            if (how != FrontEnd::closed) fail_front(m, how);
            ++g.strict_retries;
        }
        ++g.retries;
    }
    // the triangles as stack appends them, each local node's generated node
    // found at its first corner and taken again at the others
    std::vector<int>& generated = m.generated;
    generated.assign(m.bdn1 + 1, 0);
    for (int k = 0; k < m.en; ++k) {
        const auto t = model::corners(m.nodx, k);
        int c[3];
        for (int j = 0; j < 3; ++j) {
            if (generated[t[j]] == 0) {
                Point p = model_point(m, bd, t[j]);
                generated[t[j]] = append_node(g, p.x, p.y);
            }
            c[j] = generated[t[j]];
        }
        append_element(g, c, model::material_of(m.nodx, k));
    }
    std::fprintf(run.out, "Coarse BG mesh elem no.%d resulted in --> nn = %d and ne = %d\n",
                 m.ab.num, m.bdn1, m.en);
    write_info(run, m.ab, m.en);
}

} // namespace meshgen
