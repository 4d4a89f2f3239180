// End to end: vtkexport on a small analysed strip, its grid checked as XML
// with the right counts and values and against the stored grid; the pairing
// of a renumbered listing with the model file that femsolve wrote; the
// refusals. PLANEFEM_REGENERATE=1 rewrites the stored grid and console.
#include "support/same_text.hpp"
#include "support/stored.hpp"
#include "vtkexport/export_run.hpp"

#include <cmath>

namespace {

using namespace vtkexport_test;

// The figures of the grid are written with nine significant digits; the
// displacements of restrained nodes are round-off near 1e-33.
constexpr Tolerance nine_digits{1e-8, 1e-20};

// Every array has the length its parent implies: points three per node,
// point data its components per node, connectivity three per cell, cell
// data one per cell.
void expect_counts(const Grid& g, int nn, int ne) {
    ASSERT_EQ(g.fault, "");
    EXPECT_EQ(g.piece.at("NumberOfPoints"), std::to_string(nn));
    EXPECT_EQ(g.piece.at("NumberOfCells"), std::to_string(ne));
    for (const auto& a : g.arrays) {
        std::string name = a.attributes.count("Name") ? a.attributes.at("Name") : "(points)";
        std::size_t components = a.attributes.count("NumberOfComponents")
                                     ? std::stoul(a.attributes.at("NumberOfComponents"))
                                     : 1;
        std::size_t want = a.parent == "Points"      ? 3u * nn
                           : a.parent == "PointData" ? components * nn
                           : name == "connectivity"  ? 3u * ne
                                                     : std::size_t(ne);
        EXPECT_EQ(a.values.size(), want) << name;
    }
    const auto* conn = g.array("connectivity");
    const auto* offsets = g.array("offsets");
    const auto* types = g.array("types");
    ASSERT_TRUE(conn && offsets && types);
    for (double v : conn->values) EXPECT_TRUE(v >= 0 && v < nn) << v;
    for (int e = 0; e < ne; ++e) {
        EXPECT_EQ(offsets->values[e], 3.0 * (e + 1));
        EXPECT_EQ(types->values[e], 5.0); // a triangle
    }
}

TEST(VtkExport, ModelAloneGivesPointsAndTriangles) {
    StripDir dir;
    Grid g = exported(dir, {"strip", "strip.vtu"}, "strip.vtu");
    expect_counts(g, 6, 4);
    EXPECT_EQ(g.in("PointData"), nullptr);
    EXPECT_EQ(g.array("sx"), nullptr);
    // Element 3 of the strip is 2 3 6: points 1 2 5 from 0.
    const auto& conn = g.array("connectivity")->values;
    EXPECT_EQ(std::vector<double>(conn.begin() + 6, conn.begin() + 9),
              (std::vector<double>{1, 2, 5}));
    const auto* points = g.in("Points");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->values[3 * 5], 2.0); // node 6 at (2, 1)
    EXPECT_EQ(points->values[3 * 5 + 1], 1.0);
}

TEST(VtkExport, StressesErrorsAndDisplacementsAsWritten) {
    StripDir dir;
    Grid g = exported(
        dir, {"stri_.dat", "strip.vtu", "-s", "strip.str", "-e", "strip.err", "-l", "strip.fem"},
        "strip.vtu");
    expect_counts(g, 6, 4);
    // Row 2 of strip.str and line 4 of strip.err; node 5 of the listing.
    struct Want {
        const char* name;
        std::size_t index;
        double value;
    } wants[] = {{"sx", 1, 4.21079},
                 {"sy", 1, 1.26324},
                 {"txy", 1, -1.78921},
                 {"smax", 1, 5.05505},
                 {"smin", 1, 0.418978},
                 {"error_percent", 3, 35.26976},
                 {"displacement", 3 * 4 + 1, -1.19162033e-02}};
    for (const Want& w : wants) {
        const auto* a = g.array(w.name);
        ASSERT_NE(a, nullptr) << w.name;
        EXPECT_NEAR(a->values[w.index], w.value, 1e-9 * std::fabs(w.value)) << w.name;
        if (std::string(w.name) != "displacement") {
            EXPECT_EQ(a->parent, "CellData") << w.name;
        }
    }
    EXPECT_EQ(g.array("displacement")->parent, "PointData");
}

