// Bandwidth-reducing renumbering: a breadth-first numbering tried from every
// node, the narrowest kept when it beats the given numbering.
#include "femsolve.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace femsolve {

namespace {

// Neighbour lists of every node in order of discovery, without a slot limit.
struct Neighbours {
    std::vector<int> jem;              // nn: neighbours of each node
    std::vector<std::vector<int>> memjt; // nn: the neighbours, in order of discovery
};

// One pass over the elements; returns the initial width, the largest corner
// number difference within an element.
int build_neighbours(const model::Model& m, Neighbours& nb) {
    alloc_array(nb.jem, m.nn, "jem");
    try {
        nb.memjt.assign(static_cast<std::size_t>(m.nn), {});
    } catch (const std::bad_alloc&) {
        model::fail(" out of core for memjt");
    }
    int width = 0;
    for (int e = 0; e < m.ne; ++e) {
        const int* c = &m.nod[4 * e];
        for (int k = 0; k < 3 && c[k] != 0; ++k) {
            int b = c[k];
            for (int i = 0; i < 3 && c[i] != 0; ++i) {
                if (i == k) continue;
                int other = c[i];
                auto& list = nb.memjt[b - 1];
                if (std::find(list.begin(), list.end(), other) == list.end()) {
                    list.push_back(other);
                    ++nb.jem[b - 1];
                }
                width = std::max(width, std::abs(b - other));
            }
        }
    }
    return width;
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
// last node and every record with a force, and ends with a zero record on a
// node beyond the model.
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
    kept.push_back({std::max(15000, m.nn + 1), 0.0, 0.0, 0.0});
    m.ncload = std::move(kept);
    m.iln = static_cast<int>(m.ncload.size());
}

void setup(Fem& fem) {
    model::Model& m = fem.model;
    const int nn = m.nn;
    Neighbours nb;
    int initial = build_neighbours(m, nb);
    std::printf("MINMAX INITIAL = %d\n", initial);

    std::vector<int> jnt, joint, newjt;
    alloc_array(jnt, nn, "jnt");
    alloc_array(joint, nn, "joint");
    alloc_array(newjt, nn + 1, "newjt");

    int best = initial;
    int numbered = 0; // nodes numbered by the last trial; only those are cleared
    for (int start = 1; start <= nn; ++start) {
        for (int l = 1; l <= numbered; ++l) joint[newjt[l] - 1] = 0;
        joint[start - 1] = 1;
        newjt[1] = start;
        int count = 1, width = 0;
        bool abandoned = false, success = false;
        for (int l = 1; l <= count && !abandoned && !success; ++l) {
            int node = newjt[l];
            const auto& list = nb.memjt[node - 1];
            for (int next : list) {
                if (joint[next - 1] != 0) continue;
                int k = ++count;
                joint[next - 1] = k;
                newjt[k] = next;
                int c = k - l;
                if (c >= best) {
                    abandoned = true;
                    break;
                }
                width = std::max(width, c);
            }
            if (!abandoned && !list.empty() && count == nn) success = true;
        }
        numbered = count;
        if (success) {
            best = width;
            jnt = joint;
        }
    }
    std::printf(" MINMAX = %d\n", best);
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
        for (int k = 0; k < 3; ++k) m.nod[4 * e + k] = jnt[m.nod[4 * e + k] - 1];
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
