// Bandwidth-reducing renumbering: a breadth-first numbering tried from every
// node, the narrowest kept when it beats the given numbering.
#include "femsolve.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace femsolve {

namespace {

// Neighbour lists of every node in order of discovery, without a slot limit,
// packed one node after another: the neighbours of node n (from 1) are
// list[first[n-1]] .. list[first[n]-1], as positions from 0.
struct Neighbours {
    std::vector<int> jem;   // nn: neighbours of each node
    std::vector<int> first; // nn+1: start of each node's neighbours in list
    std::vector<int> list;  // the neighbours, from 0, node after node
};

// One pass over the elements; returns the initial width, the largest corner
// number difference within an element. Every node first receives all the
// other corners of its elements in element and corner order, then keeps the
// first occurrence of each: the order of discovery.
int build_neighbours(const model::Model& m, Neighbours& nb) {
    const int nn = m.nn;
    alloc_array(nb.jem, nn, "jem");
    alloc_array(nb.first, nn + 1LL, "memjt");
    int width = 0;
    auto corner_count = [&](int e) {
        const auto c = model::corners(m, e);
        int k = 0;
        while (k < 3 && c[k] != 0) ++k;
        return k;
    };
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        int count = corner_count(e);
        for (int k = 0; k < count; ++k) {
            nb.first[c[k]] += count - 1;
            for (int i = 0; i < count; ++i) width = std::max(width, std::abs(c[k] - c[i]));
        }
    }
    for (int n = 0; n < nn; ++n) nb.first[n + 1] += nb.first[n];
    alloc_array(nb.list, nb.first[nn], "memjt");
    std::vector<int> fill; // next free slot of each node's list
    alloc_array(fill, nn, "memjt");
    std::copy(nb.first.begin(), nb.first.end() - 1, fill.begin());
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        int count = corner_count(e);
        for (int k = 0; k < count; ++k)
            for (int i = 0; i < count; ++i)
                if (i != k) nb.list[fill[c[k] - 1]++] = c[i] - 1;
    }
    // Keep the first occurrence of each neighbour, packing the lists forward.
    int out = 0;
    for (int n = 0; n < nn; ++n) {
        int begin = nb.first[n], end = nb.first[n + 1];
        nb.first[n] = out;
        for (int p = begin; p < end; ++p) {
            int other = nb.list[p];
            if (std::find(&nb.list[nb.first[n]], &nb.list[out], other) == &nb.list[out])
                nb.list[out++] = other;
        }
        nb.jem[n] = out - nb.first[n];
    }
    nb.first[nn] = out;
    nb.list.resize(static_cast<std::size_t>(out));
    return width;
}

// The neighbour lists relabelled so that nodes close in the mesh lie close in
// memory, whatever the given numbering: place[n] is the position of node n
// (from 0) in a breadth-first order from node 1, each part of the mesh after
// the one before; node[] is the inverse. The lists keep their order.
struct Packed {
    std::vector<int> place, node; // nn each
    std::vector<int> first, list; // as in Neighbours, over positions
};

void pack(const Neighbours& nb, int nn, Packed& pk) {
    alloc_array(pk.place, nn, "memjt");
    alloc_array(pk.node, nn, "memjt");
    std::fill(pk.place.begin(), pk.place.end(), -1);
    int placed = 0;
    for (int root = 0; root < nn; ++root) {
        if (pk.place[root] >= 0) continue;
        pk.place[root] = placed;
        pk.node[placed++] = root;
        for (int q = placed - 1; q < placed; ++q)
            for (int p = nb.first[pk.node[q]]; p < nb.first[pk.node[q] + 1]; ++p) {
                int next = nb.list[p];
                if (pk.place[next] >= 0) continue;
                pk.place[next] = placed;
                pk.node[placed++] = next;
            }
    }
    alloc_array(pk.first, nn + 1LL, "memjt");
    alloc_array(pk.list, static_cast<long long>(nb.list.size()), "memjt");
    for (int q = 0; q < nn; ++q) {
        int n = pk.node[q], p = pk.first[q];
        for (int i = nb.first[n]; i < nb.first[n + 1]; ++i) pk.list[p++] = pk.place[nb.list[i]];
        pk.first[q + 1] = p;
    }
}

// Start nodes grouped 64 at a time into compact patches for the screening of
// trials: a patch grows breadth-first from the first position not yet in a
// patch through positions not yet in one. lane[q] is position q's bit within
// its patch patch[q]; members lists the positions of patch c from
// members_first[c].
struct Patches {
    std::vector<int> patch, lane, members, members_first;
};

