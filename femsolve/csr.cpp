// The stiffness in compressed sparse rows, assembled straight from the
// elements, for the products of conjugate gradients: a mesh couples each
// equation with a dozen others, while its band row holds twice the semi-band
// width.
#include "matrix.hpp"

#include "common/alloc.hpp"

#include <algorithm>
#include <cmath>

namespace femsolve {

namespace {

// The nodes that share an element with each node, the node itself included,
// ascending: node n's (from 1) are list[first[n-1]] .. list[first[n]-1].
struct Joined {
    std::vector<std::size_t> first; // nn + 1
    std::vector<int> list;          // node numbers, from 1
};

// Each corner of an element takes the element's three corners; every node
// itself, also a node of no element, whose row still holds its diagonal.
void joined_nodes(const model::Model& m, Joined& j) {
    const std::size_t nn = static_cast<std::size_t>(m.nn);
    common::alloc_array(j.first, m.nn + 1LL, "K");
    for (std::size_t n = 0; n < nn; ++n) j.first[n + 1] = 1;
    for (int e = 0; e < m.ne; ++e)
        for (int c : model::corners(m, e)) j.first[static_cast<std::size_t>(c)] += 3;
    for (std::size_t n = 0; n < nn; ++n) j.first[n + 1] += j.first[n];
    common::alloc_array(j.list, static_cast<long long>(j.first[nn]), "K");
    std::vector<std::size_t> fill;
    common::alloc_array(fill, m.nn, "K");
    for (std::size_t n = 0; n < nn; ++n) {
        fill[n] = j.first[n];
        j.list[fill[n]++] = static_cast<int>(n + 1);
    }
    for (int e = 0; e < m.ne; ++e) {
        const auto c = model::corners(m, e);
        for (int a : c)
            for (int b : c) j.list[fill[static_cast<std::size_t>(a - 1)]++] = b;
    }
    // Each node's list sorted, each node once, packed forward.
    std::size_t out = 0;
    for (std::size_t n = 0; n < nn; ++n) {
        int* begin = j.list.data() + j.first[n];
        int* end = j.list.data() + j.first[n + 1];
        std::sort(begin, end);
        end = std::unique(begin, end);
        j.first[n] = out;
        for (const int* p = begin; p < end; ++p) j.list[out++] = *p;
    }
    j.first[nn] = out;
}

// The position of column c in row r.
std::size_t term(const Csr& k, int r, int c) {
    std::size_t at = k.first[static_cast<std::size_t>(r)];
    while (k.col[at] != c) ++at;
    return at;
}

} // namespace

// Row 2(n-1)+p holds the x and y columns of every node joined to node n:
// ascending, they are 2(g-1)+q for the joined nodes g and q = 0, 1; from the
// diagonal the row takes them outwards, the nearer first, the right one of
// two as near.
void shape(Csr& k, const model::Model& m) {
    k.n = 2 * m.nn;
    k.nsb = semi_band(m);
    Joined j;
    joined_nodes(m, j);
    const std::size_t nn = static_cast<std::size_t>(m.nn);
    common::alloc_array(k.first, k.n + 1LL, "K");
    common::alloc_array(k.col, 4LL * static_cast<long long>(j.first[nn]), "K");
    common::alloc_array(k.val, 4LL * static_cast<long long>(j.first[nn]), "K");
    std::size_t at = 0;
    for (std::size_t n = 0; n < nn; ++n) {
        const int* g = j.list.data() + j.first[n];
        const long long count = 2 * static_cast<long long>(j.first[n + 1] - j.first[n]);
        auto column = [&](long long t) { return 2 * (g[t / 2] - 1) + static_cast<int>(t % 2); };
        const long long self = 2 * (std::find(g, g + count / 2, static_cast<int>(n + 1)) - g);
        for (int p = 0; p < 2; ++p) {
            const int r = 2 * static_cast<int>(n) + p;
            k.first[static_cast<std::size_t>(r)] = at;
            k.col[at++] = r;
            long long right = self + p + 1, left = self + p - 1;
            while (right < count || left >= 0) {
                const bool take_right =
                    left < 0 || (right < count && column(right) - r <= r - column(left));
                k.col[at++] = take_right ? column(right++) : column(left--);
            }
        }
    }
    k.first[static_cast<std::size_t>(k.n)] = at;
}

void zero(Csr& k) {
    std::fill(k.val.begin(), k.val.end(), 0.0);
}

// Entry (i, j) of ke goes to K(eq[i], eq[j]) and to its mirror image
// K(eq[j], eq[i]): each is summed in the band's order, element after element.
void add(Csr& k, const int eq[6], const double ke[36]) {
    std::size_t at[6][6]; // the term of K(eq[i], eq[j])
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) at[i][j] = term(k, eq[i], eq[j]);
    double* val = k.val.data();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q) {
                    const int i = 2 * a + p, j = 2 * b + q;
                    if (eq[j] < eq[i]) continue;
                    const double v = ke[6 * i + j];
                    val[at[i][j]] += v;
                    if (eq[j] > eq[i]) val[at[j][i]] += v;
                }
}

