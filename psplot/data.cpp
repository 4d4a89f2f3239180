// Reading input.dat at the fixed columns of the mesh layout, and its echo in
// the plot listing plotout.dat.
#include "common/error.hpp"
#include "fields.hpp"
#include "psplot.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace psplot {

constexpr int real_decimals = 5;     // decimals implied in a real field without a point
constexpr int material_numbers = 20; // material numbers accepted beyond nm, up to this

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

// Appends a label and an integer in w columns.
void add_int(std::string& s, const char* label, long long v, int w) {
    s += label;
    put_int(s, v, w);
}

// A node number of a record must name one of the nodes 1..nn.
void check_node(const Plot& p, const Source& in, int n, const char* what) {
    if (n < 1 || n > p.nn)
        common::fail("%s, line %d: %s %d is not a node of the model", in.name.c_str(), in.line,
                     what, n);
}

// A count of records, as listed under `label`, is 0 or more.
void check_count(const Source& in, const char* label, int v) {
    if (v < 0) common::fail("%s, line %d: %s %d is negative", in.name.c_str(), in.line, label, v);
}

// Title, time-step line, counts and quadrilateral count; lists them. The
// counts of records are 0 or more, and ndime is 2 or 3: the coordinates x, y
// (and z) that the views draw.
void read_head(Plot& p, Source& in) {
    need_line(in, "the title");
    p.title = in.text.substr(0, title_width);
    p.title.resize(title_width, ' ');
    need_line(in, "the time-step line");
    p.dt = real_at(in, 1, 10, real_decimals, Blanks::zero, "dt");
    p.damp = real_at(in, 11, 10, real_decimals, Blanks::zero, "damp");
    need_line(in, "the counts line");
    p.nn = int_at(in, 1, 6, Blanks::zero, "nn");
    p.ne = int_at(in, 7, 6, Blanks::zero, "ne");
    int* counts[] = {&p.nb, &p.nm, &p.nl, &p.ndime, &p.nstr, &p.nbe, &p.kmax, &p.nmax, &p.iln};
    const char* names[] = {"nb", "nm", "nl", "ndime", "nstr", "nbe", "kmax", "nmax", "iln"};
    for (int k = 0; k < 9; ++k) *counts[k] = int_at(in, 13 + 5 * k, 5, Blanks::zero, names[k]);
    if (p.ndime < 0 || p.ndime > 3)
        common::fail("%s, line %d: no of dimensions %d is not 0 to 3", in.name.c_str(), in.line,
                     p.ndime);
    const std::pair<const char*, int> records[] = {{"no of nodes", p.nn},
                                                   {"no of elements", p.ne},
                                                   {"no of restrained boundary nodes", p.nb},
                                                   {"no of material types", p.nm},
                                                   {"no of links", p.nl},
                                                   {"no of strs", p.nstr}};
    for (const auto& [label, v] : records) check_count(in, label, v);
    if (p.ndime < 2)
        common::fail(
            "%s, line %d: no of dimensions %d cannot be drawn: a plane drawing needs 2 or 3",
            in.name.c_str(), in.line, p.ndime);
    need_line(in, "the quadrilateral count");
    p.nq = int_at(in, 1, 6, Blanks::zero, "nq");
    check_count(in, "no of quadrilaterals", p.nq);

    list_line(p, "");
    list_line(p, "");
    list_line(p, " data and results  ");
    list_line(p, " " + p.title);
    list_line(p, "");
    std::string s = " timestep  dt=";
    put_fixed(s, p.dt, 10, 5);
    s += "     damp=";
    put_fixed(s, p.damp, 10, 5);
    list_line(p, s);
    list_line(p, "");
    list_line(p, labelled(" no of nodes=", p.nn, 5));
    list_line(p, labelled(" no of elements=", p.ne, 5));
    list_line(p, labelled(" no of restrained boundary nodes=", p.nb, 5));
    list_line(p, labelled(" no of material types=", p.nm, 5));
    list_line(p, labelled(" no of links=", p.nl, 5));
    list_line(p, labelled(" no of dimensions=", p.ndime, 5));
    list_line(p, labelled(" no of strs=", p.nstr, 5));
    list_line(p, labelled(" no beams=", p.nbe, 5));
    list_line(p, labelled(" no of itgrps=", p.kmax, 5));
    list_line(p, labelled(" no of itbtwp=", p.nmax, 5));
    list_line(p, "");
    list_line(p, labelled(" no of quadrilaterals=", p.nq, 5));
    list_line(p, labelled(" o if no loads=", p.iln, 5));
}

