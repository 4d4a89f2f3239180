// Element matrices, the semi-band width and the band assembly.
#include "element/material.hpp"
#include "femsolve/femsolve.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using femsolve::Fem;

namespace {

// Absolute tolerance, since many of the compared entries are zero and a relative one would fail on
// rounding there.
constexpr double tight = 1e-12;

// One element (0,0), (1,0), (0,1) with the given corner order and material.
Fem right_triangle(std::vector<int> corners, double nu, double e, double t) {
    // Each nod record holds three corner numbers, counted from 1, and a material number. The
    // coordinates stay with the node numbers, so reordering the corners changes only the direction
    // of travel. The 18 entries of s are 3 stress rows by 6 corner displacements of the single
    // element.
    Fem fem;
    model::Model& m = fem.model;
    m.nn = 3;
    m.ne = 1;
    m.nm = 1;
    m.cord = {0, 0, 1, 0, 0, 1};
    m.nod = {corners[0], corners[1], corners[2], 1};
    m.amat.push_back({1, nu, e, t, 0, 0});
    fem.s.assign(18, 0.0);
    return fem;
}

} // namespace

TEST(SemiBand, IsTwiceTheLargestCornerDifferencePlusOne) {
    struct Case {
        std::vector<int> nod;
        int nsb;
    };
    for (const Case& c : {Case{{1, 2, 3, 1}, 6}, Case{{1, 2, 10, 1}, 20}, Case{{}, 2},
                          Case{{1, 2, 3, 1, 7, 3, 2, 1}, 12}}) {
        model::Model m;
        m.nod = c.nod;
        m.ne = static_cast<int>(c.nod.size() / 4);
        EXPECT_EQ(femsolve::semi_band(m), c.nsb);
    }
}

TEST(FormD, PlaneStressWithAndWithoutPoisson) {
    double d[9];
    element::form_D(0.0, 200.0, d);
    EXPECT_DOUBLE_EQ(d[0], 200.0);
    EXPECT_DOUBLE_EQ(d[4], 200.0);
    EXPECT_DOUBLE_EQ(d[8], 100.0);
    EXPECT_EQ(d[1], 0.0);
    element::form_D(0.25, 15.0, d);
    EXPECT_DOUBLE_EQ(d[0], 16.0);
    EXPECT_DOUBLE_EQ(d[1], 4.0);
    EXPECT_DOUBLE_EQ(d[8], 6.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(d[6], 0.0);
}

TEST(ElementStiffness, RightTriangleTextbookValuesAndSymmetry) {
    Fem fem = right_triangle({1, 2, 3}, 0.0, 7.0, 2.0);
    femsolve::fst(fem, 0);
    // Thickness 2 times area 0.5 times (E + E/2) = 7 + 3.5 gives 10.5.
    EXPECT_NEAR(fem.est[0], 2.0 * 7.0 * 0.75, tight);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_NEAR(fem.est[6 * r + c], fem.est[6 * c + r], tight);
    // Rigid translations and the rotation strain nothing.
    const double modes[3][6] = {{1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1}, {0, 0, 0, 1, -1, 0}};
    // The third mode is a small turn about node 1, (u, v) = (-y, x): node 2 moves by (0, 1) and
    // node 3 by (-1, 0).
    for (const auto& u : modes)
        for (int r = 0; r < 6; ++r) {
            double f = 0;
            for (int c = 0; c < 6; ++c) f += fem.est[6 * r + c] * u[c];
            EXPECT_NEAR(f, 0.0, tight);
        }
}

// Reversed corners negate the signed area. The stiffness carries that sign, while in the stress
// rows it cancels.
TEST(ElementStiffness, ClockwiseCornersNegateStiffnessButKeepStresses) {
    Fem ccw = right_triangle({1, 2, 3}, 0.3, 10.0, 1.0);
    Fem cw = right_triangle({1, 3, 2}, 0.3, 10.0, 1.0);
    femsolve::fst(ccw, 0);
    femsolve::fst(cw, 0);
    const int map[3] = {0, 2, 1}; // corner a of cw is corner map[a] of ccw
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q)
                    EXPECT_NEAR(cw.est[6 * (2 * a + p) + 2 * b + q],
                                -ccw.est[6 * (2 * map[a] + p) + 2 * map[b] + q], tight);
    for (int i = 0; i < 3; ++i)
        for (int a = 0; a < 3; ++a)
            for (int p = 0; p < 2; ++p)
                EXPECT_NEAR(cw.s[6 * i + 2 * a + p], ccw.s[6 * i + 2 * map[a] + p], tight);
}

