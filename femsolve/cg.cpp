// Jacobi-preconditioned conjugate gradients on the upper band storage.
#include "band_row.hpp"
#include "femsolve.hpp"
#include "isa.hpp"

#include <cmath>

namespace femsolve {

namespace {

// Work vectors of one solve, each of n doubles.
struct CgWork {
    std::vector<double> x;    // solution being built, from 0
    std::vector<double> Minv; // inverse diagonal
    std::vector<double> p;    // search direction
    std::vector<double> Ap;   // K p
    std::vector<double> s;    // preconditioned residual Minv r
    BandRows rows;            // the band's nonzero terms, for K p
    double rho = 0;           // r . s of the last step
};

void calc_Minv(const double* ok, int a, std::vector<double>& Minv) {
    for (std::size_t i = 0; i < Minv.size(); ++i) Minv[i] = 1.0 / ok[i * a];
}

void calc_s(const std::vector<double>& Minv, const double* r, std::vector<double>& s) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = Minv[i] * r[i];
}

double dotp(const double* x, const double* y, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += x[i] * y[i];
    return sum;
}

void vec_scale_add_x(double c, const std::vector<double>& p, std::vector<double>& x) {
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = c * p[i] + x[i];
}

// r += c Ap; returns the squared length of the change, sum (c Ap_i)^2.
double vec_scale_add_r(double c, const std::vector<double>& Ap, double* r) {
    double delta = 0.0;
    for (std::size_t i = 0; i < Ap.size(); ++i) {
        double step = c * Ap[i];
        r[i] = step + r[i];
        delta += step * step;
    }
    return delta;
}

void calc_p_from_s(double c, const std::vector<double>& s, std::vector<double>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = c * p[i] + s[i];
}

} // namespace

namespace {

// y = K x from the upper band. Each y_m is summed in the order of the
// offset-by-offset product: the diagonal term, then for d = 1, 2, ... the
// term right of the diagonal, K(m, m+d) x_{m+d}, before its mirror image
// K(m-d, m) x_{m-d}. Rows whose terms all lie inside the matrix go four at
// a time, four independent sums advancing together; the band rows in use
// stay in cache. Compiled once for each instruction set of isa.hpp.
FEMSOLVE_INLINE void band_product(const double* ok, int n, int a, const double* x, double* y) {
    const long long nn = n, w = a;
    long long m = 0;
    for (; m < nn && m < w - 1; ++m) y[m] = band_row_product(ok, nn, w, x, m);
    for (; m + 3 < nn - (w - 1); m += 4) {
        const double* r0 = ok + m * w;
        const double* r1 = r0 + w;
        const double* r2 = r1 + w;
        const double* r3 = r2 + w;
        double a0 = r0[0] * x[m], a1 = r1[0] * x[m + 1], a2 = r2[0] * x[m + 2],
               a3 = r3[0] * x[m + 3];
        const double* up = ok + m * w; // K(m-d, m) sits at up[-d (w-1)]
        for (long long d = 1; d < w; ++d) {
            const double* lo = up - d * (w - 1);
            a0 += r0[d] * x[m + d];
            a0 += lo[0] * x[m - d];
            a1 += r1[d] * x[m + 1 + d];
            a1 += lo[w] * x[m + 1 - d];
            a2 += r2[d] * x[m + 2 + d];
            a2 += lo[2 * w] * x[m + 2 - d];
            a3 += r3[d] * x[m + 3 + d];
            a3 += lo[3 * w] * x[m + 3 - d];
        }
        y[m] = a0;
        y[m + 1] = a1;
        y[m + 2] = a2;
        y[m + 3] = a3;
    }
    for (; m < nn; ++m) y[m] = band_row_product(ok, nn, w, x, m);
}

void band_product_baseline(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}
FEMSOLVE_TARGET("avx2")
void band_product_avx2(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}
FEMSOLVE_TARGET("avx512f")
void band_product_avx512(const double* ok, int n, int a, const double* x, double* y) {
    band_product(ok, n, a, x, y);
}

} // namespace

void mat_vec_mult_modified(const double* ok, int n, int a, const double* x, double* y) {
    switch (kernel_isa()) {
    case Isa::avx512:
        return band_product_avx512(ok, n, a, x, y);
    case Isa::avx2:
        return band_product_avx2(ok, n, a, x, y);
    case Isa::baseline:
        return band_product_baseline(ok, n, a, x, y);
    }
}

namespace {

void initialize(const double* ok, int a, const double* r, CgWork& w) {
    calc_Minv(ok, a, w.Minv);
    calc_s(w.Minv, r, w.s);
    w.rho = dotp(r, w.s.data(), w.s.size());
    w.p = w.s;
}

// How an iteration ended: the steps made, and whether a stop test (or a
// vanishing p.Ap or rho) ended it before the limit of 2n steps.
struct CgEnd {
    int count = 0;
    bool stopped = true;
};

// Iterates until the residual's last change is below the absolute bound and
// the residual itself is small against the load, or 2n iterations. Ends
// early, with x as it stands, when p.Ap or rho vanishes. Every tenth
// iteration is counted on the console `out`.
CgEnd cg_iterations(const double* ok, int n, int a, double* r, double load_norm, CgWork& w,
                    std::FILE* out) {
    const std::size_t size = static_cast<std::size_t>(n);
    if (w.rho == 0.0 || !std::isfinite(w.rho)) return {0, true};
    for (int k = 1; k <= 2 * n; ++k) {
        band_rows_product(w.rows, ok, n, a, w.p.data(), w.Ap.data());
        double pap = dotp(w.p.data(), w.Ap.data(), size);
        if (pap == 0.0 || !std::isfinite(pap)) return {k - 1, true};
        double alpha = w.rho / pap;
        vec_scale_add_x(alpha, w.p, w.x);
        double delta = vec_scale_add_r(-alpha, w.Ap, r);
        if (delta < cg_change_stop && std::sqrt(dotp(r, r, size)) <= cg_relative_stop * load_norm)
            return {k, true};
        calc_s(w.Minv, r, w.s);
        double rho = dotp(r, w.s.data(), size);
        if (rho == 0.0 || !std::isfinite(rho)) return {k, true};
        double beta = rho / w.rho;
        w.rho = rho;
        calc_p_from_s(beta, w.s, w.p);
        if (k % 10 == 0) std::fprintf(out, "*** cg.iteration.no %d\n", k);
    }
    return {2 * n, false};
}

} // namespace

void jcclib(Fem& fem) {
    const int n = fem.nn2, a = fem.nsb;
    CgWork w;
    alloc_array(w.x, n, "x");
    alloc_array(w.Minv, n, "Minv");
    alloc_array(w.p, n, "p");
    alloc_array(w.Ap, n, "Ap");
    alloc_array(w.s, n, "s");
    w.rows = band_rows(fem.ok.data(), n, a);
    double* r = fem.f.data();
    double load_norm = std::sqrt(dotp(r, r, static_cast<std::size_t>(n)));
    initialize(fem.ok.data(), a, r, w);
    CgEnd end = cg_iterations(fem.ok.data(), n, a, r, load_norm, w, fem.out);
    // An answer that met no stop test in 2n steps is no answer.
    if (!end.stopped)
        common::fail("conjugate gradients reached their limit of %d iterations without "
                     "converging: relative residual |r|/|f| = %.3e (Gaussian elimination, solver "
                     "1, solves such a model)",
                     end.count,
                     load_norm > 0 ? std::sqrt(dotp(r, r, static_cast<std::size_t>(n))) / load_norm
                                   : 0.0);
    fem.f = std::move(w.x);
    fem.iter = end.count;
}

} // namespace femsolve
