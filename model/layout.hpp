// The record layout of a model file: the fields of every record of the mesh
// layout and of the renumbered layout, each with its width in columns and
// its printf conversion. The writers' formats, the fixed-column widths of
// the readers and the plotter's column positions are all taken from here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace model::layout {

// One field of a record: right-justified in `width` columns, written with
// the printf conversion "%<width><conversion>".
struct Field {
    std::string_view name;       // what the field holds
    int width = 0;               // columns
    std::string_view conversion; // after the width: "d", ".5f", ".5e"
};

using Record = std::span<const Field>;

// --- The records, in file order. Both layouts open with the title line
// (the mesh layout: the title as read; the renumbered layout: "out.dat").

// Time-step line: dt, damping.
inline constexpr Field time_step[] = {{"dt", 10, ".5f"}, {"damp", 10, ".5f"}};

// Counts line of the mesh layout: nodes and elements in 6 columns.
inline constexpr Field counts_mesh[] = {{"nn", 6, "d"},   {"ne", 6, "d"},  {"nb", 5, "d"},
                                        {"nm", 5, "d"},   {"nl", 5, "d"},  {"ndime", 5, "d"},
                                        {"nstr", 5, "d"}, {"nbe", 5, "d"}, {"kmax", 5, "d"},
                                        {"nmax", 5, "d"}, {"iln", 5, "d"}};

// Counts line of the renumbered layout: every count in 5 columns.
inline constexpr Field counts_renumbered[] = {{"nn", 5, "d"},   {"ne", 5, "d"},  {"nb", 5, "d"},
                                              {"nm", 5, "d"},   {"nl", 5, "d"},  {"ndime", 5, "d"},
                                              {"nstr", 5, "d"}, {"nbe", 5, "d"}, {"kmax", 5, "d"},
                                              {"nmax", 5, "d"}, {"iln", 5, "d"}};

// Quadrilateral count.
inline constexpr Field quadrilateral_count[] = {{"nq", 5, "d"}};

// Node of the mesh layout: number, x, y, z.
inline constexpr Field node_mesh[] = {
    {"number", 5, "d"}, {"x", 15, ".5f"}, {"y", 15, ".5f"}, {"z", 15, ".5f"}};

// Node of the renumbered layout: number, x, y.
inline constexpr Field node_renumbered[] = {{"number", 5, "d"}, {"x", 15, ".5f"}, {"y", 15, ".5f"}};

// Element of the mesh layout: number, corners (counterclockwise), material,
// lengths of the sides 1-2, 2-3, 3-1.
inline constexpr Field element_mesh[] = {{"number", 5, "d"},      {"corner 1", 5, "d"},
                                         {"corner 2", 5, "d"},    {"corner 3", 5, "d"},
                                         {"material", 5, "d"},    {"side 1-2", 15, ".8f"},
                                         {"side 2-3", 15, ".8f"}, {"side 3-1", 15, ".8f"}};

// Element of the renumbered layout: number, corners, material.
inline constexpr Field element_renumbered[] = {{"number", 5, "d"},
                                               {"corner 1", 5, "d"},
                                               {"corner 2", 5, "d"},
                                               {"corner 3", 5, "d"},
                                               {"material", 5, "d"}};

// Link: number, nodes 1 and 2, material, length 1-2.
inline constexpr Field link[] = {{"number", 5, "d"},
                                 {"node 1", 5, "d"},
                                 {"node 2", 5, "d"},
                                 {"material", 5, "d"},
                                 {"length", 15, ".8f"}};

// Quadrilateral: number, corners 1 to 4, material.
inline constexpr Field quadrilateral[] = {{"number", 5, "d"},   {"corner 1", 5, "d"},
                                          {"corner 2", 5, "d"}, {"corner 3", 5, "d"},
                                          {"corner 4", 5, "d"}, {"material", 5, "d"}};

// Material: number, type, nu, E, t, property 4, property 5.
inline constexpr Field material[] = {
    {"number", 5, "d"}, {"type", 5, "d"},          {"nu", 12, ".5e"},        {"E", 12, ".5e"},
    {"t", 12, ".5e"},   {"property 4", 12, ".5e"}, {"property 5", 12, ".5e"}};

// Restraint: node, x flag, y flag, third flag.
inline constexpr Field restraint[] = {
    {"node", 5, "d"}, {"x flag", 5, "d"}, {"y flag", 5, "d"}, {"third flag", 5, "d"}};

// Load: node, Fx, Fy, third component.
inline constexpr Field load[] = {
    {"node", 5, "d"}, {"Fx", 15, ".5f"}, {"Fy", 15, ".5f"}, {"third", 15, ".5f"}};

// Node string, first record: its number of links k.
inline constexpr Field string_head[] = {{"links", 5, "d"}};

// Node string, second record: its k + 1 node numbers, 0-filled to eight.
inline constexpr Field string_nodes[] = {{"node 1", 5, "d"}, {"node 2", 5, "d"}, {"node 3", 5, "d"},
                                         {"node 4", 5, "d"}, {"node 5", 5, "d"}, {"node 6", 5, "d"},
                                         {"node 7", 5, "d"}, {"node 8", 5, "d"}};

// --- The wide layout. A model with a number too wide for its field of the
// layouts above (node 100000 in the 5 columns of a node number) is written
// with every integer field of every record in `wide_int` columns, which hold
// any int; the reals keep their fields. Its counts line, eleven fields of
// wide_int columns, is as wide as no counts line of the other layouts, and
// tells every reader which columns the file's records have.
inline constexpr int wide_int = 10;