void restrain(Csr& k, int r) {
    k.val[k.first[static_cast<std::size_t>(r)]] = penalty;
}

double diagonal(const Csr& k, int r) {
    return k.val[k.first[static_cast<std::size_t>(r)]];
}

void finish(Csr& k) {
    std::size_t out = 0;
    for (std::size_t r = 0; r < static_cast<std::size_t>(k.n); ++r) {
        const std::size_t begin = k.first[r], end = k.first[r + 1];
        k.first[r] = out;
        k.col[out] = k.col[begin];
        k.val[out++] = k.val[begin];
        for (std::size_t t = begin + 1; t < end; ++t)
            if (k.val[t] != 0.0) {
                k.col[out] = k.col[t];
                k.val[out++] = k.val[t];
            }
    }
    k.first[static_cast<std::size_t>(k.n)] = out;
}

namespace {

// Row m summed as the band product sums it, over the whole band row: the
// terms the row leaves out are the band's zeros, +0 as assembled.
double band_row_sum(const Csr& k, const double* x, long long m) {
    const long long n = k.n;
    std::size_t t = k.first[static_cast<std::size_t>(m)];
    const std::size_t end = k.first[static_cast<std::size_t>(m) + 1];
    double acc = k.val[t++] * x[m];
    for (long long d = 1; d < k.nsb; ++d) {
        if (m + d < n) {
            const double v = t < end && k.col[t] == m + d ? k.val[t++] : 0.0;
            acc += v * x[m + d];
        }
        if (m - d >= 0) {
            const double v = t < end && k.col[t] == m - d ? k.val[t++] : 0.0;
            acc += v * x[m - d];
        }
    }
    return acc;
}

} // namespace

// Leaving out a zero term changes a running sum only when that sum is zero,
// and then only its sign: a row whose sum ends nonzero (or infinite, or not a
// number) has the band product's sum. A sum of doubles ends -0 only when
// every term is -0, so a row that ends +0 here ends +0 there too; one that
// ends -0 is summed again with the band's zeros, where a zero entry times a
// positive x_j makes it +0.
void product(const Csr& k, const double* x, double* y) {
    const double* val = k.val.data();
    const int* col = k.col.data();
    const std::size_t* first = k.first.data();
    for (long long m = 0; m < k.n; ++m) {
        const std::size_t begin = first[m], end = first[m + 1];
        double acc = val[begin] * x[m];
        for (std::size_t t = begin + 1; t < end; ++t) acc += val[t] * x[col[t]];
        y[m] = acc != 0.0 || !std::signbit(acc) ? acc : band_row_sum(k, x, m);
    }
}

} // namespace femsolve
