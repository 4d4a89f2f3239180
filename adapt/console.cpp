// The console lines of the estimation, from the estimator's tables.
#include "adapt.hpp"

#include "common/format.hpp"
#include "common/rows.hpp"

namespace adapt {

// The element stresses read: sx, sy, sxy a line.
void echo_stresses(const Adapt& a) {
    common::write_rows(a.out, a.ste_read, [&](common::Table& echo, long long e) {
        const double* s = &a.ste[nstc * e];
        echo.print("%12.5e %12.5e %12.5e\n", s[0], s[1], s[2]);
    });
}

// The elements whose material's D has no inverse.
void pr_singular(const Adapt& a) {
    for (int e : a.singular) common::print(a.out, "inversion stopped at element no = %d \n", e);
}

// The relative error of the mesh, in percent.
void pr_nita(const Adapt& a) {
    common::print(a.out, "\n nita (percent) from the current mesh = %f\n", 100 * a.nita);
}

void pr_he_bounds(const Adapt& a) {
    common::print(a.out, " he_min = %f  he_max = %f\n", a.he_min, a.he_max);
}

void pr_magnification(const Adapt& a) {
    common::print(a.out, "Magnification = %5.1f (hmin = %5.1f)\n", a.mag, a.hmin);
}

// The accuracy asked, the permissible error of an element, the elements
// refined and the smallest predicted size.
void pr_accuracy(const Adapt& a) {
    common::print(a.out, " accuracy %f %%: em = %e, %d of %d elements refined, he_min = %f\n",
                  100 * a.accuracy, a.em, a.refined, a.m.ne, a.he_min);
}

// With --grow: the elements grown, the next mesh's count as the rule took
// it with the passes it needed, and the count of the graded sizes.
void pr_grow(const Adapt& a) {
    common::print(a.out,
                  " grow: %d elements grown, the error spread over %lld elements (%d passes), "
                  "about %lld once graded\n",
                  a.grown, a.grow_elements, a.grow_passes, a.graded_elements);
}

// The next mesh's predicted element count and the elements it copies (one
// line, on the console and in the report).
void pr_next_mesh(std::FILE* f, const Adapt& a) {
    common::print(f, " next mesh: about %lld elements, %d of the %d elements copied unchanged\n",
                  a.next_elements, a.next_copied, a.m.ne);
}

// Where the three results are.
void closing_lines(const Adapt& a) {
    const char* p = a.buf_s.c_str();
    common::print(a.out, "*** Element errors are stored in %s.err ***\n", p);
    common::print(a.out, "*** Mesh parameters are in %s.me \n", p);
    common::print(a.out, "*** Adaptivity results are in %s.adp\n", p);
}

} // namespace adapt
