// The stiffness matrix's operations, each passed on to the form in use (the
// rows for conjugate gradients and for the sparse factorisation alike).
#include "matrix.hpp"

namespace femsolve {

void shape(Matrix& k, Form form, const model::Model& m) {
    k.form = form;
    if (form == Form::band)
        shape(k.band, m);
    else
        shape(k.csr, m);
}

void zero(Matrix& k) {
    if (k.form == Form::band)
        zero(k.band);
    else
        zero(k.csr);
}

void add(Matrix& k, const int eq[6], const double ke[36]) {
    if (k.form == Form::band)
        add(k.band, eq, ke);
    else
        add(k.csr, eq, ke);
}

void restrain(Matrix& k, int r) {
    if (k.form == Form::band)
        restrain(k.band, r);
    else
        restrain(k.csr, r);
}

void finish(Matrix& k) {
    if (k.form != Form::band) finish(k.csr);
}

double diagonal(const Matrix& k, int r) {
    return k.form == Form::band ? diagonal(k.band, r) : diagonal(k.csr, r);
}

void product(const Matrix& k, const double* x, double* y) {
    if (k.form == Form::band)
        product(k.band, x, y);
    else
        product(k.csr, x, y);
}

} // namespace femsolve
