// Writers of the mesh layout and the renumbered layout.
#include "write.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "common/format.hpp"
#include "layout.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace model {

using common::close_written;
using common::fail;
using common::format;
using common::open_or_fail;
using common::print;
using common::print_runtime_to;

namespace {

// The real field that coordinates and loads share, and the characters of its
// text that leave a blank before the value.
constexpr const layout::Field& real_field = layout::node_mesh[1];
constexpr int real_room = real_field.width - 1;
constexpr int real_decimals = layout::precision(real_field);
constexpr double real_limit = layout::fixed_limit(real_field);

// Record R of the layout written: of the wide layout when Wide.
template <bool Wide, const auto& R> constexpr const auto& rec() {
    if constexpr (Wide)
        return layout::wide<R>;
    else
        return R;
}

} // namespace

void write_mesh_head(std::FILE* f, const std::string& title, double dt, double damp) {
    std::fputs(title.c_str(), f);
    print(f, layout::line<layout::time_step>.data(), dt, damp);
}

double extent(const Model& m) {
    if (m.nn <= 0) return 0;
    double lo[2] = {m.cord[0], m.cord[1]}, hi[2] = {m.cord[0], m.cord[1]};
    for (int n = 0; n < m.nn; ++n)
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::fmin(lo[k], m.cord[2 * n + k]);
            hi[k] = std::fmax(hi[k], m.cord[2 * n + k]);
        }
    return std::fmax(hi[0] - lo[0], hi[1] - lo[1]);
}

double extent_unit(double extent) {
    if (!(std::isfinite(extent) && extent > 0) || extent >= fine_extent) return 1;
    double unit = 1;
    // 1 - 1e-9: an extent of 0.05 written in the model's units is 5 after the
    // product whichever way the product rounds
    while (extent * unit < 5 * (1 - 1e-9) && unit < 1e300) unit *= 10;
    return unit;
}

int coordinate_decimals(double extent) {
    int k = 0;
    for (double u = extent_unit(extent); u > 1.5; u /= 10) ++k;
    return real_decimals + k;
}

namespace {

// The value a written text reads back as.
double read_back(const std::string& t) {
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

} // namespace

std::string real_text(double v, int decimals, bool exact) {
    char buf[400];
    auto fixed = [&](int d) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
        return std::string(buf, r.ptr);
    };
    std::string text = fixed(std::min(decimals, 300));
    if (!std::isfinite(v) ||
        (static_cast<int>(text.size()) <= real_room && (!exact || read_back(text) == v)))
        return text;
    // The nearest of the fixed form with as many decimals as fit (a point
    // always, which the fixed-column reader needs) and the exponent form with
    // as many digits as fit; the fixed form on a tie.
    std::string best;
    double best_error = std::numeric_limits<double>::infinity();
    auto consider = [&](const std::string& t) {
        double error = std::fabs(read_back(t) - v);
        if (best.empty() || error < best_error) {
            best = t;
            best_error = error;
        }
    };
    const int whole = static_cast<int>(fixed(0).size()); // sign and integer digits
    for (int d = real_room - whole; d >= 1; --d) {
        std::string t = fixed(d);
        if (static_cast<int>(t.size()) <= real_room) {
            consider(t);
            break;
        }
    }
    for (int p = 8; p >= 0; --p) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, p);
        if (r.ptr - buf <= real_room) {
            consider(std::string(buf, r.ptr));
            break;
        }
    }
    return best;
}

