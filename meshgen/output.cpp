// The model file <project>o.dat, in the mesh layout of the shared writer,
// written once the model is complete.
#include "output.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"

#include <cstdio>

namespace meshgen {

namespace {

// The model tables in the shared writer's form (x, y apart from z); refuses
// a link to a node beyond the model.
model::Model written_model(const Mesh& m) {
    model::Model out;
    out.dt = m.dt;
    out.damp = m.damp;
    out.nn = m.nn;
    out.ne = m.ne;
    out.nb = m.nb;
    out.nm = m.nm;
    out.nl = m.nl;
    out.ndime = m.ndime;
    out.nstr = m.nstr;
    out.nbe = m.nbe;
    out.kmax = m.kmax;
    out.nmax = m.nmax;
    out.iln = m.iln;
    out.nq = m.nq;
    for (int n = 0; n < m.nn; ++n) {
        out.cord.push_back(m.cord[3 * n]);
        out.cord.push_back(m.cord[3 * n + 1]);
        out.z.push_back(m.cord[3 * n + 2]);
    }
    out.nod = m.nod;
    out.nodl = m.nodl;
    out.nodq = m.nodq;
    out.amat = m.amat;
    out.nco = m.nco;
    for (std::size_t k = 0; k < m.nc.size(); ++k)
        out.ncload.push_back({m.nc[k], m.aload[k][0], m.aload[k][1], m.aload[k][2]});
    out.ngs = m.ngs;
    out.nsnod = m.nsnod;
    // a link's length is measured between generated nodes of the same numbers
    for (int l = 0; l < m.nl; ++l)
        for (int k = 0; k < 2; ++k)
            if (m.nodl[3 * l + k] > m.nn)
                common::fail("link %d names node %d, beyond the %d nodes of the model written",
                             l + 1, m.nodl[3 * l + k], m.nn);
    return out;
}

} // namespace

void routput(const Mesh& m, const std::string& name) {
    const model::Model out = written_model(m);
    std::FILE* f = common::open_or_fail(name, "w");
    try {
        model::write_mesh_head(f, m.title, m.dt, m.damp);
        model::write_mesh_body(f, out);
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