void make_patches(const Packed& pk, int nn, Patches& pt) {
    alloc_array(pt.patch, nn, "joint");
    alloc_array(pt.lane, nn, "joint");
    alloc_array(pt.members, nn, "joint");
    std::fill(pt.patch.begin(), pt.patch.end(), -1);
    pt.members_first.assign(1, 0);
    int placed = 0;
    for (int root = 0; root < nn; ++root) {
        if (pt.patch[root] >= 0) continue;
        const int c = static_cast<int>(pt.members_first.size()) - 1;
        const int begin = placed;
        pt.patch[root] = c;
        pt.members[placed++] = root;
        for (int q = begin; q < placed && placed - begin < 64; ++q)
            for (int p = pk.first[pt.members[q]]; p < pk.first[pt.members[q] + 1]; ++p) {
                const int next = pk.list[p];
                if (pt.patch[next] >= 0) continue;
                pt.patch[next] = c;
                pt.members[placed++] = next;
                if (placed - begin == 64) break;
            }
        for (int q = begin; q < placed; ++q) pt.lane[pt.members[q]] = q - begin;
        pt.members_first.push_back(placed);
    }
}

// One breadth-first trial from position s, its nodes marked `tag`: numbers
// the nodes into queue[1..] and is abandoned when a node would be numbered
// `limit` or more places after the node being worked on. Returns the width
// when every node of the model was numbered, otherwise -1. The walk follows
// the screen's copies of the lists, each ended by node nn, whose mark is
// never a tag: the test of a neighbour's mark also finds the end of the list.
int walk(const Screen& sc, int nn, int s, int tag, int limit, int* mark, int* queue) {
    const int* lists = sc.lists.data();
    mark[s] = tag;
    queue[1] = s;
    int count = 1, width = 0;
    for (int l = 1; l <= count; ++l) {
        const int* p = lists + sc.from[static_cast<std::size_t>(queue[l])];
        const bool has_neighbours = *p != nn;
        for (;; ++p) {
            const int next = *p;
            if (mark[next] == tag) continue;
            if (next == nn) break;
            mark[next] = tag;
            queue[++count] = next;
            const int c = count - l;
            if (c >= limit) return -1;
            width = std::max(width, c);
        }
        if (has_neighbours && count == nn) return width;
    }
    return -1;
}

// A bound on the width the trials can reach, found before them: trials from
// a few nodes far apart (each node of the last level of a breadth-first
// search, of least degree, is searched from in turn while the searches grow
// deeper). Returns the narrowest width of these trials that is at most the
// initial width, and in bound_start the first start node (from 1) that gave
// it; the initial width and nn when none does. The trials are marked -1, -2,
// ..., never a start.
int width_bound(const Packed& pk, const Screen& sc, int nn, int initial, int* mark, int* queue,
                int& bound_start) {
    int bound = initial;
    bound_start = nn;
    std::vector<int> depth, order;
    alloc_array(depth, nn, "joint");
    std::fill(depth.begin(), depth.end(), -1);
    alloc_array(order, nn, "joint");
    order.clear(); // the breadth-first order of a search, within its room
    int from = 0, deepest = -1, tag = 0;
    for (int round = 0; round < 8; ++round) {
        const int width = walk(sc, nn, from, --tag, bound + 1, mark, queue);
        const int start = pk.node[from] + 1;
        if (width >= 0 && (width < bound || (width == bound && start < bound_start))) {
            bound = width;
            bound_start = start;
        }
        // The next node to search from: of least degree, then of least
        // number, among the farthest from this one.
        for (int v : order) depth[v] = -1;
        order.assign(1, from);
        depth[from] = 0;
        for (std::size_t q = 0; q < order.size(); ++q)
            for (int p = pk.first[order[q]]; p < pk.first[order[q] + 1]; ++p)
                if (depth[pk.list[p]] < 0) {
                    depth[pk.list[p]] = depth[order[q]] + 1;
                    order.push_back(pk.list[p]);
                }
        const int far = depth[order.back()];
        if (far <= deepest) break;
        deepest = far;
        auto degree = [&](int v) { return pk.first[v + 1] - pk.first[v]; };
        int pick = order.back();
        for (auto q = order.rbegin(); q != order.rend() && depth[*q] == far; ++q)
            if (degree(*q) < degree(pick) ||
                (degree(*q) == degree(pick) && pk.node[*q] < pk.node[pick]))
                pick = *q;
        from = pick;
    }
    return bound;
}

