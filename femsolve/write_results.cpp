// The listing <project>.fem and the stress file <project>.str, written from
// the displacement and stress tables, and the timing lines.
#include "femsolve.hpp"

#include "common/format.hpp"
#include "common/rows.hpp"

namespace femsolve {

namespace {

void write_deflections(const Fem& fem) {
    std::FILE* out = fem.fp2;
    common::print(out, "\n \n        Results \t   \n \n Deflections\n");
    common::print(out, "   Node   x-def          y-def\n");
    // Row i is node i + 1, with its two displacements side by side in fem.f: i = 4 prints node 5
    // from f[8] and f[9].
    common::write_rows(out, fem.model.nn, [&](common::Table& t, long long i) {
        const int n = static_cast<int>(i) + 1; // node, x and y displacement
        // A width of 15 just holds a negative value with a two-digit exponent, as -1.23456789e-03
        // does.
        t.print("%5d   %15.8e %15.8e\n", n, fem.f[2 * i], fem.f[2 * i + 1]);
    });
}

void write_stresses(const Fem& fem) {
    std::FILE* out = fem.fp2;
    common::print(out, " \n \n Stresses \n");
    common::print(out, "Elm  Sx           Sy           Sxy \t  Smax         Smin         Angle\n");
    common::write_rows(out, fem.model.ne, [&](common::Table& t, long long e) {
        // Both tables hold three values an element, so element 3 (e = 2) starts at index 6 in
        // each.
        const double* st = &fem.ste[3 * e];
        const double* pr = &fem.principal[3 * e];
        // element, sx, sy, txy, smax, smin, angle
        t.print("%3d %12.5e %12.5e %12.5e %12.5e  %12.5e %11.4e\n", static_cast<int>(e) + 1, st[0],
                st[1], st[2], pr[0], pr[1], pr[2]);
    });
}

// One line an element: sx, sy, txy, smax, smin.
void write_stress_file(const Fem& fem) {
    // No element number is written: a row's position alone tells its element. The angle, pr[2],
    // goes to the listing only.
    common::write_rows(fem.fp3, fem.model.ne, [&](common::Table& t, long long e) {
        const double* st = &fem.ste[3 * e];
        const double* pr = &fem.principal[3 * e];
        t.print("%12.5e %12.5e %12.5e %12.5e %12.5e \n", st[0], st[1], st[2], pr[0], pr[1]);
    });
}

} // namespace

void write_results(Fem& fem) {
    // The first two calls share fem.fp2, so their order is the order of the listing's sections.
    write_deflections(fem);
    write_stresses(fem);
    write_stress_file(fem);
}

void write_timing(Fem& fem) {
    // Whole seconds; dividing by 60.0 keeps the fraction of a minute, so 90 prints as 1.500000 min
    // or 90 sec.
    long sec = static_cast<long>(fem.t2 - fem.t1);
    const char* time_line = "\n\n*** Time for analysis = %f min or %d sec ***\n";
    const char* iter_line = "*** no of iterations = %d ***\n";
    std::fprintf(fem.fp2, time_line, sec / 60.0, static_cast<int>(sec));
    std::fprintf(fem.fp2, iter_line, fem.iter);
    std::fprintf(fem.out, time_line, sec / 60.0, static_cast<int>(sec));
    std::fprintf(fem.out, iter_line, fem.iter);
    std::fprintf(fem.out, "*** The stresses are stored in %s.str ***\n", fem.project.c_str());
    std::fprintf(fem.out, "*** The results of FE  are stored in %s.fem ***\n", fem.project.c_str());
}

} // namespace femsolve
