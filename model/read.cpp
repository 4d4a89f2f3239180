// Reading a model file: head, nodes, elements, materials, restraints, the
// load list and node strings, checked as they are read.
#include "read.hpp"

#include "common/alloc.hpp"
#include "common/console.hpp"
#include "common/error.hpp"
#include "layout.hpp"
#include "write.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace model {

using common::ask_line;
using common::convert_record;
using common::Error;
using common::fail;
using common::format;
using common::LineReader;
using common::read_record;
using common::RecordName;
using common::reserve_or_fail;

std::string ask_project(std::FILE* in, std::FILE* out) {
    // A name longer than any file name the system can open is cut there.
    constexpr std::size_t longest_name = 4096;
    return ask_line(in, out, "Enter the input file (.dat assumed)\n", longest_name, true);
}

int load_list_length(const std::vector<Load>& loads, int nn) {
    int n = 0;
    for (const Load& l : loads) {
        // The terminating record is counted before the test: with nn = 10 and load nodes 3, 7, 10,
        // 4 the result is 3.
        ++n;
        if (ends_load_list(l, nn)) break;
    }
    return n;
}

namespace {

// The field widths of the written layouts are used when values run together
// (a value that fills its field touches the one before it). A renumbered
// record is read at the columns of the mesh record it opens.
// A file in the wide layout (Model::wide) has every integer field in
// layout::wide_int columns.
template <const auto& R> std::span<const int> widths_of(const Model& m) {
    if (m.wide) return layout::widths<layout::wide<R>>;
    return layout::widths<R>;
}

// RecordName keeps only a view of kind, so the text must outlive the returned name; string
// literals do.
RecordName record_name(const char* kind, int k) {
    return RecordName(kind, k);
}

// Entries reserved ahead at most: a table read from a stream of unknown
// length grows with the records actually read.
constexpr long long reserve_ahead = 1 << 20;

template <class T> void reserve_ahead_or_fail(std::vector<T>& v, long long n, const char* name) {
    // For 3,000,000 nodes cord wants 6,000,000 entries, but only 1,048,576 are asked for here;
    // push_back grows the table beyond that.
    reserve_or_fail(v, std::min(n, reserve_ahead), name);
}

// Characters from the reading position to the end of the file; -1 when the
// file cannot tell (a pipe).
long long characters_left(std::FILE* f) {
    long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(f);
    // The reader goes on from this position, so a failed seek back cannot be answered with -1 like
    // the failures above: the records that follow would be lost.
    if (std::fseek(f, here, SEEK_SET) != 0)
        fail("cannot read the model file again at byte %ld", here);
    return end < here ? -1 : end - here;
}

// Every record takes at least one character (its line end), so counts that
// call for more records than characters are left cannot be right; refused
// before any table is sized by them.
void check_counts_fit(const LineReader& in, const Model& m) {
    long long left = characters_left(in.file);
    if (left < 0) return;
    // The stream stands beyond the reader. For a short file read ahead whole, characters_left
    // gives 0 and the entire rest is in buffered().
    left += in.buffered(); // read ahead by the reader, not yet in a record
    // Starting from 0LL makes the sum long long; two counts of 2,000,000,000 would overflow a
    // 32-bit int. A node string takes two records, and a load list at least one, its terminating
    // record.
    long long records = 0LL + m.nn + m.ne + m.nl + m.nq + m.nm + m.nb + 2LL * m.nstr + (m.iln > 0);
    if (records > left)
        in.fail(format("the counts (nn %d, ne %d, nl %d, nq %d, nm %d, nb %d, nstr %d) call for "
                       "%lld records, but only %lld characters follow",
                       m.nn, m.ne, m.nl, m.nq, m.nm, m.nb, m.nstr, records, left));
}

void check_node(const LineReader& in, const RecordName& what, const char* role, int node, int nn) {
    if (node < 1 || node > nn)
        in.fail(format("%s: %s %d is outside 1..%d", what.text().c_str(), role, node, nn));
}

// Moves past the records without converting their values; only a file that ends too early fails
// here. A count of 0 reads nothing.
void skip(LineReader& in, const char* kind, int count) {
    for (int k = 1; k <= count; ++k) in.expect(record_name(kind, k));
}

void read_nodes(LineReader& in, Model& m) {
    reserve_ahead_or_fail(m.cord, 2LL * m.nn, "cord");
    reserve_ahead_or_fail(m.z, m.nn, "cord");
    double v[4];
    for (int i = 1; i <= m.nn; ++i) {
        read_record(in, record_name("node record", i), "irrR", v, widths_of<layout::node_mesh>(m));
        m.cord.push_back(v[1]);
        m.cord.push_back(v[2]);
        m.z.push_back(v[3]);
    }
}

void read_elements(LineReader& in, Model& m) {
    reserve_ahead_or_fail(m.nod, 1LL * nod_width * m.ne, "nod");
    double v[5];
    for (int e = 1; e <= m.ne; ++e) {
        const RecordName what = record_name("element record", e);
        read_record(in, what, "iiiii", v, widths_of<layout::element_mesh>(m));
        int c[3] = {static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
        int mat = static_cast<int>(v[4]);
        for (int k = 0; k < 3; ++k) check_node(in, what, "corner node", c[k], m.nn);
        if (mat < 1 || mat > m.nm)
            in.fail(format("%s: material %d is outside 1..%d", what.text().c_str(), mat, m.nm));
        const double* x = m.cord.data();
        double xi = x[2 * (c[0] - 1)], yi = x[2 * (c[0] - 1) + 1];
        double xj = x[2 * (c[1] - 1)], yj = x[2 * (c[1] - 1) + 1];
        double xk = x[2 * (c[2] - 1)], yk = x[2 * (c[2] - 1) + 1];
        double a = signed_area(xi, yi, xj, yj, xk, yk);
        // Degenerate: the area vanishes against the square of the longest side.
        double l2 = std::max({(xj - xi) * (xj - xi) + (yj - yi) * (yj - yi),
                              (xk - xj) * (xk - xj) + (yk - yj) * (yk - yj),
                              (xi - xk) * (xi - xk) + (yi - yk) * (yi - yk)});
        if (!std::isfinite(l2))
            in.fail(format("element %d (nodes %d %d %d): its sides are too long for the "
                           "arithmetic (their squares overflow)",
                           e, c[0], c[1], c[2]));
        if (std::fabs(a) <= 1e-12 * l2)
            in.fail(format("element %d (nodes %d %d %d) has zero area", e, c[0], c[1], c[2]));
        if (a < 0)
            in.fail(format("element %d (nodes %d %d %d) runs clockwise; corners must run "
                           "counterclockwise",
                           e, c[0], c[1], c[2]));
        m.nod.resize(m.nod.size() + nod_width);
        set_element(m.nod, e - 1, c[0], c[1], c[2], mat);
    }
}

void read_links(LineReader& in, Model& m, bool keep_all) {
    if (!keep_all) return skip(in, "link record", m.nl);
    double v[4];
    for (int l = 1; l <= m.nl; ++l) {
        const RecordName what = record_name("link record", l);
        read_record(in, what, "iiii", v, widths_of<layout::link>(m));
        for (int k = 1; k <= 2; ++k) check_node(in, what, "node", static_cast<int>(v[k]), m.nn);
        m.nodl.insert(m.nodl.end(),
                      {static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])});
    }
}

