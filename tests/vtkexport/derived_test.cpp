// End to end on the strip: the derived arrays of -d and -m. The von Mises
// stress of hand-worked elements, the signed means at the nodes, the node
// numbers of the original model file found by coordinates and the refusal
// of one that does not match, and every other array left as it was written.
#include "vtkexport/export_run.hpp"

#include <cmath>
#include <regex>

namespace {

using namespace vtkexport_test;

// The grid's reals are written with nine significant digits.
constexpr double nine_digits = 1e-8;

// Stresses sx sy txy (smax, smin unused) of the strip's four elements, each
// worked by hand: sx^2 - sx sy + sy^2 + 3 txy^2 = 16 - 4 + 1 + 12 = 25; pure
// shear 1 gives sqrt(3); uniaxial -7 gives 7; equal biaxial 2 gives 2.
const char* const hand_str = " 4 1 2 0 0\n 0 0 1 0 0\n -7 0 0 0 0\n 2 2 0 0 0\n";
const double hand_mises[4] = {5, std::sqrt(3.0), 7, 2};

// The strip.dat elements 1 2 5, 1 5 4, 2 3 6, 2 6 5: each node's mean of
// the signed element values above. Node 2 (elements 1, 3, 4) has sx
// (4 - 7 + 2) / 3, where a mean of magnitudes would give 13/3; von Mises of
// its mean (-1/3, 1, 2/3): sqrt(1/9 + 1/3 + 1 + 12/9) = 5/3.
struct NodeMean {
    double sx, sy, txy;
};
const NodeMean hand_means[6] = {
    {2, 0.5, 1.5}, {-1.0 / 3, 1, 2.0 / 3}, {-7, 0, 0}, {0, 0, 1}, {2, 1, 1}, {-2.5, 1, 0}};

void expect_near_all(const std::vector<double>& got, const std::vector<double>& want,
                     const std::string& name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[k], want[k], nine_digits * std::max(1.0, std::fabs(want[k])))
            << name << " " << k;
}

TEST(VtkExportDerived, VonMisesOfHandWorkedElements) {
    StripDir dir;
    write_file(dir / "hand.str", hand_str);
    Grid g = exported(dir, {"strip", "s.vtu", "-s", "hand.str", "-d"}, "s.vtu");
    ASSERT_EQ(g.fault, "");
    expect_near_all(values(g, "von_mises"), {hand_mises, hand_mises + 4}, "von_mises");
    EXPECT_EQ(g.array("von_mises")->parent, "CellData");
}

TEST(VtkExportDerived, NodalStressesAreSignedMeansOfTheirElements) {
    StripDir dir;
    write_file(dir / "hand.str", hand_str);
    Grid g = exported(dir, {"strip", "s.vtu", "-s", "hand.str", "-d"}, "s.vtu");
    ASSERT_EQ(g.fault, "");
    std::vector<double> sx, sy, txy, mises;
    for (const NodeMean& n : hand_means) {
        sx.push_back(n.sx);
        sy.push_back(n.sy);
        txy.push_back(n.txy);
        mises.push_back(std::sqrt(n.sx * n.sx - n.sx * n.sy + n.sy * n.sy + 3 * n.txy * n.txy));
    }
    EXPECT_NEAR(mises[1], 5.0 / 3, 1e-15);
    expect_near_all(values(g, "sx_node"), sx, "sx_node");
    expect_near_all(values(g, "sy_node"), sy, "sy_node");
    expect_near_all(values(g, "txy_node"), txy, "txy_node");
    expect_near_all(values(g, "von_mises_node"), mises, "von_mises_node");
    for (const char* name : {"sx_node", "sy_node", "txy_node", "von_mises_node"})
        EXPECT_EQ(g.array(name)->parent, "PointData") << name;
}

// femsolve analysed strip.dat, loaded by (1, -0.5) at (2, 0) and at (2, 1),
// clamped at (0, 0) and (0, 1): nodes 2 and 1 of stri_.dat. Their reactions
// balance the loads' resultant (2, -1) and their moment about the origin,
// x fy - y fx = -3. A load on a restrained direction, which femsolve drops,
// is taken from its reaction.
TEST(VtkExportDerived, ReactionsAtTheClampBalanceTheStrip) {
    StripDir dir;
    std::string loaded = std::regex_replace(
        read_file(dir / "stri_.dat"), std::regex("\n(    6        1.00000       -0.50000)"),
        "\n    1        5.00000        7.00000        0.00000\n$1");
    write_file(dir / "loaded_.dat", loaded);
    Grid g = exported(dir, {"stri_", "s.vtu", "-l", "strip.fem", "-d"}, "s.vtu");
    std::vector<double> r = values(g, "reaction");
    ASSERT_EQ(r.size(), 18u);
    EXPECT_NEAR(r[0] + r[3], -2.0, nine_digits);
    EXPECT_NEAR(r[1] + r[4], 1.0, nine_digits);
    const std::vector<double>& xyz = g.in("Points")->values;
    double moment = 0;
    for (int n = 0; n < 6; ++n) moment += xyz[3 * n] * r[3 * n + 1] - xyz[3 * n + 1] * r[3 * n];
    EXPECT_NEAR(moment, 3.0, nine_digits);
    for (std::size_t k = 6; k < r.size(); ++k) EXPECT_EQ(r[k], 0.0) << k;
    EXPECT_EQ(g.array("reaction")->parent, "PointData");

    Grid with_load = exported(dir, {"loaded_", "l.vtu", "-l", "strip.fem", "-d"}, "l.vtu");
    std::vector<double> rl = values(with_load, "reaction");
    ASSERT_EQ(rl.size(), 18u);
    EXPECT_NEAR(rl[0], r[0] - 5.0, nine_digits * 8);
    EXPECT_NEAR(rl[1], r[1] - 7.0, nine_digits * 8);
    for (std::size_t k = 2; k < r.size(); ++k) EXPECT_EQ(rl[k], r[k]) << k;
}

