// Writers of the mesh layout and the renumbered layout.
#include "write.hpp"

#include "error.hpp"

#include <cmath>

namespace model {

std::FILE* open_or_fail(const std::string& name, const char* mode) {
    std::FILE* f = std::fopen(name.c_str(), mode);
    if (!f) fail("cannot open %s", name.c_str());
    return f;
}

void close_written(std::FILE* f, const std::string& name) {
    bool bad = std::ferror(f) != 0;
    if (std::fclose(f) != 0) bad = true;
    if (bad) fail("cannot write %s", name.c_str());
}

void write_mesh_head(std::FILE* f, const std::string& title, double dt, double damp) {
    std::fputs(title.c_str(), f);
    std::fprintf(f, "%10.5f%10.5f\n", dt, damp);
}

namespace {

double distance(const Model& m, int a, int b) {
    double dx = m.cord[2 * (a - 1)] - m.cord[2 * (b - 1)];
    double dy = m.cord[2 * (a - 1) + 1] - m.cord[2 * (b - 1) + 1];
    return std::sqrt(dx * dx + dy * dy);
}

// Records both layouts write alike: material, restraint, load.
void write_materials_restraints_loads(std::FILE* f, const Model& m) {
    for (int k = 0; k < m.nm; ++k) {
        const Material& a = m.amat[k]; // number, type, nu, E, t, property 4, property 5
        std::fprintf(f, "%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n", k + 1, a.type, a.nu, a.e, a.t,
                     a.p4, a.p5);
    }
    for (const Restraint& r : m.nco) // node, x flag, y flag, third flag
        std::fprintf(f, "%5d%5d%5d%5d\n", r.node, r.fx, r.fy, r.f3);
    if (m.iln > 0) {
        int n = load_list_length(m.ncload, m.nn);
        for (int k = 0; k < n; ++k) { // node, Fx, Fy, third component
            const Load& l = m.ncload[k];
            std::fprintf(f, "%5d%15.5f%15.5f%15.5f\n", l.node, l.fx, l.fy, l.f3);
        }
    }
}

} // namespace

void write_mesh_body(std::FILE* f, const Model& m) {
    std::fprintf(f, "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", m.nn, m.ne, m.nb, m.nm, m.nl, m.ndime,
                 m.nstr, m.nbe, m.kmax, m.nmax, m.iln);
    std::fprintf(f, "%5d\n", m.nq);
    for (int n = 1; n <= m.nn; ++n) // number, x, y, z
        std::fprintf(f, "%5d%15.5f%15.5f%15.5f\n", n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1],
                     m.z.empty() ? 0.0 : m.z[n - 1]);
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material, sides 1-2, 2-3, 3-1
        const int* c = &m.nod[4 * (e - 1)];
        std::fprintf(f, "%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f\n", e, c[0], c[1], c[2], c[3],
                     distance(m, c[0], c[1]), distance(m, c[1], c[2]), distance(m, c[2], c[0]));
    }
    for (int l = 1; l <= m.nl; ++l) { // number, nodes 1 and 2, material, length 1-2
        const int* c = &m.nodl[3 * (l - 1)];
        std::fprintf(f, "%5d%5d%5d%5d%15.8f\n", l, c[0], c[1], c[2], distance(m, c[0], c[1]));
    }
    for (int q = 1; q <= m.nq; ++q) { // number, corners 1 to 4, material
        const int* c = &m.nodq[5 * (q - 1)];
        std::fprintf(f, "%5d%5d%5d%5d%5d%5d\n", q, c[0], c[1], c[2], c[3], c[4]);
    }
    write_materials_restraints_loads(f, m);
    for (int s = 0; s < m.nstr; ++s) { // links k, then eight node numbers
        const auto& n = m.nsnod[s];
        std::fprintf(f, "%5d\n", m.ngs[s]);
        std::fprintf(f, "%5d%5d%5d%5d%5d%5d%5d%5d\n", n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    }
}

std::string renumbered_name(const std::string& project) {
    std::string base = project;
    if (!base.empty()) base.pop_back();
    return base + "_.dat";
}

void routput(const Model& m, const std::string& name) {
    std::FILE* f = open_or_fail(name, "w");
    std::fprintf(f, "out.dat\n");
    std::fprintf(f, "%10.5f%10.5f\n", m.dt, m.damp);
    std::fprintf(f, "%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", m.nn, m.ne, m.nb, m.nm, 0, m.ndime, 0,
                 m.nbe, m.kmax, m.nmax, m.iln);
    std::fprintf(f, "%5d\n", 0);
    for (int n = 1; n <= m.nn; ++n) // number, x, y
        std::fprintf(f, "%5d%15.5f%15.5f\n", n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1]);
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material
        const int* c = &m.nod[4 * (e - 1)];
        std::fprintf(f, "%5d%5d%5d%5d%5d\n", e, c[0], c[1], c[2], c[3]);
    }
    write_materials_restraints_loads(f, m);
    close_written(f, name);
    std::printf("*** renumbered input data file %s generated ***\n", name.c_str());
}

} // namespace model