void read_quadrilaterals(LineReader& in, Model& m, bool keep_all) {
    if (!keep_all) return skip(in, "quadrilateral record", m.nq);
    double v[6];
    for (int q = 1; q <= m.nq; ++q) {
        const RecordName what = record_name("quadrilateral record", q);
        read_record(in, what, "iiiiii", v, widths_of<layout::quadrilateral>(m));
        for (int k = 1; k <= 4; ++k)
            check_node(in, what, "corner node", static_cast<int>(v[k]), m.nn);
        for (int k = 1; k <= 5; ++k) m.nodq.push_back(static_cast<int>(v[k]));
    }
}

// Largest E t / (1 - nu^2) of a used material: the element stiffness is
// that times ratios of the element's sides, and must stay a finite number.
constexpr double stiffness_limit = 1e300;

// Reads the materials and checks those that elements use.
void read_materials(LineReader& in, Model& m) {
    reserve_ahead_or_fail(m.amat, m.nm, "amat");
    std::vector<int> lines;
    double v[7];
    for (int k = 1; k <= m.nm; ++k) {
        read_record(in, record_name("material record", k), "iirrrRR", v,
                    widths_of<layout::material>(m));
        m.amat.push_back({static_cast<int>(v[1]), v[2], v[3], v[4], v[5], v[6]});
        lines.push_back(in.line);
    }
    for (int e = 1; e <= m.ne; ++e) {
        int k = material_of(m, e - 1);
        const Material& mt = m.amat[k - 1];
        const char* why = nullptr;
        if (!(mt.e > 0))
            why = "Young's modulus E must be > 0";
        else if (!(mt.t > 0))
            why = "thickness t must be > 0";
        else if (!(std::fabs(mt.nu) < 1))
            why = "Poisson's ratio must lie between -1 and 1";
        else if (!(mt.e * mt.t / (1 - mt.nu * mt.nu) < stiffness_limit))
            why = "E t / (1 - nu^2) must stay below 1e300, or the stiffness overflows";
        if (why)
            fail("%s, line %d: material %d (used by element %d): %s", in.name.c_str(), lines[k - 1],
                 k, e, why);
    }
}

