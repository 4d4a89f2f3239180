// The estimation: nodal averaging, element errors and norms, new sizes.
#include "adapt.hpp"

#include "alloc.hpp"

namespace adapt {

// Element averages and errors with their listings (steAN and ste are then
// released), the element norms, their sums, and the new sizes.
void estm(Adapt& a) {
    smooth_elements(a);
    release(a.steAN);
    release(a.ste);
    pr_avg_ste(a);
    pr_avg_err(a);
    energy_disp__norm(a);
    double eg = 0, ug = 0;
    energy_norm_g(a, eg);
    u_norm_g(a, ug);
    err_alloc_glob(a, eg, ug);
}

void err(Adapt& a) {
    avg(a);
    estm(a);
}

} // namespace adapt
