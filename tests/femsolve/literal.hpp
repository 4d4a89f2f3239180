// The analysis steps in their literal form, one operation after another as
// first written: the reference that the fast forms must reproduce bit for
// bit (equivalence tests), and the plain loops of the benchmarks.
#pragma once

#include "femsolve/femsolve.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace literal {

// Banded Gaussian elimination, pivot step after pivot step, row after row:
// row i -= K(k,i)/K(k,k) * pivot row k within the pivot row's band, then
// back substitution. No pivot test.
inline void gauss_el(double* ok, double* f, long long n, long long w) {
    if (n == 0) return;
    for (long long k = 0; k + 1 < n; ++k) {
        const double* pivot_row = ok + k * w;
        long long last = std::min(k + w - 1, n - 1);
        for (long long i = k + 1; i <= last; ++i) {
            long long off = i - k;
            double factor = pivot_row[off] / pivot_row[0];
            double* row = ok + i * w;
            for (long long j = 0; off + j <= w - 1; ++j)
                row[j] = row[j] - factor * pivot_row[off + j];
            f[i] = f[i] - factor * f[k];
        }
    }
    f[n - 1] = f[n - 1] / ok[(n - 1) * w];
    for (long long i = n - 2; i >= 0; --i) {
        double sum = 0.0;
        for (long long j = 1; j <= w - 1 && i + j <= n - 1; ++j) sum += ok[i * w + j] * f[i + j];
        f[i] = (f[i] - sum) / ok[i * w];
    }
}

// y = K x from the upper band, offset by offset: the diagonal, then for each
// offset d all terms right of the diagonal, then all their mirror images.
inline void band_product(const double* ok, long long n, long long a, const double* x, double* y) {
    for (long long i = 0; i < n; ++i) y[i] = ok[i * a] * x[i];
    for (long long d = 1; d < a; ++d) {
        for (long long j = 0; j < n - d; ++j) y[j] += ok[j * a + d] * x[j + d];
        for (long long j = 0; j < n - d; ++j) y[j + d] += ok[j * a + d] * x[j];
    }
}

// Bandwidth-reducing renumbering as first written: neighbour lists by search,
// every trial clearing joint and newjt and abandoned at the first c >= best,
// and the corners relabelled by a scan of all elements for every node, the
// sign marking corners already renumbered. Restraints, loads, z and the
// model-file numbers follow as in the program.
inline void setup(femsolve::Fem& fem) {
    model::Model& m = fem.model;
    const int nn = m.nn;
    std::vector<std::vector<int>> memjt(nn);
    int initial = 0;
    for (int e = 0; e < m.ne; ++e) {
        const int* c = &m.nod[4 * e];
        for (int k = 0; k < 3 && c[k] != 0; ++k)
            for (int i = 0; i < 3 && c[i] != 0; ++i) {
                if (i == k) continue;
                auto& list = memjt[c[k] - 1];
                if (std::find(list.begin(), list.end(), c[i]) == list.end()) list.push_back(c[i]);
                initial = std::max(initial, std::abs(c[k] - c[i]));
            }
    }
    std::fprintf(fem.out, "MINMAX INITIAL = %d\n", initial);

    std::vector<int> jnt(nn), joint(nn), newjt(nn + 1);
    int best = initial;
    for (int start = 1; start <= nn; ++start) {
        std::fill(joint.begin(), joint.end(), 0);
        std::fill(newjt.begin(), newjt.end(), 0);
        joint[start - 1] = 1;
        newjt[1] = start;
        int count = 1, width = 0;
        bool abandoned = false, success = false;
        for (int l = 1; l <= count && !abandoned && !success; ++l) {
            const auto& list = memjt[newjt[l] - 1];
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
        if (success) {
            best = width;
            jnt = joint;
        }
    }
    std::fprintf(fem.out, " MINMAX = %d\n", best);
    if (best == initial) return;

    std::vector<double> cordd(2 * static_cast<std::size_t>(nn));
    std::vector<int> ncoo(m.nco.size()), ncc(m.ncload.size());
    for (int q = 1; q <= nn; ++q) {
        int n = jnt[q - 1];
        cordd[2 * (n - 1)] = m.cord[2 * (q - 1)];
        cordd[2 * (n - 1) + 1] = m.cord[2 * (q - 1) + 1];
        for (int e = 0; e < m.ne; ++e)
            for (int k = 0; k < 3; ++k)
                if (m.nod[4 * e + k] == q) m.nod[4 * e + k] = -n;
    }
    for (int e = 0; e < m.ne; ++e)
        for (int k = 0; k < 3; ++k) m.nod[4 * e + k] = std::abs(m.nod[4 * e + k]);
    femsolve::identify_bc_load(m, jnt, ncoo, ncc);
    m.cord = cordd;
    if (!m.z.empty()) {
        std::vector<double> z(m.z.size());
        for (int q = 1; q <= nn; ++q) z[jnt[q - 1] - 1] = m.z[q - 1];
        m.z = z;
    }
    std::vector<int> old(nn);
    for (int q = 1; q <= nn; ++q)
        old[jnt[q - 1] - 1] = static_cast<int>(fem.old_node.size()) == nn ? fem.old_node[q - 1] : q;
    fem.old_node = old;
    femsolve::load_bc_load(m, ncoo, ncc);
}

} // namespace literal
