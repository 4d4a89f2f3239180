// Reading model files and writing both layouts: the load-list rule, record
// positions, and read-back of everything the writers put out.
#include "common/error.hpp"
#include "common/files.hpp"
#include "model/read.hpp"
#include "model/write.hpp"
#include "support/grid_model.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string_view>
#include <utility>

using namespace testing_support;

namespace {

// Reads `text` as <dir>/m.dat with the analysis' reader (its echo captured).
model::Model read_text(const TempDir& dir, const std::string& text) {
    write_file(dir / "m.dat", text);
    model::Model m;
    testing::internal::CaptureStdout();
    try {
        model::rinput(m, (dir / "m").string());
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    testing::internal::GetCapturedStdout();
    return m;
}

std::string two_elements(const std::string& counts, const std::string& loads,
                         const std::string& nodes_numbered = "1 2 3 4") {
    int n[4];
    std::sscanf(nodes_numbered.c_str(), "%d %d %d %d", &n[0], &n[1], &n[2], &n[3]);
    return "title\n0 0\n" + counts + "\n0\n" + std::to_string(n[0]) + " 0 0 0\n" +
           std::to_string(n[1]) + " 1 0 0\n" + std::to_string(n[2]) + " 1 1 0\n" +
           std::to_string(n[3]) + " 0 1 0\n1 1 2 3 1\n2 1 3 4 1\n1 1 0.3 1000 1 0 0\n1 1 1 0\n" +
           loads;
}

} // namespace

TEST(ModelFile, RecordsAreTakenByPositionNotByTheirNumbers) {
    TempDir dir;
    model::Model m =
        read_text(dir, two_elements("4 2 1 1 0 2 0 0 0 0 1", "4 0 -1 0\n", "10 20 30 40"));
    EXPECT_EQ(m.cord, (std::vector<double>{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(m.nod, (std::vector<int>{1, 2, 3, 1, 1, 3, 4, 1}));
}

TEST(ModelFile, LoadListEndsAtTheFirstRecordOnTheLastNodeOrBeyond) {
    TempDir dir;
    // iln = 7 only says a list follows; three records are read, the third on node nn.
    model::Model m = read_text(
        dir, two_elements("4 2 1 1 0 2 0 0 0 0 7", "2 1 0 0\n3 0 2 0\n4 0 5 0\n1\n2 3\n"));
    EXPECT_EQ(m.iln, 3);
    EXPECT_EQ(m.ncload.back().fy, 5.0);
    // A terminating record beyond nn ends the list too.
    m = read_text(dir, two_elements("4 2 1 1 0 2 0 0 0 0 1", "2 1 0 0\n9 0 0 0\n"));
    EXPECT_EQ(m.iln, 2);
    EXPECT_EQ(m.ncload.back().node, 9);
    // iln = 0: no load list; the lines after the restraints are node strings.
    m = read_text(dir, two_elements("4 2 1 1 0 2 1 0 0 0 0", "1\n1 2\n"));
    EXPECT_EQ(m.iln, 0);
    EXPECT_TRUE(m.ncload.empty());
}

TEST(ModelFile, RenumberedFileNames) {
    EXPECT_EQ(model::renumbered_name("plate1"), "plate_.dat");
    EXPECT_EQ(model::renumbered_name("a1"), "a_.dat");
    EXPECT_EQ(model::renumbered_name("x"), "_.dat");
}

TEST(ModelFile, MeshLayoutOfMoreThan10000NodesReadsBack) {
    // 150 x 80 squares: 12 231 nodes and 24 000 elements, so five-digit
    // numbers run together in the written element records.
    TempDir dir;
    model::Model m = grid_model(150, 80, 15.0, 8.0);
    m.amat.push_back({2, 0.25, 2.1e5, 0.5, 1.0, 2.0});
    m.nm = 2;
    const auto c = model::corners(std::as_const(m.nod), 7);
    model::set_element(m.nod, 7, c[0], c[1], c[2], 2);
    m.nl = 1;
    m.nodl = {1, 2, 1};
    m.nq = 1;
    m.nodq = {1, 2, 3, 4, 1};
    m.nstr = 1;
    m.ngs = {2};
    m.nsnod = {{1, 2, 3, 0, 0, 0, 0, 0}};
    std::FILE* f = std::fopen((dir / "mesh.dat").c_str(), "w");
    ASSERT_NE(f, nullptr);
    model::write_mesh_head(f, m.title, 0.5, 0.25);
    model::write_mesh_body(f, m);
    common::close_written(f, "mesh.dat");

    std::string text = read_file(dir / "mesh.dat");
    EXPECT_NE(text.find("\n 12231 24000   81    2    1    2    1    0    0    0"),
              std::string::npos);
    EXPECT_NE(text.find("\n    1    1    2    3    4    1\n"),
              std::string::npos); // the quadrilateral
    EXPECT_NE(
        text.find("\n    2    2 2.50000e-01 2.10000e+05 5.00000e-01 1.00000e+00 2.00000e+00\n"),
        std::string::npos);

    model::Model back;
    testing::internal::CaptureStdout();
    try {
        model::rinput(back, (dir / "mesh").string());
    } catch (const common::Error& e) {
        testing::internal::GetCapturedStdout();
        FAIL() << e.what();
    }
    // The reader prints nothing; the programs echo the head they read.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    std::string echo;
    {
        char* data = nullptr;
        std::size_t size = 0;
        std::FILE* console = open_memstream(&data, &size);
        model::echo_head(console, back);
        std::fclose(console);
        echo.assign(data, size);
        std::free(data);
    }
    EXPECT_EQ(echo, "grid\n0.500000 0.250000 \n");
    EXPECT_EQ(back.nn, m.nn);
    EXPECT_EQ(back.ne, m.ne);
    EXPECT_EQ(back.nod, m.nod);
    ASSERT_EQ(back.cord.size(), m.cord.size());
    for (std::size_t i = 0; i < m.cord.size(); ++i) EXPECT_NEAR(back.cord[i], m.cord[i], 5e-6);
    EXPECT_EQ(back.nco.size(), m.nco.size());
    EXPECT_EQ(back.iln, m.iln);
    EXPECT_EQ(back.ncload.back().node, m.nn);
    EXPECT_EQ(back.amat[1].e, 2.1e5);
}

TEST(ModelFile, RenumberedLayoutReadsBackWithTheSameModel) {
    TempDir dir;
    model::Model m = grid_model(120, 90, 12.0, 9.0); // 11 011 nodes
    m.amat[0].nu = 0.3;
    model::routput(m, (dir / "r_.dat").string());
    std::string text = read_file(dir / "r_.dat");
    EXPECT_EQ(text.rfind("out.dat\n   0.00000   0.00000\n11011", 0), 0u);
    EXPECT_NE(text.find(" 3.00000e-01"), std::string::npos);
    model::Model back;
    testing::internal::CaptureStdout();
    model::rinput(back, (dir / "r_").string());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(back.nod, m.nod);
    EXPECT_EQ(back.nn, m.nn);
    EXPECT_EQ(back.iln, m.iln);
    ASSERT_EQ(back.nco.size(), m.nco.size());
    EXPECT_EQ(back.nco.back().node, m.nco.back().node);
}

// The fixed form where it loses nothing, else the text of 14 characters that
// reads back nearest: a blank always stays before the value in its 15 columns.
TEST(ModelFile, CoordinatesAndLoadsKeepTheirDigits) {
    struct Case {
        double v;
        int decimals;
        bool exact;
        const char* text;
    } cases[] = {
        {1.5, 5, true, "1.50000"},
        {0.05, 5, true, "0.05000"},
        {-1e-7, 5, false, "-0.00000"},
        {1.0 / 6, 5, false, "0.16667"},
        {1.0 / 6, 5, true, "0.166666666667"},
        {-1.0 / 6, 5, true, "-0.16666666667"},
        {1.0 / 6, 7, false, "0.1666667"},
        {-1234567.0107901, 7, false, "-1234567.01079"},
        {0.0123456789012345, 5, true, "0.012345678901"},
        {2e9, 5, false, "2000000000.000"},
        {-99999999.123456, 5, false, "-99999999.1235"},
        {1.23456789e-300, 5, true, "1.2345679e-300"},
        {-1.23456789e20, 5, false, "-1.2345679e+20"},
        {1.5e300, 5, false, "1.50000000e+300"}, // 15 characters do not fit: one digit less
    };
    for (const Case& c : cases) {
        std::string t = model::real_text(c.v, c.decimals, c.exact);
        if (std::string_view(c.text).size() > 14) {
            EXPECT_EQ(t, "1.5000000e+300");
            continue;
        }
        EXPECT_EQ(t, c.text) << c.v;
    }
    // Every value of every scale keeps 8 significant digits or more (7 when the
    // exponent has three digits and the value a sign).
    std::mt19937_64 rng(7);
    for (int k = 0; k < 20000; ++k) {
        double v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng),
                              std::uniform_int_distribution<int>(-1000, 1000)(rng));
        std::string t = model::real_text(v, 5, true);
        ASSERT_LE(t.size(), 14u) << v;
        double back = std::strtod(t.c_str(), nullptr);
        // seven digits beside a sign and an exponent of three digits
        double digits = std::fabs(v) >= 1e-99 && std::fabs(v) < 1e99 ? 5e-8 : 5e-7;
        ASSERT_LE(std::fabs(back - v), digits * std::fabs(v)) << v << " " << t;
    }
}

// A small model keeps the digits of its coordinates relative to its extent:
// the model of extent 0.1 those of the same model of extent 10.
TEST(ModelFile, DecimalsOfTheCoordinatesFollowTheExtent) {
    const std::pair<double, int> cases[] = {{1e6, 5},   {10, 5},   {0.5, 5},   {0.45, 7},
                                            {0.1, 7},   {0.05, 7}, {0.049, 8}, {1e-3, 9},
                                            {1e-9, 15}, {0, 5},    {-1, 5}};
    for (auto [extent, decimals] : cases)
        EXPECT_EQ(model::coordinate_decimals(extent), decimals) << extent;
}

// A model of extent 0.5 or more keeps "%15.5f" for its coordinates; a
// smaller one the decimals of its extent, and every load that the fixed form
// would round all the digits its field holds.
TEST(ModelFile, SmallModelsAndRoundedLoadsReadBackToTheirDigits) {
    for (double scale : {1.0, 0.01}) {
        TempDir dir;
        model::Model m = grid_model(6, 3, 6.0 * scale / 7, 3.0 * scale / 7, -1.0 / 3);
        model::routput(m, (dir / "r_.dat").string());
        std::FILE* f = std::fopen((dir / "mesh.dat").c_str(), "w");
        ASSERT_NE(f, nullptr);
        model::write_mesh_head(f, m.title, 0, 0);
        model::write_mesh_body(f, m);
        common::close_written(f, "mesh.dat");
        for (const char* name : {"r_", "mesh"}) {
            model::Model back;
            testing::internal::CaptureStdout();
            model::rinput(back, (dir / name).string());
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(back.cord.size(), m.cord.size());
            double worst = 0;
            for (std::size_t i = 0; i < m.cord.size(); ++i)
                worst = std::max(worst, std::fabs(back.cord[i] - m.cord[i]));
            // rounded to 5 decimals, and to 8 for the extent of 0.0086
            EXPECT_GT(worst, 1e-3 * scale * 1e-5) << name;
            EXPECT_LE(worst, scale == 1 ? 5e-6 : 5e-9) << name;
            ASSERT_EQ(back.ncload.size(), m.ncload.size());
            for (std::size_t k = 0; k < m.ncload.size(); ++k)
                EXPECT_NEAR(back.ncload[k].fy, m.ncload[k].fy, 1e-9 * std::fabs(m.ncload[k].fy));
        }
        std::string text = read_file(dir / "mesh.dat");
        EXPECT_NE(text.find(scale == 1 ? " 0.85714 " : " 0.00857143 "), std::string::npos) << text;
    }
}

TEST(ModelFile, UnwritableOutputIsReportedNotSwallowed) {
    model::Model m = grid_model(2, 1, 2.0, 1.0);
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_THROW(
        {
            testing::internal::CaptureStdout();
            try {
                model::routput(m, "/dev/full");
            } catch (...) {
                testing::internal::GetCapturedStdout();
                throw;
            }
            testing::internal::GetCapturedStdout();
        },
        common::Error);
}
