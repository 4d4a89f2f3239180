// End to end: adaptive cycles of strong refinement (meshgen, femsolve, adapt)
// keep every generated element at least least_angle and least_ratio, and from
// the third cycle on leave at most 1 % of them below fair_angle; elements
// copied unchanged from the background keep the shape they had there. Where a
// cycle starts from the same background and sizes as it did before meshes
// were mended, the mended mesh's relative error is at most 2 % above the
// unmended mesh's.
#include "meshgen/quality.hpp"

#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// The corners of an element, rounded to the 5 decimals of the files, sorted:
// the same for an element and its unchanged copy.
using Key = std::array<std::pair<long long, long long>, 3>;

Key key_of(const ModelText& m, const std::vector<int>& e) {
    Key k;
    for (int j = 0; j < 3; ++j) {
        auto [x, y] = m.nodes.at(e[j]);
        k[j] = {std::llround(x * 1e5), std::llround(y * 1e5)};
    }
    std::sort(k.begin(), k.end());
    return k;
}

struct Tally {
    int generated = 0;
    int poor = 0;       // below least_angle or least_ratio
    int below_fair = 0; // below fair_angle
    double angle = 180, ratio = 1;
};

// The generated elements of mesh (those not in background) measured.
Tally tally(const fs::path& background, const fs::path& mesh) {
    const ModelText bg = read_model_text(background), g = read_model_text(mesh);
    std::set<Key> copies;
    for (const auto& e : bg.elements) copies.insert(key_of(bg, e));
    Tally t;
    for (const auto& e : g.elements) {
        if (copies.count(key_of(g, e))) continue;
        auto at = [&](int j) {
            auto [x, y] = g.nodes.at(e[j]);
            return meshgen::Point{x, y};
        };
        const meshgen::Shape s = meshgen::shape(at(0), at(1), at(2));
        ++t.generated;
        t.poor += s.angle < meshgen::least_angle || s.ratio < meshgen::least_ratio;
        t.below_fair += s.angle < meshgen::fair_angle;
        t.angle = std::min(t.angle, s.angle);
        t.ratio = std::min(t.ratio, s.ratio);
    }
    return t;
}

// The nita (percent) adapt printed.
double nita_of(const std::string& console) {
    const std::string mark = "nita (percent) from the current mesh = ";
    const auto at = console.find(mark);
    if (at == std::string::npos) return -1;
    return std::stod(console.substr(at + mark.size()));
}

// Runs the cycles of project name in dir, the first from the files in
// dir/cycle1, and checks the quality of each cycle's mesh. unmended: per
// cycle (from 1) whose input is the same as the unmended meshes' run had, the
// nita (percent) of the mesh meshgen made of it without mending.
void check_cycles(const fs::path& dir, const std::string& name,
                  const std::vector<std::string>& hmin,
                  const std::map<std::size_t, double>& unmended) {
    for (std::size_t k = 1; k <= hmin.size(); ++k) {
        SCOPED_TRACE(name + " cycle " + std::to_string(k));
        const fs::path here = dir / ("cycle" + std::to_string(k));
        if (k > 1) {
            const fs::path before = dir / ("cycle" + std::to_string(k - 1));
            fs::create_directory(here);
            fs::copy_file(before / (name + "o.dat"), here / (name + ".dat"));
            fs::copy_file(before / (name + "o.me"), here / (name + ".me"));
            if (fs::exists(before / (name + "o.bnd")))
                fs::copy_file(before / (name + "o.bnd"), here / (name + ".bnd"));
        }
        for (const std::vector<std::string>& step :
             {std::vector<std::string>{"meshgen", name, "1", "1"},
              std::vector<std::string>{"femsolve", name + "o", "1", "1"},
              std::vector<std::string>{"adapt", name + "o", hmin[k - 1]}}) {
            RunResult r = run_program(here, step[0], {step.begin() + 1, step.end()});
            ASSERT_EQ(r.status, 0) << r;
            if (step[0] == "adapt" && unmended.count(k)) {
                const double nita = nita_of(r.out);
                EXPECT_GT(nita, 0) << r.out.substr(0, 200);
                EXPECT_LE(nita, 1.02 * unmended.at(k)) << "unmended " << unmended.at(k);
            }
        }
        const Tally t = tally(here / (name + ".dat"), here / (name + "o.dat"));
        ASSERT_GT(t.generated, 0);
        EXPECT_EQ(t.poor, 0) << "smallest angle " << t.angle << ", smallest ratio " << t.ratio;
        if (k >= 3) {
            EXPECT_LE(t.below_fair, 0.01 * t.generated) << t.below_fair << " of " << t.generated;
        }
    }
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::string w;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n' || c == ',') {
            if (!w.empty()) list.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    return list;
}

// The project's background, sizes and boundary file in from, as the first
// cycle's input in dir.
void start_cycles(const fs::path& dir, const fs::path& from, const std::string& name) {
    fs::create_directory(dir / "cycle1");
    for (const char* ext : {".dat", ".men", ".bnd"})
        fs::copy_file(from / (name + ext), dir / "cycle1" / (name + ext));
}

TEST(MeshgenQualityCycles, PlateWithAHoleKeepsItsShapesUnderStrongRefinement) {
    const fs::path from = data_dir("meshgen") / "plate_cycles";
    TempDir tmp;
    start_cycles(tmp.path, from, "bar");
    // The first six cycles: the seventh's 188 000 elements would make the test
    // slow, and its one faulty element is a fixture of its own (sliver).
    std::vector<std::string> hmin = words(read_file(from / "hmin"));
    hmin.resize(6);
    check_cycles(tmp.path, "bar", hmin, {{1, 3.090276}});
}

TEST(MeshgenQualityCycles, LShapeKeepsItsShapesOverSixCycles) {
    TempDir tmp;
    start_cycles(tmp.path, PLANEFEM_EXAMPLES, "lshape");
    // The first four meshes met the quality unmended and are unchanged.
    check_cycles(tmp.path, "lshape", words("0.02 0.01 0.005 0.003 0.002 0.001"),
                 {{1, 5.105681}, {2, 4.973066}, {3, 3.662148}, {4, 2.629201}, {5, 2.530440}});
}

TEST(MeshgenQualityCycles, PlateWithAHoleFirstMeshMendedAndMoreAccurate) {
    TempDir tmp;
    start_cycles(tmp.path, PLANEFEM_EXAMPLES, "hole");
    check_cycles(tmp.path, "hole", {"0.025"}, {{1, 1.610366}});
}

} // namespace