// stri_.dat is strip.dat renumbered: its node n lies where node original[n-1]
// of strip.dat lies. Without -m the numbers are those of the model given.
TEST(VtkExportDerived, NodeNumbersOfTheOriginalModelFile) {
    StripDir dir;
    struct Case {
        std::vector<std::string> args;
        std::vector<double> node;
    } cases[] = {
        {{"stri_", "s.vtu", "-m", "strip"}, {4, 1, 5, 2, 6, 3}},
        {{"stri_", "s.vtu", "-m", "strip.dat", "-l", "strip.fem"}, {4, 1, 5, 2, 6, 3}},
        {{"stri_", "s.vtu", "-d"}, {1, 2, 3, 4, 5, 6}},
        {{"strip", "s.vtu", "-m", "strip"}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        Grid g = exported(dir, c.args, "s.vtu");
        ASSERT_EQ(g.fault, "");
        EXPECT_EQ(values(g, "node"), c.node) << c.args[3];
        EXPECT_EQ(g.array("node")->attributes.at("type"), "Int32");
        EXPECT_EQ(g.array("node")->parent, "PointData");
    }
}

// A copy of a model file's text with a seventh node at (x, y), no element's,
// and a record for node 7 or above that ends its load list.
std::string with_seventh_node(const std::string& text, const std::string& x, const std::string& y) {
    std::vector<std::string> lines = lines_of(text);
    lines[2].replace(lines[2].find('6'), 1, "7");
    lines.insert(lines.begin() + 10, "    7 " + x + " " + y);
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out + "   99        0.00000        0.00000        0.00000\n";
}

// Each refusal names the node that does not match, and writes no grid.
TEST(VtkExportDerived, OriginalModelFileThatDoesNotMatchIsRefused) {
    StripDir dir;
    std::string original = read_file(dir / "strip.dat");
    std::string renumbered = read_file(dir / "stri_.dat");
    std::string moved =
        std::regex_replace(original, std::regex("    5        1.00000        1.00000"),
                           "    5        1.00000        1.50000");
    ASSERT_NE(moved, original);
    write_file(dir / "moved.dat", moved);
    write_file(dir / "seven.dat", with_seventh_node(original, "5", "5"));
    write_file(dir / "twin.dat", with_seventh_node(original, "0", "0"));
    write_file(dir / "seven_.dat", with_seventh_node(renumbered, "7", "7"));
    write_file(dir / "twin_.dat", with_seventh_node(renumbered, "0", "1"));
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"stri_", "a.vtu", "-m", "moved"},
         "node 3 of stri_.dat, at (1, 1), lies at no node of moved.dat"},
        {{"stri_", "a.vtu", "-m", "seven"}, "seven.dat has 7 nodes where stri_.dat has 6"},
        {{"seven_", "a.vtu", "-m", "twin"},
         "nodes 1 and 7 of twin.dat both lie at (0, 0), where node 2 of seven_.dat lies"},
        {{"twin_", "a.vtu", "-m", "seven"},
         "nodes 1 and 7 of twin_.dat both lie at node 4 of seven.dat"},
        {{"seven_", "a.vtu", "-m", "seven"},
         "node 7 of seven_.dat, at (7, 7), lies at no node of seven.dat"},
        {{"stri_", "a.vtu", "-m", "none"}, "cannot open none.dat"},
        {{"stri_", "a.vtu", "-m"}, "-m needs a file name; usage: vtkexport"},
    };
    for (const Case& c : cases) {
        RunResult r = run_program(dir.path, "vtkexport", c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(last_line(r.out).rfind(c.message, 0), 0u) << r;
        EXPECT_FALSE(fs::exists(dir / "a.vtu")) << c.message;
    }
}

// The grid written with -d or -m, its derived arrays taken out, is the grid
// written without them, byte for byte.
TEST(VtkExportDerived, EveryOtherArrayAsWrittenWithoutThem) {
    StripDir dir;
    const std::regex derived_array(
        "        <DataArray [^>]*Name=\"(node|sx_node|sy_node|txy_node|von_mises_node|reaction|"
        "von_mises)\"[^>]*>\n[^<]*        </DataArray>\n");
    const std::regex empty_point_data("      <PointData>\n      </PointData>\n");
    const std::vector<std::string> results[] = {
        {"-s", "strip.str", "-e", "strip.err", "-l", "strip.fem"},
        {"-s", "strip.str"},
        {"-l", "strip.fem"},
        {},
    };
    for (const auto& files : results)
        for (const char* flag : {"-d", "-m"}) {
            std::vector<std::string> plain = {"stri_", "plain.vtu"};
            plain.insert(plain.end(), files.begin(), files.end());
            std::vector<std::string> derived = plain;
            derived[1] = "derived.vtu";
            derived.push_back(flag);
            if (std::string(flag) == "-m") derived.push_back("strip");
            ASSERT_EQ(run_program(dir.path, "vtkexport", plain).status, 0);
            RunResult r = run_program(dir.path, "vtkexport", derived);
            ASSERT_EQ(r.status, 0) << r;
            std::string text = read_file(dir / "derived.vtu");
            std::string stripped = std::regex_replace(text, derived_array, "");
            EXPECT_NE(stripped, text) << flag;
            stripped = std::regex_replace(stripped, empty_point_data, "");
            EXPECT_EQ(stripped, read_file(dir / "plain.vtu")) << flag << " " << files.size();
        }
}

} // namespace
