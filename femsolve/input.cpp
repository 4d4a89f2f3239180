// The model file of the run, read with its head echoed on the console.
#include "femsolve.hpp"

#include "model/read.hpp"
#include "model/write.hpp"

#include <cmath>
#include <limits>

namespace femsolve {

// The echo follows the head as far as it was read: when the head fails, the
// title line is echoed once it was read, and the time-step line too once it
// was read, before the failure's line. A time-step value read is always
// finite, so a dt left at NaN marks a time-step line that was not read.
void read_model(Fem& fem) {
    model::ModelFile file(fem.project);
    model::Model& m = fem.model;
    m.dt = std::numeric_limits<double>::quiet_NaN();
    try {
        model::read_head(file.in, m);
    } catch (const model::Error&) {
        if (std::isfinite(m.dt))
            model::echo_head(fem.out, m);
        else
            std::fputs(m.title.c_str(), fem.out);
        throw;
    }
    model::echo_head(fem.out, m);
    model::read_body(file.in, m, false);
}

} // namespace femsolve
