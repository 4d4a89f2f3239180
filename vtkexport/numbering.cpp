// The node numbers of the original model file: femsolve's renumbering keeps
// every node's coordinates, written with the same digits, so each node of
// the renumbered model lies exactly at its node of the original.
#include "vtkexport.hpp"

#include "common/error.hpp"
#include "model/read.hpp"

#include <algorithm>
#include <numeric>

namespace vtkexport {

namespace {

// Node n (from 1) of m at (x, y).
struct Point {
    double x, y;
    int n;
};

// Ordered by x, then y, then node number.
bool before(const Point& a, const Point& b) {
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.n < b.n;
}

bool same_point(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

void number_nodes(Export& x) {
    if (!x.derived) return;
    const model::Model& m = x.model;
    x.node.resize(static_cast<std::size_t>(m.nn));
    std::iota(x.node.begin(), x.node.end(), 1);
    if (x.original_name.empty()) return;

    model::Model o;
    model::ModelFile file(x.original_name.substr(0, x.original_name.size() - 4));
    model::read_head(file.in, o);
    model::read_body(file.in, o, false);
    if (o.nn != m.nn)
        common::fail("%s has %d nodes where %s has %d", x.original_name.c_str(), o.nn,
                     x.model_name.c_str(), m.nn);

    std::vector<Point> points(static_cast<std::size_t>(o.nn));
    for (int n = 1; n <= o.nn; ++n)
        points[n - 1] = {o.cord[2 * (n - 1)], o.cord[2 * (n - 1) + 1], n};
    std::sort(points.begin(), points.end(), before);
    std::vector<int> taken(static_cast<std::size_t>(o.nn) + 1, 0); // node of m at each node of o
    for (int n = 1; n <= m.nn; ++n) {
        Point p{m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1], 0}; // before every node there
        auto at = std::lower_bound(points.begin(), points.end(), p, before);
        if (at == points.end() || !same_point(*at, p))
            common::fail("node %d of %s, at (%.9g, %.9g), lies at no node of %s", n,
                         x.model_name.c_str(), p.x, p.y, x.original_name.c_str());
        if (at + 1 != points.end() && same_point(*at, at[1]))
            common::fail("nodes %d and %d of %s both lie at (%.9g, %.9g), where node %d of %s lies",
                         at->n, at[1].n, x.original_name.c_str(), p.x, p.y, n,
                         x.model_name.c_str());
        if (taken[at->n] != 0)
            common::fail("nodes %d and %d of %s both lie at node %d of %s", taken[at->n], n,
                         x.model_name.c_str(), at->n, x.original_name.c_str());
        taken[at->n] = n;
        x.node[n - 1] = at->n;
    }
}

} // namespace vtkexport
