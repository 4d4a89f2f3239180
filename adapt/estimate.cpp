// The estimation in order: each computation fills its tables, then the
// report, the result files and the console get what it filled.
#include "adapt.hpp"

#include "common/alloc.hpp"

namespace adapt {

// Nodal averaging (of the magnitudes, or signed with --recovery), listed in
// the report and written to <project>.gst; then the rest of the estimation.
void err(Adapt& a) {
    if (a.recovery)
        avg_signed(a);
    else
        avg(a);
    pr_steAN(a);
    write_gst(a);
    estm(a);
}

// Element averages and errors with their listings (steAN and ste are then
// released), the element norms (avg_ste then released), their sums, and the
// new sizes. With --recovery the norms are integrals of the linear field
// through the nodal stresses, taken before those are released.
void estm(Adapt& a) {
    if (a.recovery) {
        smooth_signed(a);
        recovered_norms(a);
    } else {
        smooth_elements(a);
    }
    common::release(a.steAN);
    common::release(a.ste);
    pr_avg_ste(a);
    pr_avg_err(a);
    if (!a.recovery) energy_disp_norm(a);
    common::release(a.avg_ste);
    pr_norms(a);
    pr_singular(a);
    energy_norm_g(a);
    u_norm_g(a);
    err_alloc_glob(a);
}

// The relative errors (report, <project>.err, console), the predicted sizes
// and their bounds, hmin asked when the command line gave none, and the new
// sizes (report and <project>.me, as far as they were found) with the
// element count of the next mesh they make. With
// --accuracy each element's size comes from its own error, bounded by hmin;
// with --grow too it may grow, spreading the error over the next mesh.
void err_alloc_glob(Adapt& a) {
    error_ratios(a);
    if (a.accuracy > 0) {
        pr_errors(a);
        write_err(a);
        pr_nita(a);
        fill_then_write(
            [&] {
                if (a.grow)
                    grow_sizes(a);
                else
                    accuracy_sizes(a);
                predict_next_mesh(a);
            },
            [&] {
                pr_accuracy(a);
                if (a.grow) pr_grow(a);
                if (a.next_elements > 0) pr_next_mesh(a.out, a);
                pr_accuracy_sizes(a);
                write_me(a);
            });
        return;
    }
    predict_sizes(a);
    pr_errors(a);
    write_err(a);
    pr_nita(a);
    bound_sizes(a);
    pr_he_bounds(a);
    if (a.hmin_def == 0) ask_hmin(a);
    fill_then_write(
        [&] {
            scale_sizes(a);
            predict_next_mesh(a);
        },
        [&] {
            pr_magnification(a);
            if (a.next_elements > 0) pr_next_mesh(a.out, a);
            pr_sizes(a);
            write_me(a);
        });
}

} // namespace adapt
