// Writers of the mesh layout and the renumbered layout.
#include "write.hpp"

#include "error.hpp"
#include "format.hpp"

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
    print(f, "%10.5f%10.5f\n", dt, damp);
}

namespace {

double distance(const Model& m, int a, int b) {
    double dx = m.cord[2 * (a - 1)] - m.cord[2 * (b - 1)];
    double dy = m.cord[2 * (a - 1) + 1] - m.cord[2 * (b - 1) + 1];
    return std::sqrt(dx * dx + dy * dy);
}

// A value wider than its fixed field runs into the field before it and reads
// back as another value; such a model is refused before anything of the
// record is written, naming the record and the field.
void check_real(const char* fmt, double v, int width, const char* record, int number,
                const char* field) {
    std::string text;
    if (print_runtime_to(text, fmt, v) > width)
        fail("%s %d: the %s %s does not fit the %d columns of its field in the model file", record,
             number, field, text.c_str(), width);
}

void check_int(int v, int width, const char* record, int number, const char* field) {
    check_real("%.0f", static_cast<double>(v), width, record, number, field);
}

// Every number of the records both layouts write with these widths.
void check_fields(const Model& m, bool with_z, int count_width) {
    check_real("%.5f", m.dt, 10, "the time-step line", 1, "time step");
    check_real("%.5f", m.damp, 10, "the time-step line", 1, "damping");
    const int counts[] = {m.nb, m.nm, m.nl, m.ndime, m.nstr, m.nbe, m.kmax, m.nmax, m.iln};
    check_int(m.nn, count_width, "the counts line", 1, "node count");
    check_int(m.ne, count_width, "the counts line", 1, "element count");
    for (int c : counts) check_int(c, 5, "the counts line", 1, "count");
    for (int n = 1; n <= m.nn; ++n) {
        check_int(n, 5, "node", n, "number");
        check_real("%.5f", m.cord[2 * (n - 1)], 15, "node", n, "x coordinate");
        check_real("%.5f", m.cord[2 * (n - 1) + 1], 15, "node", n, "y coordinate");
        if (with_z && !m.z.empty()) check_real("%.5f", m.z[n - 1], 15, "node", n, "z coordinate");
    }
    for (int e = 1; e <= m.ne; ++e) {
        check_int(e, 5, "element", e, "number");
        check_int(m.nod[4 * (e - 1) + 3], 5, "element", e, "material");
    }
    for (int k = 1; k <= m.nm; ++k) {
        const Material& a = m.amat[k - 1];
        check_int(a.type, 5, "material", k, "type");
        for (double v : {a.nu, a.e, a.t, a.p4, a.p5})
            check_real("%.5e", v, 12, "material", k, "constant");
    }
    for (const Restraint& r : m.nco)
        for (int v : {r.fx, r.fy, r.f3}) check_int(v, 5, "restraint of node", r.node, "flag");
    if (m.iln > 0) {
        int n = load_list_length(m.ncload, m.nn);
        for (int k = 0; k < n; ++k) {
            const Load& l = m.ncload[k];
            check_int(l.node, 5, "load record", k + 1, "node");
            for (double v : {l.fx, l.fy, l.f3})
                check_real("%.5f", v, 15, "load on node", l.node, "component");
        }
    }
}

// Records both layouts write alike: material, restraint, load.
void write_materials_restraints_loads(std::FILE* f, const Model& m) {
    for (int k = 0; k < m.nm; ++k) {
        const Material& a = m.amat[k]; // number, type, nu, E, t, property 4, property 5
        print(f, "%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n", k + 1, a.type, a.nu, a.e, a.t, a.p4,
              a.p5);
    }
    for (const Restraint& r : m.nco) // node, x flag, y flag, third flag
        print(f, "%5d%5d%5d%5d\n", r.node, r.fx, r.fy, r.f3);
    if (m.iln > 0) {
        int n = load_list_length(m.ncload, m.nn);
        for (int k = 0; k < n; ++k) { // node, Fx, Fy, third component
            const Load& l = m.ncload[k];
            print(f, "%5d%15.5f%15.5f%15.5f\n", l.node, l.fx, l.fy, l.f3);
        }
    }
}

} // namespace

void write_mesh_body(std::FILE* f, const Model& m) {
    check_fields(m, true, 6);
    print(f, "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", m.nn, m.ne, m.nb, m.nm, m.nl, m.ndime, m.nstr,
          m.nbe, m.kmax, m.nmax, m.iln);
    print(f, "%5d\n", m.nq);
    for (int n = 1; n <= m.nn; ++n) // number, x, y, z
        print(f, "%5d%15.5f%15.5f%15.5f\n", n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1],
              m.z.empty() ? 0.0 : m.z[n - 1]);
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material, sides 1-2, 2-3, 3-1
        const int* c = &m.nod[4 * (e - 1)];
        print(f, "%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f\n", e, c[0], c[1], c[2], c[3],
              distance(m, c[0], c[1]), distance(m, c[1], c[2]), distance(m, c[2], c[0]));
    }
    for (int l = 1; l <= m.nl; ++l) { // number, nodes 1 and 2, material, length 1-2
        const int* c = &m.nodl[3 * (l - 1)];
        print(f, "%5d%5d%5d%5d%15.8f\n", l, c[0], c[1], c[2], distance(m, c[0], c[1]));
    }
    for (int q = 1; q <= m.nq; ++q) { // number, corners 1 to 4, material
        const int* c = &m.nodq[5 * (q - 1)];
        print(f, "%5d%5d%5d%5d%5d%5d\n", q, c[0], c[1], c[2], c[3], c[4]);
    }
    write_materials_restraints_loads(f, m);
    for (int s = 0; s < m.nstr; ++s) { // links k, then eight node numbers
        const auto& n = m.nsnod[s];
        print(f, "%5d\n", m.ngs[s]);
        print(f, "%5d%5d%5d%5d%5d%5d%5d%5d\n", n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    }
}

std::string renumbered_name(const std::string& project) {
    std::string base = project;
    if (!base.empty()) base.pop_back();
    return base + "_.dat";
}

void routput(const Model& m, const std::string& name) {
    check_fields(m, false, 5);
    std::FILE* f = open_or_fail(name, "w");
    print(f, "out.dat\n");
    print(f, "%10.5f%10.5f\n", m.dt, m.damp);
    print(f, "%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", m.nn, m.ne, m.nb, m.nm, 0, m.ndime, 0, m.nbe,
          m.kmax, m.nmax, m.iln);
    print(f, "%5d\n", 0);
    for (int n = 1; n <= m.nn; ++n) // number, x, y
        print(f, "%5d%15.5f%15.5f\n", n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1]);
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material
        const int* c = &m.nod[4 * (e - 1)];
        print(f, "%5d%5d%5d%5d%5d\n", e, c[0], c[1], c[2], c[3]);
    }
    write_materials_restraints_loads(f, m);
    close_written(f, name);
}

void echo_head(std::FILE* out, const Model& m) {
    if (m.head_lines >= 1) std::fputs(m.title.c_str(), out);
    if (m.head_lines >= 2) std::fprintf(out, "%f %f \n", m.dt, m.damp);
}

} // namespace model
