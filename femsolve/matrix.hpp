// The stiffness matrix K of the analysis behind one small interface: the
// assembly adds element matrices into it and puts the penalty on the
// diagonal of a restrained equation; a solver takes it with the right-hand
// side. Its forms: the upper half band, which Gaussian elimination factors in
// place, and compressed sparse rows assembled straight from the elements,
// whose products conjugate gradients make and which the sparse Cholesky
// factorisation takes (the form `sparse`: the rows, assembled the same way).
#pragma once

#include "model/model.hpp"

#include <cstddef>
#include <vector>

namespace femsolve {

constexpr double penalty = 1.0e33; // diagonal of a restrained equation

// The semi-band width of the numbering of m: 2(d+1), d the largest
// difference of corner numbers within one element.
int semi_band(const model::Model& m);

// The upper half band: row r holds K(r, r) .. K(r, r+nsb-1).
struct Band {
    int n = 0;              // equations
    int nsb = 0;            // semi-band width: entries stored per row of ok
    std::vector<double> ok; // n x nsb, row r entry j = K(r, r+j), upper half only
};

// The whole of K in compressed sparse rows. Row m holds its diagonal first,
// then its other terms in the order of the band product's sum: for d = 1, 2,
// ... K(m, m+d) before K(m, m-d). An entry below the diagonal holds its
// mirror image above it, summed as the band sums it: the rows hold the
// band's entries bit for bit, where the band has more only zeros.
struct Csr {
    int n = 0;   // equations
    int nsb = 0; // semi-band width of the numbering, whose band product K x reproduces
    std::vector<std::size_t> first; // n + 1: row m's terms are first[m] .. first[m+1]-1
    std::vector<int> col;           // the column of each term, from 0
    std::vector<double> val;        // its entry of K
};

enum class Form { band, csr, sparse };

// K in the form that its solver takes; only the member of that form is used
// (csr for both forms of rows).
struct Matrix {
    Form form = Form::band;
    Band band; // for Gaussian elimination
    Csr csr;   // for conjugate gradients and the sparse Cholesky factorisation
};

// The zero matrix of the 2 nn equations of m in its numbering: the band of
// width semi_band(m), or the rows of the terms that m's elements couple
// (node n's displacements x, y are equations 2(n-1), 2(n-1)+1). Fails as
// alloc_array does.
void shape(Band& k, const model::Model& m);
void shape(Csr& k, const model::Model& m);
void shape(Matrix& k, Form form, const model::Model& m);

// Every entry set to zero again, the shape kept (before finish).
void zero(Band& k);
void zero(Csr& k);
void zero(Matrix& k);

// The upper half of element matrix ke (6 x 6, row by row, over the element's
// equations eq) added into K: entry (i, j) of ke, in the order of corner a,
// corner b, then their directions p, q (i = 2a+p, j = 2b+q), to K(eq[i],
// eq[j]) when eq[j] >= eq[i] (and to its mirror image).
void add(Band& k, const int eq[6], const double ke[36]);
void add(Csr& k, const int eq[6], const double ke[36]);
void add(Matrix& k, const int eq[6], const double ke[36]);

// K(r, r) set to the penalty: equation r restrained.
void restrain(Band& k, int r);
void restrain(Csr& k, int r);
void restrain(Matrix& k, int r);

// After the last add and restrain, before the solver: the rows keep their
// diagonal and their nonzero terms only; the band stays as it is.
void finish(Csr& k);
void finish(Matrix& k);

// K(r, r).
double diagonal(const Band& k, int r);
double diagonal(const Csr& k, int r);
double diagonal(const Matrix& k, int r);

// y = K x. On the rows, bit for bit the band product mat_vec_mult_modified
// of the same numbering for a finite x: a row whose sum comes to -0 is
// summed again with the band's zeros in their places, which decide the sign
// of that zero. Where x is not finite a row may be infinite here and not a
// number in the band (a zero entry times an infinite x_j).
void product(const Band& k, const double* x, double* y);
void product(const Csr& k, const double* x, double* y);
void product(const Matrix& k, const double* x, double* y);

// band_product.cpp: y = K x from the n x a upper band ok, compiled for each
// instruction set of isa.hpp.
void mat_vec_mult_modified(const double* ok, int n, int a, const double* x, double* y);

} // namespace femsolve
