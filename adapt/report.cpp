// The report <project>.adp, section by section, from the estimator's tables;
// the long tables formatted on several cores.
#include "adapt.hpp"

#include "common/format.hpp"
#include "common/rows.hpp"

#include <cmath>

namespace adapt {

// The nodal averages: node, mean |sx|, |sy|, |sxy|.
void pr_steAN(const Adapt& a) {
    common::print(a.fp2, "\n\nThe average nodal  stresses steAN\n");
    common::print(a.fp2, "Node   Avg.Sx       Avg.Sy     Avg.Sxy \n");
    common::write_rows(a.fp2, a.m.nn, [&](common::Table& report, long long i) {
        const double* s = &a.steAN[nstc * i];
        report.print("%3d %12.5e %12.5e %12.5e \n", static_cast<int>(i + 1), s[0], s[1], s[2]);
    });
}

namespace {

// One element table: heading, then element number and three values.
void pr_elements(std::FILE* f, const char* heading, const std::vector<double>& v, int ne) {
    common::print(f, "%s", heading);
    common::write_rows(f, ne, [&](common::Table& table, long long e) {
        const double* s = &v[nstc * e];
        table.print("%5d   %12.5e   %12.5e   %12.5e \n", static_cast<int>(e + 1), s[0], s[1], s[2]);
    });
}

} // namespace

void pr_avg_ste(const Adapt& a) {
    pr_elements(a.fp2, "\n \n elem    avg_ste_x       avg_ste_y       avg_ste_xy \n", a.avg_ste,
                a.m.ne);
}

void pr_avg_err(const Adapt& a) {
    pr_elements(a.fp2, "\n \n elem    avg_err_x       avg_err_y       avg_err_xy \n", a.avg_err,
                a.m.ne);
}

// A 3 x 3 matrix under the heading " D Matrix ", a row a line.
void pr_D(std::FILE* f, const double* d) {
    common::print(f, "\n \n D Matrix \n");
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) common::print(f, "%12.5e   ", d[3 * i + j]);
        common::print(f, "\n");
    }
}

// Material 1's D and its inverse (or " inversion stopped "), then element,
// ||e||i^2 and ||u||i^2.
void pr_norms(const Adapt& a) {
    pr_D(a.fp2, a.d1.data());
    if (a.c1_inverted)
        pr_D(a.fp2, a.c1.data());
    else
        common::print(a.fp2, " inversion stopped \n");
    common::print(a.fp2, "\n \n elem   ||e||**2       ||u||**2 \n");
    common::write_rows(a.fp2, a.m.ne, [&](common::Table& report, long long e) {
        report.print("%5d   %12.5e   %12.5e \n", static_cast<int>(e + 1), a.err_norm[e],
                     a.disp_norm[e]);
    });
}

// The global norms, nita and em; then element, ||e||i^2, ||u||i^2, exi, the
// current size and nita_i.
void pr_errors(const Adapt& a) {
    common::print(a.fp2, "\n \n ||e||g**2 = %12.5e \n ||u||g**2 = %12.5e\n", a.eg, a.ug);
    common::print(a.fp2, " nita = %f \n", a.nita);
    common::print(a.fp2, " em = %f \n", a.em);
    std::fputs("\n \n elem   ||e||i**2      ||u||i**2          exi            hi_bg          "
               "nita_i % \n",
               a.fp2);
    common::write_rows(a.fp2, a.m.ne, [&](common::Table& report, long long i) {
        report.print("%5d   %12.5e   %12.5e   %12.5e   %12.5e   %4.1f \n", static_cast<int>(i + 1),
                     a.err_norm[i], a.disp_norm[i], a.exi[i], a.hi[i], a.nita_i[i]);
    });
}

// he_min and its element, hmin, the magnification and the next mesh's
// predicted size when every element is sized; then element,
// predicted size he and new size hi, for the elements sized.
void pr_sizes(const Adapt& a) {
    common::print(a.fp2, "\n he_min = %f el.no = %d\n", a.he_min, a.imin);
    common::print(a.fp2, "\n user defined hmin = %f\n", a.hmin);
    common::print(a.fp2, "\n magnification factor mag (hmin/he_min) = %f \n", a.mag);
    if (a.next_elements > 0) {
        common::print(a.fp2, "\n");
        pr_next_mesh(a.fp2, a);
    }
    common::print(a.fp2, "\n elem    hi[]_actual     hi[]  \n");
    common::write_rows(a.fp2, a.sized, [&](common::Table& report, long long i) {
        report.print(" %5d   %12.5e   %12.5e \n", static_cast<int>(i + 1), a.he[i], a.hi[i]);
    });
}

} // namespace adapt

namespace adapt {

// With an accuracy: the accuracy and em, he_min and its element, hmin as the
// lower bound, the elements refined (with --grow the rule, e_t, the
// rule's count, the elements grown and the bounds) and the next mesh's predicted size when
// every element is sized; then element, predicted size he and
// new size hi, for the elements sized.
void pr_accuracy_sizes(const Adapt& a) {
    common::print(a.fp2, "\n accuracy = %f %% em = %e\n", 100 * a.accuracy, a.em);
    common::print(a.fp2, "\n he_min = %f el.no = %d\n", a.he_min, a.imin);
    common::print(a.fp2, "\n user defined hmin (lower bound) = %f\n", a.hmin);
    common::print(a.fp2, "\n elements refined = %d of %d\n", a.refined, a.m.ne);
    if (a.grow) {
        common::print(a.fp2, "\n size rule: the error spread evenly over the next mesh, "
                             "h = hi (e_t / e^i)^(1/(p+1)), p = 1\n");
        common::print(a.fp2, " e_t = %e over %lld elements (%d passes)\n", std::sqrt(a.grow_share),
                      a.grow_elements, a.grow_passes);
        common::print(a.fp2, " elements grown = %d of %d\n", a.grown, a.m.ne);
        common::print(a.fp2,
                      " each size within 1/%g and %g of its own, sizes around a node within %g\n",
                      shrink_limit, grow_limit, grade_ratio);
    }
    if (a.next_elements > 0) {
        common::print(a.fp2, "\n");
        pr_next_mesh(a.fp2, a);
    }
    common::print(a.fp2, "\n elem    hi[]_actual     hi[]  \n");
    common::write_rows(a.fp2, a.sized, [&](common::Table& report, long long i) {
        report.print(" %5d   %12.5e   %12.5e \n", static_cast<int>(i + 1), a.he[i], a.hi[i]);
    });
}

} // namespace adapt
