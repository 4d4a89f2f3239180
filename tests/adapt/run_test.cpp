// End to end: the adapt program on hand-checked fixtures, its console forms,
// its refusals, and the analysis-estimation chain with femsolve. The stored
// files of the fixtures are rewritten from this build with PLANEFEM_REGENERATE=1.
#include "support/run_program.hpp"
#include "support/same_text.hpp"
#include "support/stored.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace testing_support;

const fs::path data = data_dir("adapt");
const char* const outputs[] = {"plate.adp", "plate.err", "plate.me", "plate.gst"};

// ------------------------------------------------------ hand-checked model

// Three triangles and a node in none: the report, the three result files and
// the console, character for character.
TEST(AdaptRun, ThreeElementsGiveTheHandCheckedFiles) {
    TempDir dir;
    copy_files(data / "three", dir.path);
    RunResult r = run_program(dir.path, "adapt", {"plate", "0.5"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_TRUE(same_stored_text(r.out, data / "three/expected/stdout"));
    for (const char* f : outputs)
        EXPECT_TRUE(same_stored_file(dir / f, data / "three/expected" / f));
    // The relative error: in percent on the console, a fraction in the report.
    EXPECT_NE(r.out.find(" nita (percent) from the current mesh = 20.092952\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "plate.adp").find(" nita = 0.200930 \n"), std::string::npos);
}

// Any argument count but two: the project and hmin are asked on the
// console; the files are those of the command-line run.
TEST(AdaptRun, OtherArgumentCountsAskOnTheConsole) {
    std::string want = read_file(data / "three/expected/stdout");
    const std::string sizes = " he_min = 0.412586  he_max = 1.444050\n";
    ASSERT_NE(want.find(sizes), std::string::npos);
    want.insert(want.find(sizes) + sizes.size(), "Enter your own hmin \n");
    want.insert(0, "Enter the input file (.dat assumed)\n");
    for (const char* args : {"", "other", "other 0.1 more"}) {
        TempDir dir;
        copy_files(data / "three", dir.path);
        RunResult r =
            run_program(dir.path, "adapt", words(args), "plate\n0.5 the rest is ignored\n");
        ASSERT_EQ(r.status, 0) << args << '\n' << r;
        EXPECT_TRUE(same_text(r.out, want)) << "arguments: " << args;
        for (const char* f : outputs)
            EXPECT_TRUE(same_stored_file(dir / f, data / "three/expected" / f))
                << "arguments: " << args;
    }
}

// -------------------------------------------------------------- refusals

// Each folder of invalid/ holds the inputs that differ from three/, the
// arguments, the console answers, and the one line the run must end with.
class AdaptRefused : public testing::TestWithParam<std::string> {};

std::vector<std::string> listed(const fs::path& p) {
    std::vector<std::string> names;
    if (fs::exists(p))
        for (const auto& l : lines_of(read_file(p)))
            if (!l.empty()) names.push_back(l);
    return names;
}

TEST_P(AdaptRefused, WithItsMessageAndStatusOne) {
    const fs::path c = data / "invalid" / GetParam();
    TempDir dir;
    copy_files(data / "three", dir.path);
    copy_files(c, dir.path, "plate.");
    for (const auto& name : listed(c / "delete")) fs::remove(dir / name);
    std::string args = lines_of(read_file(c / "args")).at(0);
    std::string answers = fs::exists(c / "answers") ? read_file(c / "answers") : "";
    RunResult r = run_program(dir.path, "adapt", words(args), answers);
    EXPECT_EQ(r.status, 1) << r;
    auto out = lines_of(r.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back() + "\n", read_file(c / "message"));
    for (const auto& name : listed(c / "absent")) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : listed(c / "empty")) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_EQ(read_file(dir / name), "") << name;
    }
}

std::vector<std::string> invalid_cases() {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(data / "invalid"))
        if (f.is_directory()) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Invalid, AdaptRefused, testing::ValuesIn(invalid_cases()),
                         [](const auto& info) { return info.param; });

// ------------------------------------------------- analysis and estimation

// A cantilever of nx x ny squares over 10 x 2, two triangles a square,
// clamped at x = 0 with a tip load of -1 spread over x = 10.
std::string cantilever(int nx, int ny) {
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    std::string s = "cantilever\n   0.00000   0.00000\n";
    char line[128];
    int nn = (nx + 1) * (ny + 1), ne = 2 * nx * ny;
    std::snprintf(line, sizeof line, "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n%5d\n", nn, ne, ny + 1, 1,
                  0, 2, 0, 0, 0, 0, 1, 0);
    s += line;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            std::snprintf(line, sizeof line, "%5d%15.5f%15.5f%15.5f\n", node(i, j), 10.0 * i / nx,
                          2.0 * j / ny, 0.0);
            s += line;
        }
    int e = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            std::snprintf(line, sizeof line, "%5d%5d%5d%5d%5d\n%5d%5d%5d%5d%5d\n", e + 1, a, b, c,
                          1, e + 2, a, c, d, 1);
            s += line;
            e += 2;
        }
    s += "    1    1 3.00000e-01 1.00000e+03 1.00000e+00 0.00000e+00 0.00000e+00\n";
    for (int j = 0; j <= ny; ++j) {
        std::snprintf(line, sizeof line, "%5d%5d%5d%5d\n", node(0, j), 1, 1, 0);
        s += line;
    }
    for (int j = 0; j <= ny; ++j) {
        double share = -1.0 / ny * (j == 0 || j == ny ? 0.5 : 1.0);
        std::snprintf(line, sizeof line, "%5d%15.5f%15.5f%15.5f\n", node(nx, j), 0.0, share, 0.0);
        s += line;
    }
    return s;
}