// nn node records, one for each node 1..nn, stored under their own numbers;
// lists nodes 1..nn.
void read_nodes(Plot& p, Source& in) {
    p.cord.assign(static_cast<std::size_t>(p.nn), {0, 0, 0});
    std::vector<bool> given(p.cord.size(), false);
    for (int k = 1; k <= p.nn; ++k) {
        need_line(in, "all node records are read");
        int n = int_at(in, 1, 5, Blanks::zero, "node number");
        if (n < 1 || n > p.nn)
            common::fail("%s, line %d: node number %d is not 1 to %d", in.name.c_str(), in.line, n,
                         p.nn);
        if (given[n - 1])
            common::fail("%s, line %d: node number %d is given twice", in.name.c_str(), in.line, n);
        given[n - 1] = true;
        for (int j = 0; j < p.ndime; ++j)
            p.cord[n - 1][j] =
                real_at(in, 6 + 15 * j, 15, real_decimals, Blanks::zero, "coordinate");
    }
    for (int n = 1; n <= p.nn; ++n) {
        std::string s = labelled(" node=", n, 5);
        s += "          cords=";
        for (int j = 0; j < p.ndime; ++j) {
            s += "  ";
            put_fixed(s, p.cord[n - 1][j], 10, 4);
        }
        list_line(p, s);
    }
}

