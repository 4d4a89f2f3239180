// The model file <project>o.dat, in the mesh layout of the shared writer,
// written once the model is complete.
#include "output.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"

#include <cstdio>

namespace meshgen {

void routput(const model::Model& m, const std::string& name) {
    // a link's length is measured between generated nodes of the same numbers
    for (int l = 0; l < m.nl; ++l)
        for (int k = 0; k < 2; ++k)
            if (m.nodl[3 * l + k] > m.nn)
                common::fail("link %d names node %d, beyond the %d nodes of the model written",
                             l + 1, m.nodl[3 * l + k], m.nn);
    std::FILE* f = common::open_or_fail(name, "w");
    try {
        model::write_mesh_head(f, m.title, m.dt, m.damp);
        model::write_mesh_body(f, m);
    } catch (...) {
        std::fclose(f);
        std::remove(name.c_str());
        throw;
    }
    try {
        common::close_written(f, name);
    } catch (...) {
        std::remove(name.c_str());
        throw;
    }
}

} // namespace meshgen
