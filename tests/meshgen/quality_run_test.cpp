// End to end: adaptive cycles of strong refinement (meshgen, femsolve, adapt)
// keep every generated element at least least_angle and least_ratio, and from
// the third cycle on leave at most 1 % of them below fair_angle; elements
// copied unchanged from the background keep the shape they had there.
#include "meshgen/quality.hpp"

#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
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

// Runs the cycles of project name in dir, the first from the files in
// dir/cycle1, and checks the quality of each cycle's mesh.
void check_cycles(const fs::path& dir, const std::string& name,
                  const std::vector<std::string>& hmin) {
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

TEST(MeshgenQualityCycles, PlateWithAHoleKeepsItsShapesUnderStrongRefinement) {
    const fs::path from = data_dir("meshgen") / "plate_cycles";
    TempDir tmp;
    fs::create_directory(tmp / "cycle1");
    for (const char* file : {"bar.dat", "bar.men", "bar.bnd"})
        fs::copy_file(from / file, tmp / "cycle1" / file);
    check_cycles(tmp.path, "bar", words(read_file(from / "hmin")));
}

TEST(MeshgenQualityCycles, LShapeKeepsItsShapesOverSixCycles) {
    const fs::path from = PLANEFEM_EXAMPLES;
    TempDir tmp;
    fs::create_directory(tmp / "cycle1");
    for (const char* file : {"lshape.dat", "lshape.men", "lshape.bnd"})
        fs::copy_file(from / file, tmp / "cycle1" / file);
    check_cycles(tmp.path, "lshape", words("0.02 0.01 0.005 0.003 0.002 0.001"));
}

} // namespace
