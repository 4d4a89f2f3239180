// Reading input.dat into the model at the fixed columns of the mesh layout,
// and its echo in the plot listing plotout.dat.
#include "common/alloc.hpp"
#include "common/error.hpp"
#include "fields.hpp"
#include "model/layout.hpp"
#include "psplot.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace psplot {

namespace layout = model::layout;

constexpr int material_numbers = 20; // material numbers accepted beyond nm, up to this

// The text is written by its length, not as a format, so a "%" in a title is listed as it stands.
void list_line(Plot& p, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), p.listing);
    std::fputc('\n', p.listing);
}

namespace {

// A label followed by an integer in w columns.
std::string labelled(const char* label, long long v, int w) {
    std::string s = label;
    put_int(s, v, w);
    return s;
}

// A count of the listing: a label and the count in 5 columns, or in full
// when it is wider (a model of the wide layout).
std::string counted(const char* label, long long v) {
    int digits = v < 0 ? 2 : 1;
    for (long long rest = v < 0 ? -v : v; rest >= 10; rest /= 10) ++digits;
    return labelled(label, v, std::max(5, digits));
}

// Appends a label and an integer in w columns.
void add_int(std::string& s, const char* label, long long v, int w) {
    s += label;
    put_int(s, v, w);
}

// Field k of record R of the current line, as an integer; as a real whose
// last digits are the field's decimals when it has no point. The columns are
// those of the wide layout when the model was read from one (Model::wide).
template <const auto& R>
int int_field(const model::Model& m, const Source& in, std::size_t k, Blanks blanks,
              const char* what) {
    using layout::wide;
    if (m.wide)
        return int_at(in, layout::columns<wide<R>>[k], layout::widths<wide<R>>[k], blanks, what);
    return int_at(in, layout::columns<R>[k], layout::widths<R>[k], blanks, what);
}
template <const auto& R>
double real_field(const model::Model& m, const Source& in, std::size_t k, Blanks blanks,
                  const char* what) {
    using layout::wide;
    if (m.wide)
        return real_at(in, layout::columns<wide<R>>[k], layout::widths<wide<R>>[k],
                       layout::precisions<R>[k], blanks, what);
    return real_at(in, layout::columns<R>[k], layout::widths<R>[k], layout::precisions<R>[k],
                   blanks, what);
}

// Coordinate j (0 x, 1 y, 2 z) of node n, counted from 1.
double& coordinate(model::Model& m, int n, int j) {
    return j < 2 ? m.cord[2 * (n - 1) + j] : m.z[n - 1];
}

// The five constants of a material in their file order, and the ndime flags
// of a restraint after its node.
double& constant(model::Material& a, int j) {
    double* c[] = {&a.nu, &a.e, &a.t, &a.p4, &a.p5};
    return *c[j];
}
int& restraint_field(model::Restraint& r, int j) {
    int* c[] = {&r.node, &r.fx, &r.fy, &r.f3};
    return *c[j];
}

// A node number of a record must name one of the nodes 1..nn.
void check_node(const model::Model& m, const Source& in, int n, const char* what) {
    if (n < 1 || n > m.nn)
        common::fail("%s, line %d: %s %d is not a node of the model", in.name.c_str(), in.line,
                     what, n);
}

// A count of records, as listed under `label`, is 0 or more.
void check_count(const Source& in, const char* label, int v) {
    if (v < 0) common::fail("%s, line %d: %s %d is negative", in.name.c_str(), in.line, label, v);
}

// Every record takes a line of its own, so counts that call for more records
// than the file has characters left cannot be right: refused before a table
// is sized by them (a file that cannot tell, a pipe, is not checked).
void check_counts_fit(const Source& in, const model::Model& m) {
    const long here = std::ftell(in.file);
    if (here < 0 || std::fseek(in.file, 0, SEEK_END) != 0) return;
    const long end = std::ftell(in.file);
    if (std::fseek(in.file, here, SEEK_SET) != 0)
        common::fail("cannot read %s again at byte %ld", in.name.c_str(), here);
    const long long records = 0LL + m.nn + m.ne + m.nl + m.nq + m.nm + m.nb + m.nstr;
    if (end >= here && records > end - here)
        common::fail("%s, line %d: the counts call for %lld records, but only %ld characters "
                     "follow",
                     in.name.c_str(), in.line, records, end - here);
}

// Title, time-step line, counts and quadrilateral count; lists them. The
// counts of records are 0 or more, and ndime is 2 or 3: the coordinates x, y
// (and z) that the views draw.
void read_head(Plot& p, Source& in) {
    model::Model& m = p.model;
    need_line(in, "the title");
    m.title = in.text;
    m.head_lines = 1;
    need_line(in, "the time-step line");
    m.dt = real_field<layout::time_step>(m, in, 0, Blanks::zero, "dt");
    m.damp = real_field<layout::time_step>(m, in, 1, Blanks::zero, "damp");
    m.head_lines = 2;
    need_line(in, "the counts line");
    // The wide layout is told by the width of its counts line.
    m.wide = in.text.size() ==
             static_cast<std::size_t>(layout::record_width(layout::wide<layout::counts_mesh>));
    int* counts[] = {&m.nn,   &m.ne,  &m.nb,   &m.nm,   &m.nl, &m.ndime,
                     &m.nstr, &m.nbe, &m.kmax, &m.nmax, &m.iln};
    for (std::size_t k = 0; k < std::size(counts); ++k)
        *counts[k] = int_field<layout::counts_mesh>(
            m, in, k, Blanks::zero, std::string(layout::counts_mesh[k].name).c_str());
    if (m.ndime < 0 || m.ndime > 3)
        common::fail("%s, line %d: no of dimensions %d is not 0 to 3", in.name.c_str(), in.line,
                     m.ndime);
    const std::pair<const char*, int> records[] = {{"no of nodes", m.nn},
                                                   {"no of elements", m.ne},
                                                   {"no of restrained boundary nodes", m.nb},
                                                   {"no of material types", m.nm},
                                                   {"no of links", m.nl},
                                                   {"no of strs", m.nstr}};
    for (const auto& [label, v] : records) check_count(in, label, v);
    if (m.ndime < 2)
        common::fail(
            "%s, line %d: no of dimensions %d cannot be drawn: a plane drawing needs 2 or 3",
            in.name.c_str(), in.line, m.ndime);
    need_line(in, "the quadrilateral count");
    // at the columns of the first count of the counts line
    m.nq = int_field<layout::counts_mesh>(m, in, 0, Blanks::zero, "nq");
    check_count(in, "no of quadrilaterals", m.nq);
    check_counts_fit(in, m);

    std::string title = m.title.substr(0, title_width);
    title.resize(title_width, ' ');
    list_line(p, "");
    list_line(p, "");
    list_line(p, " data and results  ");
    list_line(p, " " + title);
    list_line(p, "");
    std::string s = " timestep  dt=";
    put_fixed(s, m.dt, 10, 5);
    s += "     damp=";
    put_fixed(s, m.damp, 10, 5);
    list_line(p, s);
    list_line(p, "");
    list_line(p, counted(" no of nodes=", m.nn));
    list_line(p, counted(" no of elements=", m.ne));
    list_line(p, counted(" no of restrained boundary nodes=", m.nb));
    list_line(p, counted(" no of material types=", m.nm));
    list_line(p, counted(" no of links=", m.nl));
    list_line(p, counted(" no of dimensions=", m.ndime));
    list_line(p, counted(" no of strs=", m.nstr));
    list_line(p, counted(" no beams=", m.nbe));
    list_line(p, counted(" no of itgrps=", m.kmax));
    list_line(p, counted(" no of itbtwp=", m.nmax));
    list_line(p, "");
    list_line(p, counted(" no of quadrilaterals=", m.nq));
    list_line(p, counted(" o if no loads=", m.iln));
}

// nn node records, one for each node 1..nn, stored under their own numbers;
// lists nodes 1..nn.
void read_nodes(Plot& p, Source& in) {
    model::Model& m = p.model;
    common::alloc_array(m.cord, 2LL * m.nn, "cord");
    common::alloc_array(m.z, m.nn, "cord");
    std::vector<bool> given(m.z.size(), false);
    for (int k = 1; k <= m.nn; ++k) {
        need_line(in, "all node records are read");
        int n = int_field<layout::node_mesh>(m, in, 0, Blanks::zero, "node number");
        if (n < 1 || n > m.nn)
            common::fail("%s, line %d: node number %d is not 1 to %d", in.name.c_str(), in.line, n,
                         m.nn);
        if (given[n - 1])
            common::fail("%s, line %d: node number %d is given twice", in.name.c_str(), in.line, n);
        given[n - 1] = true;
        for (int j = 0; j < m.ndime; ++j)
            coordinate(m, n, j) =
                real_field<layout::node_mesh>(m, in, 1 + j, Blanks::zero, "coordinate");
    }
    for (int n = 1; n <= m.nn; ++n) {
        std::string s = labelled(" node=", n, 5);
        s += "          cords=";
        for (int j = 0; j < m.ndime; ++j) {
            s += "  ";
            put_fixed(s, coordinate(m, n, j), 10, 4);
        }
        list_line(p, s);
    }
}

// Elements, links and quadrilaterals, by record position; lists them.
void read_members(Plot& p, Source& in) {
    model::Model& m = p.model;
    common::alloc_array(m.nod, 1LL * model::nod_width * m.ne, "nod");
    for (int i = 1; i <= m.ne; ++i) {
        need_line(in, "all element records are read");
        int e[4];
        for (int j = 0; j < 4; ++j)
            e[j] = int_field<layout::element_mesh>(m, in, 1 + j, Blanks::zero, "element field");
        for (int j = 0; j < 3; ++j) check_node(m, in, e[j], "corner");
        model::set_element(m.nod, i - 1, e[0], e[1], e[2], e[3]);
    }
    for (int i = 1; i <= m.ne; ++i) {
        const auto c = model::corners(m, i - 1);
        std::string s = labelled(" element=", i, 3);
        add_int(s, "  node1=", c[0], 3);
        add_int(s, "  node2=", c[1], 3);
        add_int(s, "  node3=", c[2], 3);
        add_int(s, "  mat no=", model::material_of(m, i - 1), 5);
        list_line(p, s);
    }
    common::alloc_array(m.nodl, 3LL * m.nl, "nodl");
    for (int i = 1; i <= m.nl; ++i) {
        need_line(in, "all link records are read");
        int* l = &m.nodl[3 * (i - 1)];
        for (int j = 0; j < 3; ++j)
            l[j] = int_field<layout::link>(m, in, 1 + j, Blanks::zero, "link field");
        for (int j = 0; j < 2; ++j) check_node(m, in, l[j], "end node");
    }
    for (int i = 1; i <= m.nl; ++i) {
        const int* l = &m.nodl[3 * (i - 1)];
        std::string s = labelled(" link=", i, 3);
        add_int(s, "  node1=", l[0], 3);
        add_int(s, "  node2=", l[1], 3);
        add_int(s, "  mat no=", l[2], 5);
        list_line(p, s);
    }
    common::alloc_array(m.nodq, 5LL * m.nq, "nodq");
    for (int q = 1; q <= m.nq; ++q) {
        need_line(in, "all quadrilateral records are read");
        int* r = &m.nodq[5 * (q - 1)];
        for (int j = 0; j < 5; ++j)
            r[j] =
                int_field<layout::quadrilateral>(m, in, 1 + j, Blanks::zero, "quadrilateral field");
        for (int j = 0; j < 4; ++j) check_node(m, in, r[j], "corner");
    }
    if (m.nq > 0) {
        list_line(p, "");
        list_line(p, " quadrilateral elements ");
        list_line(p, " element          nodal topology             material no");
        for (int q = 1; q <= m.nq; ++q) {
            const int* r = &m.nodq[5 * (q - 1)];
            std::string s = "   ";
            put_int(s, q, 5);
            s += "     ";
            for (int j = 0; j < 4; ++j) put_int(s, r[j], 5);
            s += "     ";
            put_int(s, r[4], 5);
            list_line(p, s);
        }
    }
}

// Materials under their numbers, then the restraint records; lists each as read.
void read_materials_restraints(Plot& p, Source& in) {
    model::Model& m = p.model;
    int most = std::max(m.nm, material_numbers);
    common::alloc_array(m.amat, m.nm, "amat");
    list_line(p, "");
    list_line(p, " material data");
    for (int k = 1; k <= m.nm; ++k) {
        need_line(in, "all material records are read");
        int n = int_field<layout::material>(m, in, 0, Blanks::zero, "material number");
        if (n < 1 || n > most)
            common::fail("%s, line %d: material number %d is not 1 to %d", in.name.c_str(), in.line,
                         n, most);
        if (n > static_cast<int>(m.amat.size())) m.amat.resize(static_cast<std::size_t>(n), {});
        model::Material& a = m.amat[n - 1];
        a.type = int_field<layout::material>(m, in, 1, Blanks::zero, "material type");
        for (int j = 0; j < 5; ++j)
            constant(a, j) =
                real_field<layout::material>(m, in, 2 + j, Blanks::zero, "material constant");
        std::string s = "  material number";
        put_int(s, n, 2);
        s += "   ";
        put_int(s, a.type, 5);
        s += "     ";
        for (int j = 0; j < 5; ++j) {
            s += "   ";
            put_exp(s, constant(a, j), 12, 5);
        }
        list_line(p, s);
    }
    common::alloc_array(m.nco, m.nb, "nco");
    list_line(p, "");
    list_line(p, " boundary conditions");
    for (int i = 1; i <= m.nb; ++i) {
        need_line(in, "all restraint records are read");
        model::Restraint& r = m.nco[i - 1];
        for (int j = 0; j <= m.ndime; ++j)
            restraint_field(r, j) =
                int_field<layout::restraint>(m, in, j, Blanks::zero, "restraint field");
        std::string s = labelled(" node=", r.node, 5);
        s += "     ";
        for (int j = 1; j <= m.ndime; ++j) {
            s += "     ";
            put_int(s, restraint_field(r, j), 2);
        }
        list_line(p, s);
    }
}

// The load list, up to and including the record that ends it (model::
// ends_load_list: node nn or more); iln counts the records read. Lists each
// as read.
void read_loads(Plot& p, Source& in) {
    model::Model& m = p.model;
    list_line(p, "");
    list_line(p, "");
    list_line(p, "");
    list_line(p, " loading conditions");
    list_line(p, "");
    if (m.iln <= 0) return;
    m.iln = 0;
    m.ncload.clear();
    for (;;) {
        need_line(in, "the load record of the last node");
        model::Load l;
        l.node = int_field<layout::load>(m, in, 0, Blanks::ignore, "load node");
        double* f[] = {&l.fx, &l.fy, &l.f3};
        for (int j = 0; j < m.ndime; ++j)
            *f[j] = real_field<layout::load>(m, in, 1 + j, Blanks::ignore, "load value");
        m.ncload.push_back(l);
        ++m.iln;
        std::string s = labelled(" node=", l.node, 5);
        s += "     ";
        for (int j = 0; j < m.ndime; ++j) {
            s += "    ";
            put_fixed(s, *f[j], 15, 5);
        }
        list_line(p, s);
        if (model::ends_load_list(l, m.nn)) break;
    }
}

} // namespace

