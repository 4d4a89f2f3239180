// The wide layout of a model file: its records, the writers' choice of it for
// a model whose numbers do not fit the usual fields, and its read-back.
#include "common/lines.hpp"
#include "model/layout.hpp"
#include "model/read.hpp"
#include "model/write.hpp"
#include "support/files.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace testing_support;
namespace layout = model::layout;

namespace {

// The file text of a model written by the mesh layout's writer (mesh) or the
// renumbered layout's.
std::string written(const model::Model& m, bool mesh) {
    std::FILE* f = std::tmpfile();
    if (mesh) {
        model::write_mesh_head(f, m.title, m.dt, m.damp);
        model::write_mesh_body(f, m);
    } else {
        model::write_renumbered(f, m);
    }
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

// `text` read back by the model reader, every record kept.
model::Model read_back(const TempDir& dir, const std::string& text) {
    write_file(dir / "w.dat", text);
    model::ModelFile f((dir / "w").string());
    model::Model m;
    model::read_head(f.in, m);
    model::read_body(f.in, m, true);
    return m;
}

// The third line of a file: its counts line.
std::string counts_line(const std::string& text) {
    std::size_t a = text.find('\n');
    a = text.find('\n', a + 1) + 1;
    return text.substr(a, text.find('\n', a) - a);
}

// A strip of nx squares, one high, with whole-number coordinates.
model::Model strip(int nx) {
    return grid_model(nx, 1, nx, 1.0, -1.0);
}

} // namespace

TEST(WideLayout, EveryIntegerFieldHoldsAnyIntAndTheRealsKeepTheirFields) {
    for (layout::Record r : {layout::Record(layout::wide<layout::node_mesh>),
                             layout::Record(layout::wide<layout::element_mesh>),
                             layout::Record(layout::wide<layout::material>),
                             layout::Record(layout::wide<layout::load>)}) {
        for (const layout::Field& f : r) {
            if (f.conversion == "d")
                EXPECT_EQ(f.width, layout::wide_int) << f.name;
            else
                EXPECT_NE(f.width, layout::wide_int) << f.name;
        }
    }
    EXPECT_STREQ(layout::line<layout::wide<layout::node_mesh>>.data(), "%10d%15.5f%15.5f%15.5f\n");
    EXPECT_STREQ(layout::line<layout::wide<layout::restraint>>.data(), "%10d%10d%10d%10d\n");
    EXPECT_EQ(std::to_string(2147483647).size(), static_cast<std::size_t>(layout::wide_int));
    EXPECT_EQ(layout::record_width(layout::wide<layout::counts_mesh>), 11 * layout::wide_int);
}

// A model whose numbers fit keeps the usual layouts; one with node 100000 or
// more is written wide, told by its counts line, and read back exactly.
TEST(WideLayout, AModelBeyondFiveColumnsOfNodesIsWrittenWideAndReadBack) {
    TempDir dir;
    struct Case {
        int nx;          // squares of the strip
        bool wide;       // written in the wide layout
        int counts_line; // columns of the mesh layout's counts line
    };
    for (const Case& c : {Case{49998, false, 57}, Case{49999, true, 110}, Case{60000, true, 110}}) {
        const model::Model m = strip(c.nx);
        for (bool mesh : {true, false}) {
            SCOPED_TRACE("nx " + std::to_string(c.nx) + (mesh ? " mesh" : " renumbered"));
            const std::string text = written(m, mesh);
            const std::size_t width = counts_line(text).size();
            EXPECT_EQ(width, c.wide ? 110u : (mesh ? 57u : 55u));
            const model::Model r = read_back(dir, text);
            EXPECT_EQ(r.wide, c.wide);
            EXPECT_EQ(r.nn, m.nn);
            EXPECT_EQ(r.ne, m.ne);
            EXPECT_EQ(r.cord, m.cord); // whole numbers, written exactly
            EXPECT_EQ(r.nod, m.nod);
            ASSERT_EQ(r.nco.size(), m.nco.size());
            for (std::size_t k = 0; k < m.nco.size(); ++k) EXPECT_EQ(r.nco[k].node, m.nco[k].node);
            ASSERT_EQ(r.ncload.size(), m.ncload.size());
            for (std::size_t k = 0; k < m.ncload.size(); ++k) {
                EXPECT_EQ(r.ncload[k].node, m.ncload[k].node);
                EXPECT_EQ(r.ncload[k].fy, m.ncload[k].fy);
            }
            EXPECT_EQ(r.ncload.back().node, r.nn); // the list ends at the node count
            EXPECT_EQ(r.amat.size(), m.amat.size());
        }
    }
}

// The wide records stand at the wide columns, and a number of ten digits,
// which runs into the field before it, is read there.
TEST(WideLayout, NumbersThatRunTogetherAreReadAtTheWideColumns) {
    TempDir dir;
    model::Model m = strip(60000);
    m.nco[0].f3 = 1234567890; // carried, fills its ten columns
    const std::string text = written(m, false);
    EXPECT_NE(text.find("         1         11234567890\n"), std::string::npos);
    const model::Model r = read_back(dir, text);
    EXPECT_EQ(r.nco[0].f3, 1234567890);
    EXPECT_EQ(r.nco[0].node, m.nco[0].node);
}

// A refined mesh of more nodes than the closing node of the usual layout ends
// its load list with a record for its own last node, in the wide layout.
TEST(WideLayout, TheClosingLoadRecordFollowsTheNodeCount) {
    TempDir dir;
    model::Model m = strip(60000);
    m.ncload.back().node = model::closing_load_node(m.nn);
    EXPECT_EQ(m.ncload.back().node, m.nn);
    m.ncload.push_back({m.nn, 5.0, 0.0, 0.0}); // beyond the list: not written
    const model::Model r = read_back(dir, written(m, true));
    EXPECT_EQ(r.iln, m.iln);
    EXPECT_EQ(r.ncload.back().node, m.nn);
}