namespace {

// The dense sum of the element matrices of fem's model, n x n row by row,
// formed independently of the assembly.
std::vector<double> dense_stiffness(const Fem& fem) {
    const int n = fem.nn2;
    std::vector<double> k(static_cast<std::size_t>(n) * n, 0.0);
    Fem one = fem;
    for (int e = 0; e < fem.model.ne; ++e) {
        std::fill(one.s.begin(), one.s.end(), 0.0);
        femsolve::fst(one, e);
        const auto c = model::corners(fem.model, e);
        for (int r = 0; r < 6; ++r)
            for (int q = 0; q < 6; ++q)
                k[(2 * (c[r / 2] - 1) + r % 2) * n + 2 * (c[q / 2] - 1) + q % 2] +=
                    one.est[6 * r + q];
    }
    return k;
}

// The element stiffnesses of a small plate assembled into the form of the
// solver (gauss 1: band, 0: rows).
Fem assembled_plate(int gauss) {
    Fem fem;
    fem.model = testing_support::grid_model(3, 2, 3.0, 2.0, -1.0, 4);
    fem.gauss = gauss;
    femsolve::allocate_analysis(fem);
    femsolve::zero_ok(fem);
    femsolve::form_ok(fem);
    return fem;
}

} // namespace

TEST(Assembly, BandHoldsTheUpperHalfOfTheSumOfElementStiffnesses) {
    const Fem fem = assembled_plate(1);
    const femsolve::Band& band = fem.k.band;
    const int n = fem.nn2;
    const std::vector<double> k = dense_stiffness(fem);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            int off = c - r;
            if (off < 0) continue;
            if (off < band.nsb)
                EXPECT_NEAR(band.ok[r * band.nsb + off], k[r * n + c], 1e-9) << r << "," << c;
            else
                EXPECT_NEAR(k[r * n + c], 0.0, 1e-9) << "outside the band: " << r << "," << c;
        }
}

// Every row of the compressed form: each column once, the diagonal first,
// then outwards (K(m, m+d) before K(m, m-d)) within the semi-band width; the
// entries, with those it leaves out as zeros, the whole sum.
TEST(Assembly, RowsHoldTheWholeSumOfElementStiffnessesInTheBandProductsOrder) {
    const Fem fem = assembled_plate(0);
    const femsolve::Csr& rows = fem.k.csr;
    const int n = fem.nn2;
    ASSERT_EQ(rows.n, n);
    const std::vector<double> k = dense_stiffness(fem);
    for (int r = 0; r < n; ++r) {
        std::vector<double> row(static_cast<std::size_t>(n), 0.0);
        std::vector<int> seen(static_cast<std::size_t>(n), 0);
        const std::size_t begin = rows.first[r], end = rows.first[r + 1];
        ASSERT_LT(begin, end);
        EXPECT_EQ(rows.col[begin], r);
        int last_key = -1; // 2d - 1 right of the diagonal, 2d left of it
        for (std::size_t t = begin; t < end; ++t) {
            const int c = rows.col[t], d = std::abs(c - r);
            const int key = c > r ? 2 * d - 1 : 2 * d;
            EXPECT_GT(key, last_key) << r << "," << c;
            EXPECT_LT(d, rows.nsb);
            last_key = key;
            ++seen[c];
            row[c] = rows.val[t];
        }
        for (int c = 0; c < n; ++c) {
            EXPECT_LE(seen[c], 1);
            EXPECT_NEAR(row[c], k[r * n + c], 1e-9) << r << "," << c;
        }
    }
}
