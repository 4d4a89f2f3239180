// The background model file, read with the shared reader and its checks.
#include "input.hpp"

#include "common/error.hpp"
#include "model/read.hpp"
#include "model/write.hpp"

namespace meshgen {

namespace {

void take_model(Mesh& m, const model::Model& bg) {
    m.title = bg.title;
    m.dt = bg.dt;
    m.damp = bg.damp;
    m.nn = bg.nn;
    m.ne = bg.ne;
    m.nb = bg.nb;
    m.nm = bg.nm;
    m.nl = bg.nl;
    m.ndime = bg.ndime;
    m.nstr = bg.nstr;
    m.nbe = bg.nbe;
    m.kmax = bg.kmax;
    m.nmax = bg.nmax;
    m.iln = bg.iln;
    m.nq = bg.nq;
    m.cord.resize(3 * static_cast<std::size_t>(bg.nn));
    for (int n = 0; n < bg.nn; ++n) {
        m.cord[3 * n] = bg.cord[2 * n];
        m.cord[3 * n + 1] = bg.cord[2 * n + 1];
        m.cord[3 * n + 2] = bg.z[n];
    }
    m.nod = bg.nod;
    m.nodl = bg.nodl;
    m.nodq = bg.nodq;
    m.amat = bg.amat;
    m.nco = bg.nco;
    m.nc.clear();
    m.aload.clear();
    for (const model::Load& l : bg.ncload) {
        m.nc.push_back(l.node);
        m.aload.push_back({l.fx, l.fy, l.f3});
    }
    m.ngs = bg.ngs;
    m.nsnod = bg.nsnod;
}

} // namespace

void read_background(Mesh& m, const std::string& project) {
    model::ModelFile file(project);
    model::Model bg;
    model::read_echoed_head(file.in, bg, m.out);
    if (bg.nn > max_nodes || bg.ne > max_elems)
        common::fail("%s: %d nodes and %d elements; a background mesh holds at most %d and %d",
                     file.name.c_str(), bg.nn, bg.ne, max_nodes, max_elems);
    model::read_body(file.in, bg, true);
    take_model(m, bg);
}

} // namespace meshgen
