// Jacobi-preconditioned conjugate gradients: the products of the stiffness
// matrix, in the form it comes in, with the search directions.
#include "femsolve.hpp"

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
    double rho = 0;           // r . s of the last step
};

void calc_Minv(const Matrix& k, std::vector<double>& Minv) {
    for (std::size_t i = 0; i < Minv.size(); ++i) Minv[i] = 1.0 / diagonal(k, static_cast<int>(i));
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

void initialize(const Matrix& k, const double* r, CgWork& w) {
    calc_Minv(k, w.Minv);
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
CgEnd cg_iterations(const Matrix& k, int n, double* r, double load_norm, CgWork& w,
                    std::FILE* out) {
    const std::size_t size = static_cast<std::size_t>(n);
    if (w.rho == 0.0 || !std::isfinite(w.rho)) return {0, true};
    for (int step = 1; step <= 2 * n; ++step) {
        product(k, w.p.data(), w.Ap.data());
        double pap = dotp(w.p.data(), w.Ap.data(), size);
        if (pap == 0.0 || !std::isfinite(pap)) return {step - 1, true};
        double alpha = w.rho / pap;
        vec_scale_add_x(alpha, w.p, w.x);
        double delta = vec_scale_add_r(-alpha, w.Ap, r);
        if (delta < cg_change_stop && std::sqrt(dotp(r, r, size)) <= cg_relative_stop * load_norm)
            return {step, true};
        calc_s(w.Minv, r, w.s);
        double rho = dotp(r, w.s.data(), size);
        if (rho == 0.0 || !std::isfinite(rho)) return {step, true};
        double beta = rho / w.rho;
        w.rho = rho;
        calc_p_from_s(beta, w.s, w.p);
        if (step % 10 == 0) std::fprintf(out, "*** cg.iteration.no %d\n", step);
    }
    return {2 * n, false};
}

} // namespace

int jcclib(const Matrix& k, std::vector<double>& f, std::FILE* out) {
    const int n = static_cast<int>(f.size());
    CgWork w;
    alloc_array(w.x, n, "x");
    alloc_array(w.Minv, n, "Minv");
    alloc_array(w.p, n, "p");
    alloc_array(w.Ap, n, "Ap");
    alloc_array(w.s, n, "s");
    double* r = f.data();
    double load_norm = std::sqrt(dotp(r, r, static_cast<std::size_t>(n)));
    initialize(k, r, w);
    CgEnd end = cg_iterations(k, n, r, load_norm, w, out);
    // An answer that met no stop test in 2n steps is no answer.
    if (!end.stopped)
        common::fail("conjugate gradients reached their limit of %d iterations without "
                     "converging: relative residual |r|/|f| = %.3e (Gaussian elimination, solver "
                     "1, solves such a model)",
                     end.count,
                     load_norm > 0 ? std::sqrt(dotp(r, r, static_cast<std::size_t>(n))) / load_norm
                                   : 0.0);
    f = std::move(w.x);
    return end.count;
}

} // namespace femsolve
