// The record layout: the formats, columns and widths derived from its field
// tables against the records as the model file has always been written.
#include "model/layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layout = model::layout;

namespace {

// One format to check. The derived text is held as a std::string so that the comparison with the
// literal is of characters; two plain char pointers would be compared by address.
struct FormatCase {
    const char* record;
    std::string derived;
    const char* literal; // the record's format as written out by hand
};

} // namespace

// Most rows check whole records, which end in a newline. The last six take single fields, without
// one: fields takes a first field, counted from 0, and a number of fields, so 0, 1 on the load
// record gives only its "%5d"; text_field keeps the width but prints a string; value drops the
// width and keeps the decimals.
TEST(RecordLayout, FormatsAreTheWrittenRecordsFormats) {
    const FormatCase cases[] = {
        {"time step", layout::line<layout::time_step>.data(), "%10.5f%10.5f\n"},
        {"counts, mesh", layout::line<layout::counts_mesh>.data(),
         "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n"},
        {"counts, renumbered", layout::line<layout::counts_renumbered>.data(),
         "%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n"},
        {"quadrilateral count", layout::line<layout::quadrilateral_count>.data(), "%5d\n"},
        {"node, mesh", layout::line<layout::node_mesh>.data(), "%5d%15.5f%15.5f%15.5f\n"},
        {"node, renumbered", layout::line<layout::node_renumbered>.data(), "%5d%15.5f%15.5f\n"},
        {"element, mesh", layout::line<layout::element_mesh>.data(),
         "%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f\n"},
        {"element, renumbered", layout::line<layout::element_renumbered>.data(),
         "%5d%5d%5d%5d%5d\n"},
        {"link", layout::line<layout::link>.data(), "%5d%5d%5d%5d%15.8f\n"},
        {"quadrilateral", layout::line<layout::quadrilateral>.data(), "%5d%5d%5d%5d%5d%5d\n"},
        {"material", layout::line<layout::material>.data(),
         "%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n"},
        {"restraint", layout::line<layout::restraint>.data(), "%5d%5d%5d%5d\n"},
        {"string head", layout::line<layout::string_head>.data(), "%5d\n"},
        {"string nodes", layout::line<layout::string_nodes>.data(), "%5d%5d%5d%5d%5d%5d%5d%5d\n"},
        {"load node", layout::fields<layout::load, 0, 1>.data(), "%5d"},
        {"real field", layout::fields<layout::node_mesh, 1, 1>.data(), "%15.5f"},
        {"real field as text", layout::text_field<layout::node_mesh, 1>.data(), "%15s"},
        {"time step value", layout::value<layout::time_step, 0>.data(), "%.5f"},
        {"material constant value", layout::value<layout::material, 2>.data(), "%.5e"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.derived, c.literal) << c.record;
}

TEST(RecordLayout, ColumnsWidthsAndDecimals) {
    // The counts lines of the two layouts are told apart by their widths.
    EXPECT_EQ(layout::record_width(layout::counts_mesh), 57);
    // Eleven fields of 5 columns make 55; the mesh layout widens the first two to 6, which gives
    // the 57 above.
    EXPECT_EQ(layout::record_width(layout::counts_renumbered), 55);
    // An integer of 5 columns and three reals of 15.
    EXPECT_EQ(layout::record_width(layout::node_mesh), 50);
    // First columns of the fields the plotter reads.
    const std::vector<int> counts(layout::columns<layout::counts_mesh>.begin(),
                                  layout::columns<layout::counts_mesh>.end());
    // Columns count from 1, and each field starts where the one before it ends: 1 + 6 = 7, 7 + 6 =
    // 13, then steps of 5 up to 53.
    EXPECT_EQ(counts, (std::vector<int>{1, 7, 13, 18, 23, 28, 33, 38, 43, 48, 53}));
    const std::vector<int> material(layout::columns<layout::material>.begin(),
                                    layout::columns<layout::material>.end());
    // Two integers of 5 columns put the first constant at 11; the constants then follow every 12
    // columns.
    EXPECT_EQ(material, (std::vector<int>{1, 6, 11, 23, 35, 47, 59}));
    const std::vector<int> load(layout::widths<layout::load>.begin(),
                                layout::widths<layout::load>.end());
    EXPECT_EQ(load, (std::vector<int>{5, 15, 15, 15}));
    // Fields are indexed from 0, so 5 is the first real after the five integers, written "%15.8f".
    EXPECT_EQ(layout::precisions<layout::element_mesh>[5], 8);
    EXPECT_EQ(layout::precisions<layout::material>[2], 5);
    // An integer field has no decimals and reports 0.
    EXPECT_EQ(layout::precisions<layout::restraint>[1], 0);
    // "%15.5f" leaves a blank before every value of magnitude below 1e7.
    EXPECT_EQ(layout::fixed_limit(layout::node_mesh[1]), 1e7);
    // The renumbered element record is the first five fields of the mesh one, width for width. The
    // counts records already differ in their first field, 5 columns against 6, so neither can
    // stand for the start of the other.
    EXPECT_TRUE(layout::opens(layout::element_renumbered, layout::element_mesh));
    EXPECT_FALSE(layout::opens(layout::counts_renumbered, layout::counts_mesh));
}