// The whole grid with every array, and the console, as stored.
TEST(VtkExport, GridAndConsoleAsStored) {
    StripDir dir;
    RunResult r = run_program(
        dir.path, "vtkexport",
        {"stri_.dat", "strip.vtu", "-s", "strip.str", "-e", "strip.err", "-l", "strip.fem"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_TRUE(same_stored_text(r.out, strip / "expected" / "console.txt"));
    EXPECT_TRUE(same_stored_file(dir / "strip.vtu", strip / "expected" / "strip.vtu", nine_digits));
}

// femsolve renumbered the strip: its listing numbers the nodes as in
// stri_.dat. With that model file the clamped points (x = 0) stay where
// they are; the original numbering would move them.
TEST(VtkExport, RenumberedListingBelongsToTheModelFemsolveWrote) {
    StripDir dir;
    for (const char* model : {"stri_", "strip"}) {
        Grid g = exported(dir, {model, "s.vtu", "-l", "strip.fem"}, "s.vtu");
        ASSERT_EQ(g.fault, "");
        const auto& xyz = g.in("Points")->values;
        const auto& d = g.array("displacement")->values;
        double clamped = 0;
        for (int n = 0; n < 6; ++n)
            if (xyz[3 * n] == 0.0) clamped += std::fabs(d[3 * n]) + std::fabs(d[3 * n + 1]);
        if (std::string(model) == "stri_") {
            EXPECT_LT(clamped, 1e-20);
        } else {
            EXPECT_GT(clamped, 1e-3);
        }
    }
}

// The grid with every array read, and with the derived arrays too.
TEST(VtkExport, XmlLintAcceptsTheGrid) {
    if (!have_command("xmllint")) GTEST_SKIP() << "no xmllint";
    StripDir dir;
    std::vector<std::string> args = {"stri_", "strip.vtu", "-s", "strip.str",
                                     "-e",    "strip.err", "-l", "strip.fem"};
    for (const char* derived : {"", "-d"}) {
        if (*derived) args.push_back(derived);
        Grid g = exported(dir, args, "strip.vtu");
        expect_counts(g, 6, 4);
        Command lint{{"xmllint", "--noout", "strip.vtu"}, dir.path};
        lint.merge_stderr = true;
        RunResult r = run(lint);
        EXPECT_EQ(r.status, 0) << derived << r;
    }
}

// Each refusal prints one line naming the file (and line) and ends with 1.
TEST(VtkExport, Refusals) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"strip"},
         "usage: vtkexport <model>[.dat] <grid>.vtu [-s <stresses>] [-e <errors>] "
         "[-l <listing>]"},
        {{"strip", "a.vtu", "-s"}, "-s needs a file name; usage: vtkexport"},
        {{"none", "a.vtu"}, "cannot open none.dat"},
        {{"strip", "a.vtu", "-e", "none.err"}, "cannot open none.err"},
        {{"strip", "a.vtu", "-s", "short.str"},
         "short.str: the file ends after line 3, before the stresses of element 4"},
        {{"strip", "a.vtu", "-s", "strip.err"}, "strip.err, line 1:"},
        {{"strip", "a.vtu", "-l", "strip.str"},
         "strip.str: the file ends after line 4, before the displacement table"},
        {{"strip", "a.vtu", "-l", "cut.fem"},
         "cut.fem: the file ends after line 11, before the displacements of node 6"},
        {{"strip", "no/such/dir/a.vtu"}, "cannot open no/such/dir/a.vtu"},
    };
    StripDir dir;
    std::string fem = read_file(dir / "strip.fem");
    std::size_t cut = 0;
    for (int k = 0; k < 11; ++k) cut = fem.find('\n', cut) + 1;
    write_file(dir / "cut.fem", fem.substr(0, cut));
    for (const Case& c : cases) {
        RunResult r = run_program(dir.path, "vtkexport", c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(last_line(r.out).find(c.message), std::string::npos) << r;
        EXPECT_EQ(r.out.back(), '\n');
    }
}

TEST(VtkExport, HelpAndVersion) {
    TempDir dir;
    RunResult help = run_program(dir.path, "vtkexport", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: vtkexport", 0), 0u) << help.out;
    RunResult version = run_program(dir.path, "vtkexport", {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("vtkexport ") + PLANEFEM_VERSION + "\n");
}

} // namespace