namespace {

// One coordinate or load field (real_field).
void put_real(std::FILE* f, double v, int decimals, bool exact) {
    if (!std::isfinite(v) || (decimals == real_decimals && !exact && std::fabs(v) < real_limit)) {
        print(f, layout::fields<layout::node_mesh, 1, 1>.data(), v);
        return;
    }
    print(f, layout::text_field<layout::node_mesh, 1>.data(),
          real_text(v, decimals, exact).c_str());
}

// A node record of the mesh layout (z given) or of the renumbered layout,
// with the given decimals: in one formatted record where every coordinate
// keeps the layout's own conversion.
template <bool W>
void put_node(std::FILE* f, int n, double x, double y, const double* z, int decimals) {
    auto plain = [&](double v) { return decimals == real_decimals && std::fabs(v) < real_limit; };
    if (plain(x) && plain(y) && (!z || plain(*z))) {
        if (z)
            print(f, layout::line<rec<W, layout::node_mesh>()>.data(), n, x, y, *z);
        else
            print(f, layout::line<rec<W, layout::node_renumbered>()>.data(), n, x, y);
        return;
    }
    print(f, layout::fields<rec<W, layout::node_mesh>(), 0, 1>.data(), n);
    put_real(f, x, decimals, false);
    put_real(f, y, decimals, false);
    if (z) put_real(f, *z, decimals, false);
    std::fputc('\n', f);
}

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

// Columns of the decimal text of v, a '-' included.
int int_columns(int v) {
    long long rest = v < 0 ? -static_cast<long long>(v) : v;
    int columns = v < 0 ? 2 : 1;
    for (; rest >= 10; rest /= 10) ++columns;
    return columns;
}

// "%.0f" of an integer is its decimal digits after a '-' when negative: the
// text is formed only for the refusal of a value that does not fit.
void check_int(int v, int width, const char* record, int number, const char* field) {
    if (int_columns(v) > width)
        check_real("%.0f", static_cast<double>(v), width, record, number, field);
}

// Calls each(v, width, record, number, field) with every integer that a
// layout with the counts line `counts` writes, and the width of its field
// (wide_int for every one when wide); of the load list, `loads` records.
template <class Each>
void each_int(const Model& m, layout::Record counts, int loads, bool wide, Each each) {
    using namespace layout;
    auto w = [&](const Field& f) { return wide ? wide_int : f.width; };
    const int values[] = {m.nn,   m.ne,  m.nb,   m.nm,   m.nl, m.ndime,
                          m.nstr, m.nbe, m.kmax, m.nmax, m.iln};
    each(m.nn, w(counts[0]), "the counts line", 1, "node count");
    each(m.ne, w(counts[1]), "the counts line", 1, "element count");
    for (std::size_t k = 2; k < counts.size(); ++k)
        each(values[k], w(counts[k]), "the counts line", 1, "count");
    each(m.nq, w(quadrilateral_count[0]), "the quadrilateral count", 1, "count");
    // node numbers 1..nn: the largest is the widest
    if (m.nn > 0) each(m.nn, w(node_mesh[0]), "node", m.nn, "number");
    if (m.ne > 0) each(m.ne, w(element_mesh[0]), "element", m.ne, "number");
    for (int e = 1; e <= m.ne; ++e)
        each(material_of(m, e - 1), w(element_mesh[4]), "element", e, "material");
    if (m.nl > 0) each(m.nl, w(link[0]), "link", m.nl, "number");
    if (m.nq > 0) each(m.nq, w(quadrilateral[0]), "quadrilateral", m.nq, "number");
    for (int k = 1; k <= m.nm; ++k) each(m.amat[k - 1].type, w(material[1]), "material", k, "type");
    if (m.nm > 0) each(m.nm, w(material[0]), "material", m.nm, "number");
    for (const Restraint& r : m.nco)
        for (int v : {r.fx, r.fy, r.f3})
            each(v, w(restraint[1]), "restraint of node", r.node, "flag");
    if (m.iln > 0)
        for (int k = 0; k < loads; ++k)
            each(m.ncload[k].node, w(load[0]), "load record", k + 1, "node");
}

// Every number of the records of a layout with the counts line `counts` but
// the coordinates and loads, whose writer fits every value to its field; of
// the load list, `loads` records. True when the integers need the wide
// layout: one does not fit its field; refused when one does not fit even
// the wide layout's, or a real does not fit its field.
bool check_fields(const Model& m, layout::Record counts, int loads) {
    using namespace layout;
    check_real(value<time_step, 0>.data(), m.dt, time_step[0].width, "the time-step line", 1,
               "time step");
    check_real(value<time_step, 1>.data(), m.damp, time_step[1].width, "the time-step line", 1,
               "damping");
    for (int k = 1; k <= m.nm; ++k) {
        const Material& a = m.amat[k - 1];
        for (double v : {a.nu, a.e, a.t, a.p4, a.p5})
            check_real(value<material, 2>.data(), v, material[2].width, "material", k, "constant");
    }
    bool fits = true;
    each_int(m, counts, loads, false, [&](int v, int width, const char*, int, const char*) {
        if (int_columns(v) > width) fits = false;
    });
    if (fits) return false;
    each_int(m, counts, loads, true, check_int);
    return true;
}

// Records both layouts write alike: material, restraint, load; of the load
// list, `loads` records; in the wide layout when W.
template <bool W> void write_materials_restraints_loads(std::FILE* f, const Model& m, int loads) {
    for (int k = 0; k < m.nm; ++k) {
        const Material& a = m.amat[k]; // number, type, nu, E, t, property 4, property 5
        print(f, layout::line<rec<W, layout::material>()>.data(), k + 1, a.type, a.nu, a.e, a.t,
              a.p4, a.p5);
    }
    for (const Restraint& r : m.nco) // node, x flag, y flag, third flag
        print(f, layout::line<rec<W, layout::restraint>()>.data(), r.node, r.fx, r.fy, r.f3);
    if (m.iln > 0) {
        for (int k = 0; k < loads; ++k) { // node, Fx, Fy, third component
            const Load& l = m.ncload[k];
            print(f, layout::fields<rec<W, layout::load>(), 0, 1>.data(), l.node);
            for (double v : {l.fx, l.fy, l.f3}) put_real(f, v, real_decimals, true);
            std::fputc('\n', f);
        }
    }
}

} // namespace