// Breadth-first trials from every start node in order; returns the best width
// and leaves in jnt the new number (from 1) of each node for the trial that
// gave it, untouched when no trial beats the initial width. A node counts as
// numbered in the current trial when numbered_by holds the trial's start
// node, so nothing is cleared between trials and a trial costs only the
// nodes it visits.
//
// The numbering kept is that of the first start to reach the narrowest
// width of all: a later trial succeeds only by being narrower, and the
// numbering of every earlier success is overwritten. Once a trial from
// bound_start is known to reach `bound`, a start before it matters only with
// a width of at most bound and a start after it only with less, so every
// trial is abandoned at the lower of the best width so far and that limit.
int trials(const Neighbours& nb, int nn, int best, std::vector<int>& jnt) {
    if (nn == 0) return best;
    Packed pk;
    pack(nb, nn, pk);
    std::vector<int> numbered_by, newjt;
    alloc_array(numbered_by, nn + 1LL, "joint"); // and 0 for the end of every list, no start
    alloc_array(newjt, nn + 1LL, "newjt");
    int* mark = numbered_by.data();
    int* queue = newjt.data();
    Screen sc;
    size_screen(sc, nn, pk.first.data(), pk.list.data());
    int bound_start = nn;
    const int bound = width_bound(pk, sc, nn, best, mark, queue, bound_start);
    // A patch of start nodes is screened for the limits its starts have when
    // the first of them comes to its turn. The limit of a start then is at
    // least that of its own turn, so a start found doomed would be abandoned
    // at its turn too. The patches are screened beforehand, all at once on
    // several cores, for the limits that hold once a trial has reached the
    // bound (those of the first turn when none beats the initial width). A
    // patch whose turn comes under other limits is screened at its turn; once
    // a trial has come out narrower than the width screened for, which no
    // later turn undoes, or after many patches screened at their turn, the
    // patches whose turn has not come are screened again, all at once, for
    // the limits of that turn (a few times at most).
    Patches pt;
    make_patches(pk, nn, pt);
    const int patches = static_cast<int>(pt.members_first.size()) - 1;
    std::vector<std::uint64_t> doomed(patches), tighter(patches);
    std::vector<char> screened(patches);
    // The width at which the trial from a start node (from 1) is abandoned,
    // with `best_width` the best width so far.
    auto limit = [&](int best_width, int node) {
        return std::min(best_width, node <= bound_start ? bound + 1 : bound);
    };
    // The lanes of a patch whose limit is one less than that of node 1.
    auto tighter_lanes = [&](int best_width, int patch) {
        std::uint64_t lanes = 0;
        for (int q = pt.members_first[patch]; q < pt.members_first[patch + 1]; ++q)
            if (limit(best_width, pk.node[pt.members[q]] + 1) < limit(best_width, 1))
                lanes |= std::uint64_t{1} << (q - pt.members_first[patch]);
        return lanes;
    };
    int screened_best = std::min(best, bound); // the best width the screens were made for
    int rescreens = 4;                         // screens of all patches left to make
    // Patches screened at their turn since the last screen of all, and as many
    // as a screen of all waits for when no trial has come out narrower.
    int alone = 0;
    constexpr int patches_alone = 32;
    std::vector<int> waiting; // patches whose turn has not come
    auto screen_waiting = [&] {
        waiting.clear();
        for (int c = 0; c < patches; ++c)
            if (!screened[c]) {
                waiting.push_back(c);
                tighter[c] = tighter_lanes(screened_best, c);
            }
        doomed_patches(sc, nn, pk.first.data(), pk.list.data(), pt.members.data(),
                       pt.members_first.data(), waiting.data(), static_cast<int>(waiting.size()),
                       limit(screened_best, 1), tighter.data(), doomed.data());
    };
    screen_waiting();
    for (int start = 1; start <= nn; ++start) {
        const int s = pk.place[start - 1];
        const int patch = pt.patch[s];
        if (!screened[patch]) {
            std::uint64_t lanes = tighter_lanes(best, patch);
            if (limit(best, 1) != limit(screened_best, 1) || lanes != tighter[patch]) {
                if (rescreens > 0 && (best < screened_best || ++alone > patches_alone)) {
                    --rescreens;
                    alone = 0;
                    screened_best = best;
                    screen_waiting();
                    lanes = tighter[patch];
                } else {
                    const int from = pt.members_first[patch];
                    doomed[patch] =
                        doomed_starts(sc, &pt.members[from], pt.members_first[patch + 1] - from,
                                      limit(best, 1), lanes);
                }
            }
            screened[patch] = 1;
        }
        if (doomed[patch] >> pt.lane[s] & 1) continue;
        const int width = walk(sc, nn, s, start, limit(best, start), mark, queue);
        if (width >= 0) {
            best = width;
            for (int k = 1; k <= nn; ++k) jnt[pk.node[queue[k]]] = k;
        }
    }
    return best;
}

} // namespace