// The console's relative error in percent.
double nita_percent(const std::string& out) {
    const std::string key = " nita (percent) from the current mesh = ";
    std::size_t at = out.find(key);
    if (at == std::string::npos) return NAN;
    return std::stod(out.substr(at + key.size()));
}

// New sizes of the .me file, checked for element order.
std::vector<double> me_sizes(const std::string& text) {
    std::vector<double> h;
    for (const auto& l : lines_of(text)) {
        int e = 0;
        double v = 0;
        EXPECT_EQ(std::sscanf(l.c_str(), "%d %lf", &e, &v), 2) << l;
        EXPECT_EQ(e, static_cast<int>(h.size()) + 1);
        h.push_back(v);
    }
    return h;
}

TEST(AdaptChain, RelativeErrorFallsUnderUniformRefinement) {
    if (!have_program("femsolve")) GTEST_SKIP() << "femsolve is not built";
    double previous = 0;
    for (int k : {1, 2, 4}) {
        TempDir dir;
        write_file(dir / "beam.dat", cantilever(10 * k, 2 * k));
        ASSERT_EQ(run_program(dir.path, "femsolve", {"beam", "1", "0"}).status, 0);
        RunResult r = run_program(dir.path, "adapt", {"beam", "0.05"});
        ASSERT_EQ(r.status, 0) << r;
        double nita = nita_percent(r.out);
        EXPECT_GT(nita, 0.0);
        if (k > 1) {
            EXPECT_LT(nita, 0.75 * previous) << "mesh " << 10 * k << " x " << 2 * k;
        }
        previous = nita;
    }
}

// The shipped example analysed without renumbering, then estimated: one
// finite size per element, the smallest equal to hmin, smaller sizes where
// the bending stresses are largest (at the clamped edge) than at the tip.
TEST(AdaptChain, CantileverExampleGetsFinerAtTheClampedEdge) {
    if (!have_program("femsolve")) GTEST_SKIP() << "femsolve is not built";
    const fs::path example = fs::path(PLANEFEM_EXAMPLES) / "cantilever.dat";
    if (!fs::exists(example)) GTEST_SKIP() << "no example " << example;
    TempDir dir;
    fs::copy_file(example, dir / "cantilever.dat");
    ASSERT_EQ(run_program(dir.path, "femsolve", {"cantilever", "1", "0"}).status, 0);
    RunResult r = run_program(dir.path, "adapt", {"cantilever", "0.05"});
    ASSERT_EQ(r.status, 0) << r;
    double nita = nita_percent(r.out);
    EXPECT_GT(nita, 1.0);
    EXPECT_LT(nita, 100.0);

    std::vector<double> h = me_sizes(read_file(dir / "cantilever.me"));
    ASSERT_EQ(h.size(), 640u); // 40 x 8 squares, two triangles each
    EXPECT_EQ(*std::min_element(h.begin(), h.end()), 0.05);
    for (double v : h) EXPECT_TRUE(std::isfinite(v) && v >= 0.05) << v;
    // Elements are numbered column by column, 16 a column of squares.
    auto mean = [&](int first_column, int columns) {
        double s = 0;
        for (int e = 16 * first_column; e < 16 * (first_column + columns); ++e) s += h[e];
        return s / (16 * columns);
    };
    EXPECT_LT(mean(0, 4), mean(36, 4));
    EXPECT_EQ(lines_of(read_file(dir / "cantilever.err")).size(), 640u);
}

