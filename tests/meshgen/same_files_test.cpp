// Whole runs on generated backgrounds write the very files that the mesh
// generator wrote before its front, candidate lists and segment classifier
// were made fast: each case's <project>o.dat and <project>.inf, with and
// without post-processing, must hash to the recorded values. (The appender
// and the diagonal exchange are held to their literal forms table by table
// in equivalence_test.cpp.)
#include "support/run_program.hpp"

#include <gtest/gtest.h>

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

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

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

struct Recorded {
    std::uint64_t seed;
    std::uint64_t post[2];  // o.dat, .inf after refining with post-processing
    std::uint64_t plain[2]; // the same without post-processing
};

// Recorded from the build with the literal front, lists and classifier.
const Recorded recorded[] = {
#include "same_files_hashes.inc"
};

TEST(MeshgenSameFiles, GeneratedBackgroundsGiveTheRecordedFiles) {
    int meshed = 0;
    for (const Recorded& c : recorded) {
        TempDir tmp;
        write_background(tmp.path, c.seed);
        std::uint64_t got[2][2];
        for (int post = 0; post < 2; ++post) {
            RunResult run = run_program(tmp.path, "meshgen", "", post ? "g\n1\n1\n" : "g\n1\n0\n");
            meshed += run.status == 0;
            got[post][0] = fnv1a(read_file(tmp / "go.dat"));
            got[post][1] = fnv1a(read_file(tmp / "g.inf"));
        }
        char line[160];
        std::snprintf(line, sizeof line,
                      "{%" PRIu64 "u, {0x%016" PRIx64 "u, 0x%016" PRIx64 "u}, {0x%016" PRIx64
                      "u, 0x%016" PRIx64 "u}},",
                      c.seed, got[1][0], got[1][1], got[0][0], got[0][1]);
        EXPECT_TRUE(got[1][0] == c.post[0] && got[1][1] == c.post[1] && got[0][0] == c.plain[0] &&
                    got[0][1] == c.plain[1])
            << line;
    }
    EXPECT_GT(meshed, 0);
}

} // namespace
