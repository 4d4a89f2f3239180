// The VTK XML unstructured grid (.vtu, ASCII): points, triangles, the cell
// data of the stress and error files, the displacements as point data, and
// after each the arrays derived from them.
#include "vtkexport.hpp"

#include "common/error.hpp"
#include "common/rows.hpp"

#include <cstdio>
#include <span>
#include <vector>

namespace vtkexport {

namespace {

// Lines of `per` values each for count values, the last one shorter.
long long lines_of(std::size_t count, std::size_t per) {
    // Rounds the division up: 13 values at six a line give (13 + 5) / 6 = 3 lines, 12 give 17 / 6
    // = 2. A count of 0 gives 0 lines, so the array element is then written with an empty body.
    return static_cast<long long>((count + per - 1) / per);
}

// One ASCII data array, six values to a line (the lines formatted on several
// cores at once: common::write_rows).
void write_array(std::FILE* f, const char* type, const char* name, int components,
                 const std::vector<double>& values, std::size_t stride, std::size_t first,
                 std::size_t count) {
    std::fprintf(f,
                 "        <DataArray type=\"%s\" Name=\"%s\" NumberOfComponents=\"%d\" "
                 "format=\"ascii\">\n",
                 type, name, components);
    // Each line works out its own range from its number alone and shares no running counter with
    // the others, which is what lets lines be formatted out of turn.
    common::write_rows(f, lines_of(count, 6), [&](common::Table& t, long long line) {
        const std::size_t from = static_cast<std::size_t>(line) * 6;
        for (std::size_t k = from; k < count && k < from + 6; ++k)
            t.print("%s%.9g%s", k == from ? "          " : " ", values[k * stride + first],
                    k % 6 == 5 || k + 1 == count ? "\n" : "");
    });
    std::fprintf(f, "        </DataArray>\n");
}

// One Int32 data array of the values, twelve to a line.
void write_ints(std::FILE* f, const char* name, std::span<const int> values) {
    const std::size_t count = values.size();
    std::fprintf(f,
                 "        <DataArray type=\"Int32\" Name=\"%s\" NumberOfComponents=\"1\" "
                 "format=\"ascii\">\n",
                 name);
    // Same layout as write_array but with twelve to a line; the 12 here, in the range and in the
    // newline test (k % 12 == 11) must change together.
    common::write_rows(f, lines_of(count, 12), [&](common::Table& t, long long line) {
        const std::size_t from = static_cast<std::size_t>(line) * 12;
        for (std::size_t k = from; k < count && k < from + 12; ++k)
            t.print("%s%d%s", k == from ? "          " : " ", values[k],
                    k % 12 == 11 || k + 1 == count ? "\n" : "");
    });
    std::fprintf(f, "        </DataArray>\n");
}

// A vector of each node, its x and y at 2(n-1), 2(n-1)+1, with a zero third
// component, as viewers expect.
void write_vectors(std::FILE* f, const char* name, const std::vector<double>& xy, std::size_t nn) {
    std::fprintf(f,
                 "        <DataArray type=\"Float64\" Name=\"%s\" "
                 "NumberOfComponents=\"3\" format=\"ascii\">\n",
                 name);
    // Here n counts from 0, so node 1 of the model is n = 0 and its pair sits at xy[0] and xy[1].
    common::write_rows(f, static_cast<long long>(nn), [&](common::Table& t, long long n) {
        t.print("          %.9g %.9g 0\n", xy[2 * n], xy[2 * n + 1]);
    });
    std::fprintf(f, "        </DataArray>\n");
}

// The point data: displacements, then the derived arrays.
void write_point_data(std::FILE* f, const Export& x) {
    const std::size_t nn = static_cast<std::size_t>(x.model.nn);
    // Testing these two is enough to leave the whole element out: nodal is filled only when
    // derived is set, and node is filled in that case too.
    if (x.disp.empty() && x.node.empty()) return;
    // The attribute names the array a viewer takes as the active vectors, so it must match the
    // name passed to write_vectors and is dropped when there are no displacements.
    std::fprintf(f, "      <PointData%s>\n", x.disp.empty() ? "" : " Vectors=\"displacement\"");
    if (!x.disp.empty()) write_vectors(f, "displacement", x.disp, nn);
    if (!x.node.empty()) write_ints(f, "node", x.node);
    if (!x.nodal.empty()) {
        // The order follows the four values derive_stresses stores per node, since c serves both
        // as index of the name and as offset into nodal.
        const char* names[4] = {"sx_node", "sy_node", "txy_node", "von_mises_node"};
        for (std::size_t c = 0; c < 4; ++c)
            write_array(f, "Float64", names[c], 1, x.nodal, 4, c, nn);
    }
    if (!x.react.empty()) write_vectors(f, "reaction", x.react, nn);
    std::fprintf(f, "      </PointData>\n");
}

} // namespace

void write_vtu(const Export& x, std::FILE* out) {
    const model::Model& m = x.model;
    // Mode "w" empties an existing grid of this name at once, before any data is written.
    std::FILE* f = std::fopen(x.vtu_name.c_str(), "w");
    if (!f) common::fail("cannot open %s", x.vtu_name.c_str());
    const std::size_t nn = static_cast<std::size_t>(m.nn), ne = static_cast<std::size_t>(m.ne);

    std::fprintf(f, "<?xml version=\"1.0\"?>\n");
    std::fprintf(f, "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" "
                    "byte_order=\"LittleEndian\">\n");
    std::fprintf(f, "  <UnstructuredGrid>\n");
    std::fprintf(f, "    <Piece NumberOfPoints=\"%d\" NumberOfCells=\"%d\">\n", m.nn, m.ne);

    write_point_data(f, x);

    // As with the point data, the attribute must repeat the name of an array written below, here
    // error_percent.
    std::fprintf(f, "      <CellData%s>\n", x.err.empty() ? "" : " Scalars=\"error_percent\"");
    // Gathered into a plain vector because write_ints takes a contiguous span; e counts from 0.
    // This array does not depend on any result file.
    std::vector<int> material(ne);
    for (std::size_t e = 0; e < ne; ++e) material[e] = model::material_of(m, e);
    write_ints(f, "material", material);
    if (!x.ste.empty()) {
        // Order of the five values per element in ste: txy of the third element (e = 2) is read at
        // 2 * 5 + 2 = 12.
        const char* names[5] = {"sx", "sy", "txy", "smax", "smin"};
        for (std::size_t c = 0; c < 5; ++c) write_array(f, "Float64", names[c], 1, x.ste, 5, c, ne);
    }
    if (!x.err.empty()) write_array(f, "Float64", "error_percent", 1, x.err, 1, 0, ne);
    if (!x.mises.empty()) write_array(f, "Float64", "von_mises", 1, x.mises, 1, 0, ne);
    std::fprintf(f, "      </CellData>\n");

    std::fprintf(f, "      <Points>\n");
    std::fprintf(f, "        <DataArray type=\"Float64\" NumberOfComponents=\"3\" "
                    "format=\"ascii\">\n");
    // VTK points have three coordinates, so z is written as 0 unless the model holds exactly one z
    // per node.
    common::write_rows(f, static_cast<long long>(nn), [&](common::Table& t, long long n) {
        const std::size_t p = static_cast<std::size_t>(n);
        t.print("          %.9g %.9g %.9g\n", m.cord[2 * p], m.cord[2 * p + 1],
                m.z.size() == nn ? m.z[p] : 0.0);
    });
    std::fprintf(f, "        </DataArray>\n");
    std::fprintf(f, "      </Points>\n");

    // Triangles: corners from 0, three to a cell; VTK_TRIANGLE is type 5.
    std::fprintf(f, "      <Cells>\n");
    std::fprintf(f, "        <DataArray type=\"Int32\" Name=\"connectivity\" format=\"ascii\">\n");
    // Model corners count from 1 and VTK points from 0: corners 4, 7, 5 are written as 3 6 4. This
    // relies on the points above being in node order.
    common::write_rows(f, static_cast<long long>(ne), [&](common::Table& t, long long e) {
        const auto c = model::corners(m, static_cast<std::size_t>(e));
        t.print("          %d %d %d\n", c[0] - 1, c[1] - 1, c[2] - 1);
    });
    std::fprintf(f, "        </DataArray>\n");
    std::fprintf(f, "        <DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">\n");
    // An offset is the end of a cell in the connectivity list, not its start: the first triangle
    // gives 3, the second 6, the last 3 * ne.
    common::write_rows(f, lines_of(ne, 12), [&](common::Table& t, long long line) {
        const std::size_t from = static_cast<std::size_t>(line) * 12;
        for (std::size_t e = from; e < ne && e < from + 12; ++e)
            t.print("%s%lld%s", e == from ? "          " : " ", static_cast<long long>(3 * (e + 1)),
                    e % 12 == 11 || e + 1 == ne ? "\n" : "");
    });
    std::fprintf(f, "        </DataArray>\n");
    std::fprintf(f, "        <DataArray type=\"UInt8\" Name=\"types\" format=\"ascii\">\n");
    common::write_rows(f, lines_of(ne, 24), [&](common::Table& t, long long line) {
        const std::size_t from = static_cast<std::size_t>(line) * 24;
        for (std::size_t e = from; e < ne && e < from + 24; ++e)
            t.print("%s5%s", e == from ? "          " : " ",
                    e % 24 == 23 || e + 1 == ne ? "\n" : "");
    });
    std::fprintf(f, "        </DataArray>\n");
    std::fprintf(f, "      </Cells>\n");
    std::fprintf(f, "    </Piece>\n");
    std::fprintf(f, "  </UnstructuredGrid>\n");
    std::fprintf(f, "</VTKFile>\n");
    // The error flag has to be read before fclose, after which f may not be used. fclose stands
    // first in the || so that it runs even when bad is already set, and its own result counts
    // because buffered data may fail to reach the disk only then.
    bool bad = std::ferror(f) != 0;
    bad = std::fclose(f) != 0 || bad;
    if (bad) common::fail("cannot write %s", x.vtu_name.c_str());
    // Reached only once the file has been closed without error.
    std::fprintf(out, "*** %s with %d points and %d triangles has been written ***\n",
                 x.vtu_name.c_str(), m.nn, m.ne);
}

} // namespace vtkexport