// Record R of the wide layout: R with each integer field in wide_int columns.
template <const auto& R>
inline constexpr auto wide = [] {
    std::array<Field, std::size(R)> w{};
    for (std::size_t k = 0; k < w.size(); ++k) {
        w[k] = R[k];
        if (R[k].conversion == "d") w[k].width = wide_int;
    }
    return w;
}();

// --- Columns.

// First column (from 1) of field k of record r.
constexpr int column(Record r, std::size_t k) {
    int c = 1;
    for (std::size_t j = 0; j < k; ++j) c += r[j].width;
    return c;
}

// Columns of a whole record, its line end not counted.
constexpr int record_width(Record r) {
    return column(r, r.size()) - 1;
}

// The widths of the fields of a record, as the fixed-column reader takes them.
template <const auto& R>
inline constexpr auto widths = [] {
    std::array<int, std::size(R)> w{};
    for (std::size_t k = 0; k < w.size(); ++k) w[k] = R[k].width;
    return w;
}();

// Decimals of a real field ("%15.5f": 5); 0 for an integer field.
constexpr int precision(const Field& f) {
    int d = 0;
    std::size_t k = f.conversion.find('.');
    if (k == std::string_view::npos) return 0;
    for (++k; k < f.conversion.size() && f.conversion[k] >= '0' && f.conversion[k] <= '9'; ++k)
        d = 10 * d + (f.conversion[k] - '0');
    return d;
}

// The first columns and the decimals of the fields of a record, as tables.
template <const auto& R>
inline constexpr auto columns = [] {
    std::array<int, std::size(R)> c{};
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = column(R, k);
    return c;
}();
template <const auto& R>
inline constexpr auto precisions = [] {
    std::array<int, std::size(R)> d{};
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = precision(R[k]);
    return d;
}();

// Magnitude below which a fixed-point field ("%15.5f") keeps a blank before
// its value, sign included: 10^(width - precision - 3).
constexpr double fixed_limit(const Field& f) {
    double v = 1;
    for (int k = 0; k < f.width - precision(f) - 3; ++k) v *= 10;
    return v;
}

// --- Formats, as text with a terminating 0 for common::print.

namespace detail {

constexpr std::size_t digits(int v) {
    std::size_t n = 1;
    for (; v >= 10; v /= 10) ++n;
    return n;
}

// Characters of "%<width><conversion>" (with_width) or "%<conversion>".
constexpr std::size_t spec_length(const Field& f, bool with_width) {
    return 1 + (with_width ? digits(f.width) : 0) + f.conversion.size();
}

constexpr std::size_t specs_length(Record r, std::size_t first, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t k = first; k < first + count; ++k) n += spec_length(r[k], true);
    return n;
}

template <std::size_t N> struct Builder {
    std::array<char, N> text{};
    std::size_t used = 0;
    constexpr void put(char c) { text[used++] = c; }
    constexpr void put(std::string_view s) {
        for (char c : s) put(c);
    }
    constexpr void put(int v) {
        char d[12]{};
        std::size_t n = 0;
        do {
            d[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n > 0) put(d[--n]);
    }
    constexpr void put_spec(const Field& f, bool with_width, std::string_view conversion) {
        put('%');
        if (with_width) put(f.width);
        put(conversion);
    }
};

} // namespace detail

// "%5d%15.5f...": fields first .. first+count-1 of R, without a line end.
template <const auto& R, std::size_t first = 0, std::size_t count = std::size(R) - first>
inline constexpr auto fields = [] {
    detail::Builder<detail::specs_length(R, first, count) + 1> b;
    for (std::size_t k = first; k < first + count; ++k) b.put_spec(R[k], true, R[k].conversion);
    b.put('\0');
    return b.text;
}();

// The whole record R and its line end: "%5d%5d%5d%5d\n".
template <const auto& R>
inline constexpr auto line = [] {
    detail::Builder<detail::specs_length(R, 0, std::size(R)) + 2> b;
    for (const Field& f : R) b.put_spec(f, true, f.conversion);
    b.put('\n');
    b.put('\0');
    return b.text;
}();

// Field k of R as a text of its width: "%15s".
template <const auto& R, std::size_t k>
inline constexpr auto text_field = [] {
    detail::Builder<1 + detail::digits(R[k].width) + 1 + 1> b;
    b.put_spec(R[k], true, "s");
    b.put('\0');
    return b.text;
}();

// Field k of R without its width, the value's own text: "%.5f".
template <const auto& R, std::size_t k>
inline constexpr auto value = [] {
    detail::Builder<detail::spec_length(R[k], false) + 1> b;
    b.put_spec(R[k], false, R[k].conversion);
    b.put('\0');
    return b.text;
}();

// True when the fields of a open the fields of b, the same in name, columns
// and conversion.
constexpr bool opens(Record a, Record b) {
    if (a.size() > b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].name != b[k].name || a[k].width != b[k].width ||
            a[k].conversion != b[k].conversion)
            return false;
    return true;
}

// The renumbered records are the mesh records cut short, so that one reader
// takes both at the same columns; the counts lines tell the layouts apart by
// their widths; coordinates and loads share one real field.
static_assert(opens(node_renumbered, node_mesh) && opens(element_renumbered, element_mesh));
static_assert(record_width(counts_mesh) != record_width(counts_renumbered));
static_assert(node_mesh[1].width == load[1].width && precision(node_mesh[1]) == precision(load[1]));
// The wide counts line is the same for both layouts, and is told from both.
static_assert(record_width(wide<counts_mesh>) == record_width(wide<counts_renumbered>));
static_assert(record_width(wide<counts_mesh>) != record_width(counts_mesh) &&
              record_width(wide<counts_mesh>) != record_width(counts_renumbered));
static_assert(opens(wide<node_renumbered>, wide<node_mesh>) &&
              opens(wide<element_renumbered>, wide<element_mesh>));

} // namespace model::layout