void read_restraints(LineReader& in, Model& m) {
    reserve_ahead_or_fail(m.nco, m.nb, "nco");
    double v[4];
    for (int k = 1; k <= m.nb; ++k) {
        const RecordName what = record_name("restraint record", k);
        read_record(in, what, "iiiI", v, widths_of<layout::restraint>(m));
        int node = static_cast<int>(v[0]);
        check_node(in, what, "node", node, m.nn);
        m.nco.push_back(
            {node, static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])});
    }
}

// The load list: records up to and including the first whose node is >= nn.
void read_loads(LineReader& in, Model& m) {
    if (m.iln <= 0) return;
    double v[4];
    for (int k = 1;; ++k) {
        const RecordName what = record_name("load record", k);
        if (!in.next())
            fail("%s: the file ends after line %d, before the load list ends (a load record "
                 "for node %d or above)",
                 in.name.c_str(), in.line, m.nn);
        convert_record(in, what, "irrR", v, widths_of<layout::load>(m));
        Load l{static_cast<int>(v[0]), v[1], v[2], v[3]};
        if (l.node < 1)
            in.fail(format("%s: node %d is outside 1..%d", what.text().c_str(), l.node, m.nn));
        m.ncload.push_back(l);
        if (ends_load_list(l, m.nn)) break;
    }
    m.iln = static_cast<int>(m.ncload.size());
}

void read_strings(LineReader& in, Model& m, bool keep_all) {
    double v[std::size(layout::string_nodes)];
    for (int s = 1; s <= m.nstr; ++s) {
        const std::string what = record_name("node string", s).text();
        if (!keep_all) {
            in.expect(what);
            in.expect(what + " nodes");
            continue;
        }
        read_record(in, what, "i", v, widths_of<layout::string_head>(m));
        int k = static_cast<int>(v[0]);
        const int most = static_cast<int>(std::size(layout::string_nodes)) - 1;
        if (k < 0 || k > most)
            in.fail(format("%s: %d links; a string has 0 to %d", what.c_str(), k, most));
        std::string kinds(std::size(layout::string_nodes), 'I');
        for (int j = 0; j <= k; ++j) kinds[j] = 'i';
        read_record(in, what + " nodes", kinds, v, widths_of<layout::string_nodes>(m));
        std::vector<int> nodes(static_cast<std::size_t>(k) + 1);
        for (int j = 0; j <= k; ++j) {
            nodes[j] = static_cast<int>(v[j]);
            check_node(in, what, "node", nodes[j], m.nn);
        }
        m.ngs.push_back(k);
        m.nsnod.push_back(std::move(nodes));
    }
}

} // namespace