// Node strings: each its number of links, then its nodes in records of the
// node-string layout's fields, as many records as the nodes take.
void gsdata(Plot& p, Source& in) {
    model::Model& m = p.model;
    constexpr int per_record = static_cast<int>(std::size(layout::string_nodes));
    m.ngs.assign(static_cast<std::size_t>(m.nstr), 0);
    m.nsnod.assign(static_cast<std::size_t>(m.nstr), {});
    for (int s = 1; s <= m.nstr; ++s) {
        need_line(in, "all node strings are read");
        int n = int_field<layout::string_head>(m, in, 0, Blanks::ignore, "number of links");
        if (n < 0)
            common::fail("%s, line %d: node string %d has %d links", in.name.c_str(), in.line, s,
                         n);
        m.ngs[s - 1] = n;
        auto& nodes = m.nsnod[s - 1];
        nodes.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int k = 0; k <= n; ++k) {
            if (k % per_record == 0) need_line(in, "all string nodes are read");
            nodes[k] = int_field<layout::string_nodes>(
                m, in, static_cast<std::size_t>(k % per_record), Blanks::ignore, "string node");
            check_node(m, in, nodes[k], "string node");
        }
        std::string head = labelled(" string no=", s, 5);
        head += "   no of links=";
        put_int(head, n, 5);
        list_line(p, head);
        list_line(p, " string node:");
        for (int k = 0; k <= n; k += per_record) {
            std::string line = " ";
            for (int j = k; j <= n && j < k + per_record; ++j) put_int(line, nodes[j], 5);
            list_line(p, line);
        }
    }
}

void data(Plot& p) {
    Source& in = p.input;
    read_head(p, in);
    read_nodes(p, in);
    read_members(p, in);
    read_materials_restraints(p, in);
    read_loads(p, in);
    if (p.model.nstr > 0) gsdata(p, in);
    std::fclose(in.file);
    in.file = nullptr;
    // Quadrilateral q is filled from row q, so the rows cover nq as well.
    common::alloc_array(p.val, std::max(p.model.ne, p.model.nq), "val");
    if (p.error_plot) read_errors(p);
    if (p.stress_plot) read_stresses(p);
    maxstr(p);
}

} // namespace psplot
