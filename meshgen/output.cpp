// The generated model file, in the mesh layout of the shared writer.
#include "output.hpp"

#include "model/error.hpp"
#include "model/write.hpp"

#include <cstdio>

namespace meshgen {

void routput(const Mesh& m, const std::string& name) {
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
                model::fail("link %d names node %d, beyond the %d nodes of the model written",
                            l + 1, m.nodl[3 * l + k], m.nn);
    std::FILE* f = std::fopen(name.c_str(), "a");
    if (!f) model::fail("cannot open %s ", name.c_str());
    model::write_mesh_body(f, out);
    model::close_written(f, name);
}

} // namespace meshgen