void read_head(LineReader& in, Model& m) {
    in.expect("the title line");
    m.title = in.raw;
    m.head_lines = 1;
    double v[std::size(layout::counts_mesh)];
    read_record(in, "the time-step line", "rr", v);
    m.dt = v[0];
    m.damp = v[1];
    m.head_lines = 2;
    in.expect("the counts line");
    // The renumbered layout's counts line and the wide layout's are told by
    // their widths.
    using layout::widths;
    const std::size_t width = in.text().size();
    m.wide =
        width == static_cast<std::size_t>(layout::record_width(layout::wide<layout::counts_mesh>));
    std::span<const int> columns = widths_of<layout::counts_mesh>(m);
    if (width == static_cast<std::size_t>(layout::record_width(layout::counts_renumbered)))
        columns = widths<layout::counts_renumbered>;
    convert_record(in, "the counts line", "iiiiiiiiiii", v, columns);
    int* counts[] = {&m.nn,   &m.ne,  &m.nb,   &m.nm,   &m.nl, &m.ndime,
                     &m.nstr, &m.nbe, &m.kmax, &m.nmax, &m.iln};
    for (int k = 0; k < 11; ++k) *counts[k] = static_cast<int>(v[k]);
    const char* names[] = {"nn", "ne", "nb", "nm", "nl", "nstr"};
    int values[] = {m.nn, m.ne, m.nb, m.nm, m.nl, m.nstr};
    for (int k = 0; k < 6; ++k)
        if (values[k] < 0) in.fail(format("negative count %s = %d", names[k], values[k]));
    // read at the columns of the first count of the counts line
    read_record(in, "the quadrilateral count", "i", v, widths_of<layout::counts_mesh>(m));
    m.nq = static_cast<int>(v[0]);
    if (m.nq < 0) in.fail(format("negative count nq = %d", m.nq));
    check_counts_fit(in, m);
}

// The calls follow the order of the records in the file and cannot be rearranged. The tables are
// appended to, not cleared, so m must arrive with them empty.
void read_body(LineReader& in, Model& m, bool keep_all) {
    read_nodes(in, m);
    read_elements(in, m);
    read_links(in, m, keep_all);
    read_quadrilaterals(in, m, keep_all);
    read_materials(in, m);
    read_restraints(in, m);
    read_loads(in, m);
    read_strings(in, m, keep_all);
}

// The members are initialized in the order of their declaration: name before the fopen that uses
// it, file before the reader that takes it. When the open fails, the reader has merely stored a
// null pointer, and the constructor fails before anything is read.
ModelFile::ModelFile(const std::string& project)
    : name(project + ".dat"), file(std::fopen(name.c_str(), "r")), in(file, name) {
    if (!file) fail("cannot open %s", name.c_str());
}

ModelFile::~ModelFile() {
    if (file) std::fclose(file);
}

void read_echoed_head(LineReader& in, Model& m, std::FILE* out) {
    try {
        read_head(in, m);
    } catch (const Error&) {
        echo_head(out, m);
        // Rethrows the same exception, so the caller still gets the original message after the
        // echo.
        throw;
    }
    echo_head(out, m);
}

void rinput(Model& m, const std::string& project) {
    ModelFile f(project);
    read_head(f.in, m);
    read_body(f.in, m, false);
}

} // namespace model
