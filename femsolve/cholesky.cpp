// The stiffness solved by a supernodal sparse Cholesky factorisation
// K = L L^T of the compressed rows (CHOLMOD), in the fill-reducing ordering
// of CHOLMOD's approximate minimum degree on the graph of the nodes, each
// node's two equations kept together; the numbering of the model is not
// needed.
#include "femsolve.hpp"

#include "common/alloc.hpp"

#include <cholmod.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace femsolve {

namespace {

// The library's workspace and its matrices for one solve, released however
// the solve ends.
struct Factorisation {
    cholmod_common cm;           // the library's settings and status
    cholmod_sparse* a = nullptr; // lower half of K by columns (= upper half of the rows)
    cholmod_factor* l = nullptr; // L, with its permutation
    cholmod_dense* b = nullptr;  // right-hand side
    cholmod_dense* x = nullptr;  // displacements
    Factorisation() {
        cholmod_l_start(&cm);
        cm.print = 0;                          // failures are reported by the caller
        cm.supernodal = CHOLMOD_SUPERNODAL;    // dense blocks of columns
        cm.nmethods = 1;                       // one ordering tried:
        cm.method[0].ordering = CHOLMOD_GIVEN; // the nodes' (node_order)
        cm.postorder = 1;                      // then postordered by the elimination tree
    }
    ~Factorisation() {
        cholmod_l_free_dense(&x, &cm);
        cholmod_l_free_dense(&b, &cm);
        cholmod_l_free_factor(&l, &cm);
        cholmod_l_free_sparse(&a, &cm);
        cholmod_l_finish(&cm);
    }
    Factorisation(const Factorisation&) = delete;
    Factorisation& operator=(const Factorisation&) = delete;
};

// A failed step of the library: out of memory, or any other status.
void check(const Factorisation& s, const void* made, const char* what) {
    if (made != nullptr && s.cm.status >= CHOLMOD_OK) return;
    if (s.cm.status == CHOLMOD_OUT_OF_MEMORY || s.cm.status == CHOLMOD_TOO_LARGE)
        common::fail(" out of core for %s", what);
    common::fail("the sparse Cholesky factorisation failed in %s (status %d)", what, s.cm.status);
}

// The terms of row r on and right of the diagonal: column r of K's lower half
// (the rows hold the diagonal first, then K(r, r+d) for d ascending, so the
// columns come sorted).
void lower_half(const Csr& k, Factorisation& s) {
    const std::size_t n = static_cast<std::size_t>(k.n);
    std::size_t nz = 0;
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t t = k.first[r]; t < k.first[r + 1]; ++t)
            if (static_cast<std::size_t>(k.col[t]) >= r) ++nz;
    s.a = cholmod_l_allocate_sparse(n, n, nz, 1, 1, -1, CHOLMOD_REAL, &s.cm);
    check(s, s.a, "K");
    auto* p = static_cast<SuiteSparse_long*>(s.a->p);
    auto* i = static_cast<SuiteSparse_long*>(s.a->i);
    auto* v = static_cast<double*>(s.a->x);
    std::size_t at = 0;
    for (std::size_t r = 0; r < n; ++r) {
        p[r] = static_cast<SuiteSparse_long>(at);
        for (std::size_t t = k.first[r]; t < k.first[r + 1]; ++t)
            if (static_cast<std::size_t>(k.col[t]) >= r) {
                i[at] = k.col[t];
                v[at++] = k.val[t];
            }
    }
    p[n] = static_cast<SuiteSparse_long>(at);
}

// Doubles of L a thread touches at least, and the threads at most.
constexpr std::size_t touch_piece = std::size_t{1} << 20;
constexpr std::size_t most_touching = 8;

// L's values allocated (its pattern made numeric) and their pages touched on
// several threads at once: the factorisation clears each supernode before
// it sums into it, and the memory's first touch, one page fault at a time,
// was a fifth of the factorisation on one thread (1.1 GB at a million
// elements). The values written are cleared again by the factorisation.
void touch_factor(Factorisation& s) {
    // the values the ordering asks for, refused before they are asked for
    // when they are more than the machine holds
    common::check_fits(static_cast<long long>(std::max<double>(s.l->xsize, s.cm.lnz)),
                       sizeof(double), "L");
    const int made = cholmod_l_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, s.l, &s.cm);
    check(s, made ? s.l : nullptr, "L");
    double* x = static_cast<double*>(s.l->x);
    const std::size_t size = s.l->xsize;
    const std::size_t pieces = std::clamp<std::size_t>(size / touch_piece, 1, most_touching);
    auto touch = [=](std::size_t q) {
        std::fill(x + size * q / pieces, x + size * (q + 1) / pieces, 0.0);
    };
    std::vector<std::jthread> threads;
    for (std::size_t q = 1; q < pieces; ++q) {
        try {
            threads.emplace_back(touch, q);
        } catch (const std::system_error&) { // no thread to be had: this one touches it
            touch(q);
        }
    }
    touch(0);
}

} // namespace

void cholesky(const Matrix& k, std::vector<double>& f, const std::vector<int>& old_node,
              const std::vector<long long>& order) {
    const Csr& rows = k.csr;
    const std::size_t n = static_cast<std::size_t>(rows.n);
    if (n == 0) return;
    Factorisation s;
    lower_half(rows, s);
    // Node g's place q gives its equations 2g (x) and 2g+1 (y) places 2q and
    // 2q+1.
    std::vector<SuiteSparse_long> perm(n);
    for (std::size_t q = 0; q < n / 2; ++q) {
        perm[2 * q] = 2 * order[q];
        perm[2 * q + 1] = 2 * order[q] + 1;
    }
    s.l = cholmod_l_analyze_p(s.a, perm.data(), nullptr, 0, &s.cm);
    check(s, s.l, "the ordering of L");
    factorisation_threads(s.cm.fl);
    touch_factor(s);
    const int factored = cholmod_l_factorize(s.a, s.l, &s.cm);
    if (s.cm.status == CHOLMOD_NOT_POSDEF) {
        // L->minor is the failed column in the factor's order.
        const long long eq = static_cast<const SuiteSparse_long*>(s.l->Perm)[s.l->minor];
        int node = static_cast<int>(eq / 2) + 1;
        if (!old_node.empty()) node = old_node[static_cast<std::size_t>(node - 1)];
        common::fail("the stiffness is not positive definite at equation %lld (%s displacement "
                     "of node %d): the model is not restrained against rigid-body motion",
                     eq, eq % 2 == 0 ? "x" : "y", node);
    }
    check(s, factored ? s.l : nullptr, "L");
    s.b = cholmod_l_allocate_dense(n, 1, n, CHOLMOD_REAL, &s.cm);
    check(s, s.b, "the loads");
    std::memcpy(s.b->x, f.data(), n * sizeof(double));
    s.x = cholmod_l_solve(CHOLMOD_A, s.l, s.b, &s.cm);
    check(s, s.x, "the displacements");
    std::memcpy(f.data(), s.x->x, n * sizeof(double));
}

} // namespace femsolve
