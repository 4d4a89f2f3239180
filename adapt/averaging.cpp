// Nodal averaging of the element stress magnitudes, and the smoothed stress
// and stress error of every element.
#include "adapt.hpp"

#include "model/format.hpp"
#include "model/write.hpp"

#include <cmath>

namespace adapt {

// Reads ste and sort; writes steAN: at each node the mean of |sx|, |sy|,
// |sxy| over all elements around it, equally weighted; 0 at a node that no
// element uses. Lists steAN in the report and writes <project>.gst.
void avg(Adapt& a) {
    const int nn = a.m.nn;
    for (int n = 1; n <= nn; ++n) {
        double* s = &a.steAN[nstc * (n - 1)];
        s[0] = s[1] = s[2] = 0.0;
        int count = 0;
        for (int e : a.sort.row(n)) {
            const double* t = &a.ste[nstc * (e - 1)];
            for (int c = 0; c < nstc; ++c) s[c] += std::fabs(t[c]);
            ++count;
        }
        if (count > 0)
            for (int c = 0; c < nstc; ++c) s[c] /= static_cast<double>(count);
    }

    model::print(a.fp2, "\n\nThe average nodal  stresses steAN\n");
    model::print(a.fp2, "Node   Avg.Sx       Avg.Sy     Avg.Sxy \n");
    {
        model::Table report(a.fp2);
        for (int n = 1; n <= nn; ++n) { // node, mean |sx|, |sy|, |sxy|
            const double* s = &a.steAN[nstc * (n - 1)];
            report.print("%3d %12.5e %12.5e %12.5e \n", n, s[0], s[1], s[2]);
        }
    }

    std::string gst = file_name(a, ".gst");
    std::FILE* f = model::open_or_fail(gst, "w");
    model::Table nodal(f);
    for (int n = 1; n <= nn; ++n) { // x, y, mean |sx|, |sy|, |sxy|
        const double* s = &a.steAN[nstc * (n - 1)];
        nodal.print("%12.5f %12.5f %12.5e %12.5e %12.5e \n", a.m.cord[2 * (n - 1)],
                    a.m.cord[2 * (n - 1) + 1], s[0], s[1], s[2]);
    }
    nodal.flush();
    model::close_written(f, gst);
}

// Reads steAN, ste and nod; writes avg_ste (the mean of the corners' steAN,
// summed in corner order) and avg_err = | |ste| - avg_ste |, per component.
void smooth_elements(Adapt& a) {
    for (int e = 0; e < a.m.ne; ++e) {
        const int* c = &a.m.nod[4 * e];
        const double* si = &a.steAN[nstc * (c[0] - 1)];
        const double* sj = &a.steAN[nstc * (c[1] - 1)];
        const double* sk = &a.steAN[nstc * (c[2] - 1)];
        const double* own = &a.ste[nstc * e];
        double* s = &a.avg_ste[nstc * e];
        double* d = &a.avg_err[nstc * e];
        for (int k = 0; k < nstc; ++k) {
            s[k] = (si[k] + sj[k] + sk[k]) / 3.0;
            d[k] = std::fabs(std::fabs(own[k]) - s[k]);
        }
    }
}

namespace {

// One element table of the report: heading, then element number and three values.
void pr_elements(std::FILE* f, const char* heading, const std::vector<double>& v, int ne) {
    model::print(f, "%s", heading);
    model::Table table(f);
    for (int e = 1; e <= ne; ++e) {
        const double* s = &v[nstc * (e - 1)];
        table.print("%5d   %12.5e   %12.5e   %12.5e \n", e, s[0], s[1], s[2]);
    }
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

} // namespace adapt