// Mean size (mean side length) of the elements whose centroid lies in
// [x0, x1), from a model file in the mesh layout.
double mean_size(const std::string& model_text, double x0, double x1) {
    auto lines = lines_of(model_text);
    int nn = std::stoi(lines.at(2).substr(0, 6)), ne = std::stoi(lines.at(2).substr(6, 6));
    std::vector<double> x(nn + 1), y(nn + 1);
    for (int i = 1; i <= nn; ++i) {
        int n = 0;
        std::sscanf(lines.at(3 + i).c_str(), "%d %lf %lf", &n, &x[i], &y[i]);
    }
    double sum = 0;
    int count = 0;
    for (int e = 0; e < ne; ++e) {
        int k = 0, c[3] = {0, 0, 0};
        std::sscanf(lines.at(4 + nn + e).c_str(), "%d %d %d %d", &k, &c[0], &c[1], &c[2]);
        double cx = (x[c[0]] + x[c[1]] + x[c[2]]) / 3;
        if (cx < x0 || cx >= x1) continue;
        double h = 0;
        for (int j = 0; j < 3; ++j)
            h += std::hypot(x[c[j]] - x[c[(j + 1) % 3]], y[c[j]] - y[c[(j + 1) % 3]]);
        sum += h / 3;
        ++count;
    }
    return count ? sum / count : NAN;
}

// One adaptive cycle on the example: analyse, estimate, mesh with the new
// sizes, analyse and estimate again. The new mesh is finer at the clamped
// edge, where the error was large, and its relative error is lower.
TEST(AdaptChain, AdaptiveCycleOnTheCantileverLowersTheError) {
    for (const char* p : {"femsolve", "meshgen"})
        if (!have_program(p)) GTEST_SKIP() << p << " is not built";
    const fs::path example = fs::path(PLANEFEM_EXAMPLES) / "cantilever.dat";
    if (!fs::exists(example)) GTEST_SKIP() << "no example " << example;
    TempDir dir;
    fs::copy_file(example, dir / "cantilever.dat");
    ASSERT_EQ(run_program(dir.path, "femsolve", {"cantilever", "1", "0"}).status, 0);
    RunResult first = run_program(dir.path, "adapt", {"cantilever", "0.05"});
    ASSERT_EQ(first.status, 0) << first;
    RunResult mesh = run_program(dir.path, "meshgen", {"cantilever", "1", "1"});
    ASSERT_EQ(mesh.status, 0) << mesh;
    RunResult fem = run_program(dir.path, "femsolve", {"cantilevero", "1", "0"});
    ASSERT_EQ(fem.status, 0) << fem;
    RunResult second = run_program(dir.path, "adapt", {"cantilevero", "0.05"});
    ASSERT_EQ(second.status, 0) << second;

    std::string before = read_file(dir / "cantilever.dat"),
                after = read_file(dir / "cantilevero.dat");
    EXPECT_LT(mean_size(after, 0, 1), 0.6 * mean_size(before, 0, 1));
    EXPECT_LT(mean_size(after, 0, 1), mean_size(after, 9, 10.01));
    double nita1 = nita_percent(first.out), nita2 = nita_percent(second.out);
    EXPECT_LT(nita2, nita1);
    std::printf("relative error: %.4f %% on the example, %.4f %% on the next mesh\n", nita1, nita2);
}

} // namespace