namespace {

// The records of the mesh layout after the time-step line, their fields
// checked by the caller; in the wide layout when W.
template <bool W> void mesh_records(std::FILE* f, const Model& m, int loads) {
    print(f, layout::line<rec<W, layout::counts_mesh>()>.data(), m.nn, m.ne, m.nb, m.nm, m.nl,
          m.ndime, m.nstr, m.nbe, m.kmax, m.nmax, m.iln);
    print(f, layout::line<rec<W, layout::quadrilateral_count>()>.data(), m.nq);
    const int decimals = coordinate_decimals(extent(m));
    for (int n = 1; n <= m.nn; ++n) { // number, x, y, z
        double z = m.z.empty() ? 0.0 : m.z[n - 1];
        put_node<W>(f, n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1], &z, decimals);
    }
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material, sides 1-2, 2-3, 3-1
        const auto c = corners(m, e - 1);
        print(f, layout::line<rec<W, layout::element_mesh>()>.data(), e, c[0], c[1], c[2],
              material_of(m, e - 1), distance(m, c[0], c[1]), distance(m, c[1], c[2]),
              distance(m, c[2], c[0]));
    }
    for (int l = 1; l <= m.nl; ++l) { // number, nodes 1 and 2, material, length 1-2
        const int* c = &m.nodl[3 * (l - 1)];
        print(f, layout::line<rec<W, layout::link>()>.data(), l, c[0], c[1], c[2],
              distance(m, c[0], c[1]));
    }
    for (int q = 1; q <= m.nq; ++q) { // number, corners 1 to 4, material
        const int* c = &m.nodq[5 * (q - 1)];
        print(f, layout::line<rec<W, layout::quadrilateral>()>.data(), q, c[0], c[1], c[2], c[3],
              c[4]);
    }
    write_materials_restraints_loads<W>(f, m, loads);
    for (int s = 0; s < m.nstr; ++s) { // links k, then its k + 1 nodes, 0-filled to eight
        const std::vector<int>& nodes = m.nsnod[s];
        assert(nodes.size() <= std::size(layout::string_nodes));
        int n[std::size(layout::string_nodes)] = {};
        std::copy(nodes.begin(), nodes.end(), n);
        print(f, layout::line<rec<W, layout::string_head>()>.data(), m.ngs[s]);
        print(f, layout::line<rec<W, layout::string_nodes>()>.data(), n[0], n[1], n[2], n[3], n[4],
              n[5], n[6], n[7]);
    }
}

} // namespace

void write_mesh_body(std::FILE* f, const Model& m) {
    const int loads = load_list_length(m.ncload, m.nn);
    if (check_fields(m, layout::counts_mesh, loads))
        mesh_records<true>(f, m, loads);
    else
        mesh_records<false>(f, m, loads);
}

std::string renumbered_name(const std::string& project) {
    std::string base = project;
    if (!base.empty()) base.pop_back();
    return base + "_.dat";
}

namespace {

// The records of the renumbered layout, their fields checked by the caller;
// in the wide layout when W.
template <bool W> void renumbered_records(std::FILE* f, const Model& m, int loads) {
    print(f, "out.dat\n");
    print(f, layout::line<layout::time_step>.data(), m.dt, m.damp);
    print(f, layout::line<rec<W, layout::counts_renumbered>()>.data(), m.nn, m.ne, m.nb, m.nm, 0,
          m.ndime, 0, m.nbe, m.kmax, m.nmax, m.iln);
    print(f, layout::line<rec<W, layout::quadrilateral_count>()>.data(), 0);
    const int decimals = coordinate_decimals(extent(m));
    for (int n = 1; n <= m.nn; ++n) // number, x, y
        put_node<W>(f, n, m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1], nullptr, decimals);
    for (int e = 1; e <= m.ne; ++e) { // number, corners, material
        const auto c = corners(m, e - 1);
        print(f, layout::line<rec<W, layout::element_renumbered>()>.data(), e, c[0], c[1], c[2],
              material_of(m, e - 1));
    }
    // The whole list: as read it ends at its terminating record, as renumbered
    // with the record beyond the model after the record of the last node.
    write_materials_restraints_loads<W>(f, m, loads);
}

void renumbered_records(std::FILE* f, const Model& m, int loads, bool wide) {
    if (wide)
        renumbered_records<true>(f, m, loads);
    else
        renumbered_records<false>(f, m, loads);
}

} // namespace

void routput(const Model& m, const std::string& name) {
    const int loads = static_cast<int>(m.ncload.size());
    const bool wide = check_fields(m, layout::counts_renumbered, loads);
    std::FILE* f = open_or_fail(name, "w");
    renumbered_records(f, m, loads, wide);
    close_written(f, name);
}

void write_renumbered(std::FILE* f, const Model& m) {
    const int loads = static_cast<int>(m.ncload.size());
    renumbered_records(f, m, loads, check_fields(m, layout::counts_renumbered, loads));
}

void echo_head(std::FILE* out, const Model& m) {
    if (m.head_lines >= 1) std::fputs(m.title.c_str(), out);
    if (m.head_lines >= 2) std::fprintf(out, "%f %f \n", m.dt, m.damp);
}

} // namespace model
