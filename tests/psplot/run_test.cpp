// End to end: the psplot program run in a temporary directory on the plate
// fixtures, its console, listing and pages compared byte for byte, the runs
// that must fail, and pages of points far off the page and of the suite's
// own files rendered by Ghostscript.
#include "run_support.hpp"
#include "support/same_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace psplot_test;

namespace {

class PsplotCase : public ::testing::TestWithParam<const char*> {};

} // namespace

// Plain mesh in all four views; grey error; colour error in view 4; domains
// with links and strings; one stress component with a manual scale.
TEST_P(PsplotCase, ConsoleListingAndPagesAsExpected) {
    const std::string name = GetParam();
    Workdir w;
    ASSERT_EQ(w.psplot(prepare(w, name)), 0) << w.console;
    const fs::path expected = data_root / name / "expected";
    EXPECT_TRUE(same_text(w.console, read_file(expected / "console.txt")));
    EXPECT_TRUE(same_file(w.dir / "plotout.dat", expected / "plotout.dat"));
    for (int v = 1; v <= 4; ++v) {
        std::string page = "pltf" + std::to_string(v) + ".plt";
        if (fs::exists(expected / page))
            EXPECT_TRUE(same_file(w.dir / page, expected / page));
        else
            EXPECT_EQ(read_file(w.dir / page), untouched) << page << " is not drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Plate, PsplotCase,
                         ::testing::Values("mesh", "grey", "colour", "domain", "stress"));

// A missing file or an unreadable answer: one console line naming it, status
// 1, and the page files as they were.
TEST(PsplotRun, FailuresNameTheFileOrTheAnswer) {
    struct {
        const char* name;
        const char* source; // fixture whose input files are copied ("" for none)
        const char* remove; // file removed after copying
        const char* answers;
        const char* last_line;
    } cases[] = {
        {"no_input", "", "", "0\n", " cannot open input.dat"},
        {"no_error", "grey", "error.dat", "0\nt\nt\nf\n0\nf\nf\nf\nf\n0\nt\n",
         " cannot open error.dat"},
        {"no_stress", "stress", "stress.dat", "0\nt\nf\nt\nf\nf\nf\nf\n0\nt\n",
         " cannot open stress.dat"},
        {"bad_boolean", "mesh", "", "0\nyes\n",
         " cannot read the answer to \"plot membrane elements ? (t/f)\": \"yes\" is not t or f"},
        {"bad_real", "mesh", "", "bright\n",
         " cannot read the answer to \"Brightness controll factor [0.]...[1.]\": \"bright\" is "
         "not a real"},
        {"end_of_input", "mesh", "", "0\nt\nf\n",
         " end of input before the answer to \"plot stress ? (t/f)\""},
        {"end_at_title", "mesh", "", "0\nt\nf\nf\nf\nf\nf\nf\n0\nt\nt\n1\n",
         " end of input before the answer to \"enter the title\""},
        {"bad_component", "stress", "", "0\nt\nf\nt\nf\nf\nf\nf\n0\nt\n9\n",
         " cannot use the answer to \"enter 1 2 3 4 5 for sx sy sxy smax smin\": 9 is not 0 to 5"},
    };
    for (const auto& k : cases) {
        Workdir w;
        if (*k.source)
            prepare(w, k.source);
        else
            for (int v = 1; v <= 4; ++v)
                write_file(w.dir / ("pltf" + std::to_string(v) + ".plt"), untouched);
        if (*k.remove) fs::remove(w.dir / k.remove);
        EXPECT_EQ(w.psplot(k.answers), 1) << k.name;
        std::string console = w.console;
        ASSERT_FALSE(console.empty()) << k.name;
        console.pop_back();
        std::string last = console.substr(console.rfind('\n') + 1);
        EXPECT_EQ(last, k.last_line) << k.name;
        for (int v = 1; v <= 4; ++v)
            EXPECT_EQ(read_file(w.dir / ("pltf" + std::to_string(v) + ".plt")), untouched)
                << k.name;
    }
}

// The answer to "view no" chooses the page: 2, 3 or 4, any other number view 1.
TEST(PsplotRun, SingleViewChoosesItsPage) {
    struct {
        const char* view;
        int page;
    } cases[] = {{"1", 1}, {"0", 1}, {"7", 1}, {"-3", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    for (const auto& k : cases) {
        Workdir w;
        prepare(w, "mesh");
        std::string answers = "0\nt\nf\nf\nf\nf\nf\nf\n0\nt\nt\n" + std::string(k.view) + "\n";
        if (k.page == 4) answers += "10\n20\n";
        answers += "title\n";
        ASSERT_EQ(w.psplot(answers), 0) << w.console;
        for (int v = 1; v <= 4; ++v) {
            std::string page = read_file(w.dir / ("pltf" + std::to_string(v) + ".plt"));
            if (v == k.page)
                EXPECT_EQ(page.rfind("%!PS-Adobe-2.0 EPSF-2.0\n", 0), 0u) << k.view;
            else
                EXPECT_EQ(page, untouched) << k.view << " page " << v;
        }
    }
}

// A scale much too large puts points far off the page: their coordinates are
// written in full, and a title with parentheses and a backslash stays one
// string, so the page is still read to its end.
TEST(PsplotRun, PointsFarOffThePageAndAwkwardTitlesStayValidPostScript) {
    Workdir w;
    prepare(w, "mesh");
    ASSERT_EQ(w.psplot("0\nt\nf\nf\nt\nt\nt\nt\n0\nf\n5000\nt\n1\nan (odd) title \\ with )\n"), 0)
        << w.console;
    std::string page = read_file(w.dir / "pltf1.plt");
    std::string title = "an \\(odd\\) title \\\\ with \\)";
    EXPECT_NE(page.find("\n (" + title + ") gsave "), std::string::npos) << page;
    // x = 0 and 1 at 5000 mm per unit, centred: (250 - 30000) / 2 mm, -175688 and -116633
    EXPECT_EQ(page.find("*****"), std::string::npos);
    EXPECT_NE(page.find("\n -116633 16535 m \n -175688 -42519 l \n"), std::string::npos) << page;
    if (!have_ghostscript()) GTEST_SKIP() << "gs is not on PATH";
    std::string log;
    int rc = w.gs({"-sDEVICE=png16m", "-sOutputFile=far.png", "pltf1.plt"}, log);
    EXPECT_EQ(rc, 0) << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

// One adaptive cycle of the suite on the shipped cantilever: its stresses
// and errors drawn on the analysed model, and the mesh generated from them
// drawn in all four views. Skipped when the other programs are not built.
TEST(PsplotRun, DrawsWhatTheSuiteWrites) {
    for (const char* other : {"femsolve", "adapt", "meshgen"})
        if (!have_program(other)) GTEST_SKIP() << other << " is not built";
    Workdir w;
    fs::copy_file(fs::path(PLANEFEM_EXAMPLES) / "cantilever.dat", w.dir / "cantilever.dat");
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {"femsolve", {"cantilever", "1", "0"}},
        {"adapt", {"cantilever", "0.1"}},
        {"meshgen", {"cantilever", "1", "1"}}};
    for (const auto& [program, args] : steps) {
        RunResult r = run_program(w.dir, program, args);
        ASSERT_EQ(r.status, 0) << program << "\n" << r;
    }
    fs::copy_file(w.dir / "cantilever.dat", w.dir / "input.dat");
    fs::copy_file(w.dir / "cantilever.str", w.dir / "stress.dat");
    fs::copy_file(w.dir / "cantilever.err", w.dir / "error.dat");
    const bool gs = have_ghostscript();
    auto renders = [&](const std::string& page) {
        if (!gs) return;
        std::string log;
        int rc = w.gs({"-sDEVICE=png16m", "-sOutputFile=page.png", page}, log);
        EXPECT_EQ(rc, 0) << page << "\n" << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << page;
    };
    // smax of the analysed model, then its errors in colour
    ASSERT_EQ(w.psplot("0\nt\nf\nt\nf\nf\nf\nf\n0\nt\n4\nt\n1\nsmax\n"), 0) << w.console;
    EXPECT_NE(read_file(w.dir / "pltf1.plt").find("setrgbcolor fill"), std::string::npos);
    renders("pltf1.plt");
    ASSERT_EQ(w.psplot("0\nt\nt\nf\n1\nf\nf\nf\nt\n0\nt\nt\n1\nerrors\n"), 0) << w.console;
    renders("pltf1.plt");
    // the generated mesh in four views
    fs::remove(w.dir / "input.dat");
    fs::copy_file(w.dir / "cantilevero.dat", w.dir / "input.dat");
    ASSERT_EQ(w.psplot("0\nt\nf\nf\nf\nf\nt\nf\n0\nt\nf\na\nb\nc\n30\n45\nd\n"), 0) << w.console;
    std::string generated = read_file(w.dir / "cantilevero.dat");
    int nn = 0, ne = 0;
    ASSERT_EQ(std::sscanf(generated.c_str() + generated.find('\n', generated.find('\n') + 1) + 1,
                          "%6d%6d", &nn, &ne),
              2);
    char line[64];
    std::snprintf(line, sizeof line, " no of elements=%5d\n", ne);
    EXPECT_NE(read_file(w.dir / "plotout.dat").find(line), std::string::npos) << line;
    for (int v = 1; v <= 4; ++v) renders("pltf" + std::to_string(v) + ".plt");
}