// Elements, links and quadrilaterals, by record position; lists them.
void read_members(Plot& p, Source& in) {
    p.nod.assign(static_cast<std::size_t>(p.ne), {0, 0, 0, 0});
    for (int i = 1; i <= p.ne; ++i) {
        need_line(in, "all element records are read");
        auto& e = p.nod[i - 1];
        for (int j = 0; j < 4; ++j) e[j] = int_at(in, 6 + 5 * j, 5, Blanks::zero, "element field");
        for (int j = 0; j < 3; ++j) check_node(p, in, e[j], "corner");
    }
    for (int i = 1; i <= p.ne; ++i) {
        const auto& e = p.nod[i - 1];
        std::string s = labelled(" element=", i, 3);
        add_int(s, "  node1=", e[0], 3);
        add_int(s, "  node2=", e[1], 3);
        add_int(s, "  node3=", e[2], 3);
        add_int(s, "  mat no=", e[3], 5);
        list_line(p, s);
    }
    p.nodl.assign(static_cast<std::size_t>(p.nl), {0, 0, 0});
    for (int i = 1; i <= p.nl; ++i) {
        need_line(in, "all link records are read");
        auto& l = p.nodl[i - 1];
        for (int j = 0; j < 3; ++j) l[j] = int_at(in, 6 + 5 * j, 5, Blanks::zero, "link field");
        for (int j = 0; j < 2; ++j) check_node(p, in, l[j], "end node");
    }
    for (int i = 1; i <= p.nl; ++i) {
        const auto& l = p.nodl[i - 1];
        std::string s = labelled(" link=", i, 3);
        add_int(s, "  node1=", l[0], 3);
        add_int(s, "  node2=", l[1], 3);
        add_int(s, "  mat no=", l[2], 5);
        list_line(p, s);
    }
    p.nodq.assign(static_cast<std::size_t>(p.nq), {0, 0, 0, 0, 0});
    for (int q = 1; q <= p.nq; ++q) {
        need_line(in, "all quadrilateral records are read");
        auto& r = p.nodq[q - 1];
        for (int j = 0; j < 5; ++j)
            r[j] = int_at(in, 6 + 5 * j, 5, Blanks::zero, "quadrilateral field");
        for (int j = 0; j < 4; ++j) check_node(p, in, r[j], "corner");
    }
    if (p.nq > 0) {
        list_line(p, "");
        list_line(p, " quadrilateral elements ");
        list_line(p, " element          nodal topology             material no");
        for (int q = 1; q <= p.nq; ++q) {
            const auto& r = p.nodq[q - 1];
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
    int most = std::max(p.nm, material_numbers);
    p.mat.assign(static_cast<std::size_t>(p.nm), 0);
    p.amat.assign(p.mat.size(), {0, 0, 0, 0, 0});
    list_line(p, "");
    list_line(p, " material data");
    for (int k = 1; k <= p.nm; ++k) {
        need_line(in, "all material records are read");
        int m = int_at(in, 1, 5, Blanks::zero, "material number");
        if (m < 1 || m > most)
            common::fail("%s, line %d: material number %d is not 1 to %d", in.name.c_str(), in.line,
                         m, most);
        if (m > static_cast<int>(p.mat.size())) {
            p.mat.resize(static_cast<std::size_t>(m), 0);
            p.amat.resize(static_cast<std::size_t>(m), {0, 0, 0, 0, 0});
        }
        p.mat[m - 1] = int_at(in, 6, 5, Blanks::zero, "material type");
        for (int j = 0; j < 5; ++j)
            p.amat[m - 1][j] =
                real_at(in, 11 + 12 * j, 12, real_decimals, Blanks::zero, "material constant");
        std::string s = "  material number";
        put_int(s, m, 2);
        s += "   ";
        put_int(s, p.mat[m - 1], 5);
        s += "     ";
        for (int j = 0; j < 5; ++j) {
            s += "   ";
            put_exp(s, p.amat[m - 1][j], 12, 5);
        }
        list_line(p, s);
    }
    p.nco.assign(static_cast<std::size_t>(p.nb), {0, 0, 0, 0});
    list_line(p, "");
    list_line(p, " boundary conditions");
    for (int i = 1; i <= p.nb; ++i) {
        need_line(in, "all restraint records are read");
        auto& r = p.nco[i - 1];
        for (int j = 0; j <= p.ndime; ++j)
            r[j] = int_at(in, 1 + 5 * j, 5, Blanks::zero, "restraint field");
        std::string s = labelled(" node=", r[0], 5);
        s += "     ";
        for (int j = 1; j <= p.ndime; ++j) {
            s += "     ";
            put_int(s, r[j], 2);
        }
        list_line(p, s);
    }
}

// The load list, up to and including the first record for node nn or more;
// iln counts the records read. Lists each as read.
void read_loads(Plot& p, Source& in) {
    list_line(p, "");
    list_line(p, "");
    list_line(p, "");
    list_line(p, " loading conditions");
    list_line(p, "");
    if (p.iln <= 0) return;
    p.iln = 0;
    p.nc.clear();
    p.aload.clear();
    for (;;) {
        need_line(in, "the load record of the last node");
        int n = int_at(in, 1, 5, Blanks::ignore, "load node");
        std::array<double, 3> f{0, 0, 0};
        for (int j = 0; j < p.ndime; ++j)
            f[j] = real_at(in, 6 + 15 * j, 15, real_decimals, Blanks::ignore, "load value");
        p.nc.push_back(n);
        p.aload.push_back(f);
        ++p.iln;
        std::string s = labelled(" node=", n, 5);
        s += "     ";
        for (int j = 0; j < p.ndime; ++j) {
            s += "    ";
            put_fixed(s, f[j], 15, 5);
        }
        list_line(p, s);
        if (n >= p.nn) break;
    }
}

} // namespace

void gsdata(Plot& p, Source& in) {
    p.ngs.assign(static_cast<std::size_t>(p.nstr), 0);
    p.nsnod.assign(static_cast<std::size_t>(p.nstr), {});
    for (int s = 1; s <= p.nstr; ++s) {
        need_line(in, "all node strings are read");
        int n = int_at(in, 1, 5, Blanks::ignore, "number of links");
        if (n < 0)
            common::fail("%s, line %d: node string %d has %d links", in.name.c_str(), in.line, s,
                         n);
        p.ngs[s - 1] = n;
        auto& nodes = p.nsnod[s - 1];
        nodes.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int k = 0; k <= n; ++k) {
            if (k % 8 == 0) need_line(in, "all string nodes are read");
            nodes[k] = int_at(in, 1 + 5 * (k % 8), 5, Blanks::ignore, "string node");
            check_node(p, in, nodes[k], "string node");
        }
        std::string head = labelled(" string no=", s, 5);
        head += "   no of links=";
        put_int(head, n, 5);
        list_line(p, head);
        list_line(p, " string node:");
        for (int k = 0; k <= n; k += 8) {
            std::string line = " ";
            for (int j = k; j <= n && j < k + 8; ++j) put_int(line, nodes[j], 5);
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
    if (p.nstr > 0) gsdata(p, in);
    std::fclose(in.file);
    in.file = nullptr;
    // Quadrilateral q is filled from row q, so the rows cover nq as well.
    p.val.assign(static_cast<std::size_t>(std::max(p.ne, p.nq)), {0, 0, 0, 0, 0, 0});
    if (p.error_plot) read_errors(p);
    if (p.stress_plot) read_stresses(p);
    maxstr(p);
}

} // namespace psplot