// identify_bc_load over all old nodes at once: every restraint and load record
// takes the new number of its node; a load on no node of the model gets 0.
void identify_bc_load(const model::Model& m, const std::vector<int>& jnt, std::vector<int>& ncoo,
                      std::vector<int>& ncc) {
    for (std::size_t r = 0; r < m.nco.size(); ++r) ncoo[r] = jnt[m.nco[r].node - 1];
    for (std::size_t k = 0; k < m.ncload.size(); ++k) {
        int node = m.ncload[k].node;
        ncc[k] = (node >= 1 && node <= m.nn) ? jnt[node - 1] : 0;
    }
}

// New restraint and load node numbers; the load list keeps the record of the
// last node and every record with a force, in the order of their new node
// numbers (records on one node in their order, so that the last still
// counts), and ends with a zero record on a node beyond the model: a list in
// the order of the old numbers would end at the first record that took the
// number of the last node, dropping every load after it.
void load_bc_load(model::Model& m, const std::vector<int>& ncoo, const std::vector<int>& ncc) {
    for (std::size_t r = 0; r < m.nco.size(); ++r) m.nco[r].node = ncoo[r];
    std::vector<model::Load> kept;
    for (std::size_t k = 0; k < m.ncload.size(); ++k) {
        model::Load l = m.ncload[k];
        bool has_force = std::max({std::fabs(l.fx), std::fabs(l.fy), std::fabs(l.f3)}) > 1.0e-10;
        if (ncc[k] != 0 && (ncc[k] == m.nn || has_force)) {
            l.node = ncc[k];
            kept.push_back(l);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const model::Load& a, const model::Load& b) { return a.node < b.node; });
    kept.push_back({std::max(15000, m.nn + 1), 0.0, 0.0, 0.0});
    m.ncload = std::move(kept);
    m.iln = static_cast<int>(m.ncload.size());
}

void setup(Fem& fem) {
    model::Model& m = fem.model;
    const int nn = m.nn;
    Neighbours nb;
    int initial = build_neighbours(m, nb);
    std::fprintf(fem.out, "MINMAX INITIAL = %d\n", initial);

    std::vector<int> jnt;
    alloc_array(jnt, nn, "jnt");
    int best = trials(nb, nn, initial, jnt);
    std::fprintf(fem.out, " MINMAX = %d\n", best);
    if (best == initial) return;

    // Relabel: node q becomes jnt[q-1] in the coordinates, the corners, the
    // restraints and the loads.
    std::vector<double> cordd;
    alloc_array(cordd, 2LL * nn, "cordd");
    std::vector<int> ncoo, ncc;
    alloc_array(ncoo, static_cast<long long>(m.nco.size()), "ncoo");
    alloc_array(ncc, static_cast<long long>(m.ncload.size()), "ncc");
    for (int q = 1; q <= nn; ++q) {
        int n = jnt[q - 1];
        cordd[2 * (n - 1)] = m.cord[2 * (q - 1)];
        cordd[2 * (n - 1) + 1] = m.cord[2 * (q - 1) + 1];
    }
    identify_bc_load(m, jnt, ncoo, ncc);
    for (int e = 0; e < m.ne; ++e)
        for (int& c : model::corners(m.nod, e)) c = jnt[c - 1];
    m.cord = std::move(cordd);
    if (!m.z.empty()) {
        std::vector<double> z(m.z.size());
        for (int q = 1; q <= nn; ++q) z[jnt[q - 1] - 1] = m.z[q - 1];
        m.z = std::move(z);
    }
    std::vector<int> old(static_cast<std::size_t>(nn));
    for (int q = 1; q <= nn; ++q)
        old[jnt[q - 1] - 1] = static_cast<int>(fem.old_node.size()) == nn ? fem.old_node[q - 1] : q;
    fem.old_node = std::move(old);
    load_bc_load(m, ncoo, ncc);
}

} // namespace femsolve
