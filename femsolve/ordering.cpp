// The order of the nodes for the sparse factor L: CHOLMOD's approximate
// minimum degree on the graph of the mesh's nodes, found from the elements
// alone, so that it can run while the stiffness is assembled.
#include "femsolve.hpp"

#include <cholmod.h>

#include <algorithm>

namespace femsolve {

namespace {

// The lower half of the node graph by columns: column n holds the nodes
// (from 0) beyond n that share an element with n, ascending, once each.
struct NodeGraph {
    std::vector<SuiteSparse_long> p; // nn + 1: column n is i[p[n]] .. i[p[n+1]-1]
    std::vector<SuiteSparse_long> i; // the joined nodes
};

// Each side of each element joins its two corners; a node of no element
// stands alone.
void node_graph(const model::Model& m, NodeGraph& g) {
    const std::size_t nn = static_cast<std::size_t>(m.nn);
    g.p.assign(nn + 1, 0);
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int a = 0; a < 3; ++a) ++g.p[static_cast<std::size_t>(std::min(c[a], c[(a + 1) % 3]))];
    }
    // g.p[n] counts the sides whose lower corner is node n (from 1): column n-1.
    for (std::size_t n = 0; n < nn; ++n) g.p[n + 1] += g.p[n];
    g.i.resize(static_cast<std::size_t>(g.p[nn]));
    std::vector<SuiteSparse_long> fill(g.p.begin(), g.p.end() - 1);
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int a = 0; a < 3; ++a) {
            const int lo = std::min(c[a], c[(a + 1) % 3]), hi = std::max(c[a], c[(a + 1) % 3]);
            g.i[static_cast<std::size_t>(fill[static_cast<std::size_t>(lo - 1)]++)] = hi - 1;
        }
    }
    // Each column sorted, each node once, packed forward.
    SuiteSparse_long out = 0;
    for (std::size_t n = 0; n < nn; ++n) {
        auto* begin = g.i.data() + g.p[n];
        auto* end = g.i.data() + g.p[n + 1];
        std::sort(begin, end);
        end = std::unique(begin, end);
        g.p[n] = out;
        for (const auto* t = begin; t < end; ++t) g.i[static_cast<std::size_t>(out++)] = *t;
    }
    g.p[nn] = out;
}

} // namespace

// Node order[q] (from 0) takes place q; node_order's comment in femsolve.hpp
// gives the comparison with the other orderings tried.
void node_order(const model::Model& m, std::vector<long long>& order) {
    NodeGraph g;
    node_graph(m, g);
    const std::size_t nn = static_cast<std::size_t>(m.nn);
    cholmod_sparse graph{};
    graph.nrow = graph.ncol = nn;
    graph.nzmax = g.i.size();
    graph.p = g.p.data();
    graph.i = g.i.data();
    graph.stype = -1; // the lower half stands for the whole
    graph.itype = CHOLMOD_LONG;
    graph.xtype = CHOLMOD_PATTERN;
    graph.dtype = CHOLMOD_DOUBLE;
    graph.sorted = 1;
    graph.packed = 1;
    std::vector<SuiteSparse_long> amd(nn);
    cholmod_common cm;
    cholmod_l_start(&cm);
    cm.print = 0;
    const int ordered = nn == 0 || cholmod_l_amd(&graph, nullptr, 0, amd.data(), &cm);
    const int status = cm.status;
    cholmod_l_finish(&cm);
    if (!ordered || status < CHOLMOD_OK) {
        if (status == CHOLMOD_OUT_OF_MEMORY || status == CHOLMOD_TOO_LARGE)
            common::fail(" out of core for the ordering of L");
        common::fail("the sparse Cholesky factorisation failed in the ordering of L (status %d)",
                     status);
    }
    order.assign(amd.begin(), amd.end());
}

} // namespace femsolve
