// Whole runs on generated backgrounds write, byte for byte, the files stored
// in tests/data/meshgen/generated/: those of the literal front, candidate
// lists and segment classifier, each case's <project>o.dat with and without
// post-processing and its <project>.inf; PLANEFEM_REGENERATE=1 rewrites them
// from this build. (The appender and the diagonal exchange are held to their
// literal forms table by table in equivalence_test.cpp.)
#include "support/run_program.hpp"
#include "support/stored.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// The same numbers on every machine: a 64-bit linear congruential sequence.
struct Sequence {
    std::uint64_t x;
    double next() { // in [0, 1)
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(x >> 11) * 0x1.0p-53;
    }
    double in(double a, double b) { return a + (b - a) * next(); }
};

// A jittered grid of nx x ny cells of size `scale`, split along random
// diagonals, its left edge clamped, loads at three boundary nodes, and a
// graded size at every node.
void write_background(const fs::path& dir, std::uint64_t seed) {
    Sequence r{seed};
    int nx = 1 + static_cast<int>(r.next() * 5), ny = 1 + static_cast<int>(r.next() * 4);
    double scale = r.in(0.02, 5);
    auto node = [&](int i, int j) { return i * (ny + 1) + j + 1; };
    std::vector<double> x, y;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            bool inner = i > 0 && i < nx && j > 0 && j < ny;
            x.push_back((i + (inner ? r.in(-0.3, 0.3) : 0)) * scale);
            y.push_back((j + (inner ? r.in(-0.3, 0.3) : 0)) * scale);
        }
    std::vector<std::array<int, 3>> elems;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            if (r.next() < 0.5) {
                elems.push_back({a, b, c});
                elems.push_back({a, c, d});
            } else {
                elems.push_back({a, b, d});
                elems.push_back({b, c, d});
            }
        }
    int nn = static_cast<int>(x.size());
    std::vector<int> loaded = {node(nx, 0), node(nx, ny),
                               node(nx / 2 + 1 > nx ? nx : nx / 2 + 1, ny)};
    std::FILE* f = std::fopen((dir / "g.dat").c_str(), "w");
    std::fprintf(f, "generated background %" PRIu64 "\n", seed);
    std::fprintf(f, "%10.5f%10.5f\n", 0.0, 0.0);
    std::fprintf(f, "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", nn, static_cast<int>(elems.size()),
                 ny + 1, 1, 0, 2, 0, 0, 0, 0, 4);
    std::fprintf(f, "%5d\n", 0);
    for (int n = 0; n < nn; ++n) std::fprintf(f, "%5d %.10g %.10g 0\n", n + 1, x[n], y[n]);
    for (std::size_t e = 0; e < elems.size(); ++e)
        std::fprintf(f, "%5d%5d%5d%5d%5d\n", static_cast<int>(e + 1), elems[e][0], elems[e][1],
                     elems[e][2], 1);
    std::fprintf(f, "%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n", 1, 1, 0.3, 1000.0, 1.0, 0.0, 0.0);
    for (int j = 0; j <= ny; ++j) std::fprintf(f, "%5d%5d%5d%5d\n", node(0, j), 1, 1, 0);
    for (int n : loaded) std::fprintf(f, "%5d %g %g 0\n", n, 1.0, -2.0);
    std::fprintf(f, "%5d 0 0 0\n", nn);
    std::fclose(f);
    f = std::fopen((dir / "g.men").c_str(), "w");
    double base = scale * r.in(0.12, 0.6);
    for (int n = 1; n <= nn; ++n) std::fprintf(f, "%d %.9g\n", n, base * r.in(0.35, 1));
    std::fclose(f);
}

// Seeds 1 to 24, each with its folder seedNN of expected files: post/go.dat
// refined with post-processing, plain/go.dat without, and g.inf, the same
// training records for both.
constexpr int seeds = 24;

struct Refinement {
    const char* folder;
    const char* answers; // project, refine, post-process
};
const Refinement refinements[] = {{"post", "g\n1\n1\n"}, {"plain", "g\n1\n0\n"}};

TEST(MeshgenSameFiles, GeneratedBackgroundsGiveTheStoredFiles) {
    for (int seed = 1; seed <= seeds; ++seed) {
        char name[16];
        std::snprintf(name, sizeof name, "seed%02d", seed);
        SCOPED_TRACE(name);
        const fs::path want = data_dir("meshgen/generated") / name;
        TempDir tmp;
        write_background(tmp.path, static_cast<std::uint64_t>(seed));
        for (const Refinement& k : refinements) {
            RunResult run = run_program(tmp.path, "meshgen", {}, k.answers);
            EXPECT_EQ(run.status, 0) << run;
            EXPECT_TRUE(same_stored_file(tmp / "go.dat", want / k.folder / "go.dat"));
            EXPECT_TRUE(same_stored_file(tmp / "g.inf", want / "g.inf"));
        }
    }
}

} // namespace
