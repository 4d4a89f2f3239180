// The model file of the run, read with its head echoed on the console.
#include "femsolve.hpp"

#include "model/read.hpp"
#include "model/write.hpp"

namespace femsolve {

// The echo follows the head as far as it was read, also when it is refused.
void read_model(Fem& fem) {
    model::ModelFile file(fem.project);
    model::read_echoed_head(file.in, fem.model, fem.out);
    model::read_body(file.in, fem.model, false);
}

} // namespace femsolve
