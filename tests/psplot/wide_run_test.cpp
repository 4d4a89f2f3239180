// A model of more nodes than five columns hold, through the suite: written
// in the wide layout, analysed and renumbered by femsolve (whose file as
// analysed is wide too), read again by femsolve, adapt, vtkexport and drawn
// by psplot.
#include "model/write.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <cstdio>

using namespace psplot_test;

namespace {

// The third line of a file: its counts line.
std::string counts_line(const std::string& text) {
    std::size_t a = text.find('\n');
    a = text.find('\n', a + 1) + 1;
    return text.substr(a, text.find('\n', a) - a);
}

} // namespace

TEST(WideModelRun, EveryProgramReadsAModelOfMoreThan99999Nodes) {
    for (const char* p : {"femsolve", "adapt", "vtkexport"})
        if (!have_program(p)) GTEST_SKIP() << p << " is not built";
    Workdir w;
    // a strip of 50 000 squares: 100 002 nodes, 100 000 elements
    const model::Model m = grid_model(50000, 1, 50000.0, 1.0, -1.0);
    {
        std::FILE* f = std::fopen((w.dir / "strip.dat").c_str(), "w");
        ASSERT_TRUE(f);
        model::write_mesh_head(f, m.title, m.dt, m.damp);
        model::write_mesh_body(f, m);
        std::fclose(f);
    }
    EXPECT_EQ(counts_line(read_file(w.dir / "strip.dat")).size(), 110u);

    // analysed with renumbering: the file as analysed is wide
    RunResult r = run_program(w.dir, "femsolve", {"strip", "1", "1"});
    ASSERT_EQ(r.status, 0) << r;
    const std::string renumbered = read_file(w.dir / "stri_.dat");
    EXPECT_EQ(counts_line(renumbered).size(), 110u);
    EXPECT_EQ(counts_line(renumbered).substr(0, 20), "    100002    100000");

    // the file as analysed, analysed again, its errors estimated and exported
    write_file(w.dir / "again.dat", renumbered);
    r = run_program(w.dir, "femsolve", {"again", "1", "0"});
    ASSERT_EQ(r.status, 0) << r;
    // the same model, written the same: the records after the counts line
    // agree up to the end of the load list read, which ends at the node count
    const std::string again = read_file(w.dir / "agai_.dat");
    const std::size_t body = renumbered.find(counts_line(renumbered)) + 111;
    EXPECT_TRUE(renumbered.compare(body, again.size() - body, again, body) == 0);
    EXPECT_EQ(again.substr(again.rfind('\n', again.size() - 2) + 1, 10), "    100002");
    r = run_program(w.dir, "adapt", {"again", "0.5"});
    ASSERT_EQ(r.status, 0) << r;
    r = run_program(w.dir, "vtkexport", {"again.dat", "again.vtu", "-s", "again.str"});
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_NE(read_file(w.dir / "again.vtu").find("NumberOfPoints=\"100002\""), std::string::npos);

    // drawn: the mesh with its stresses, the counts listed in full
    write_file(w.dir / "input.dat", renumbered);
    fs::copy_file(w.dir / "again.str", w.dir / "stress.dat", fs::copy_options::overwrite_existing);
    ASSERT_EQ(w.psplot("0\nt\nf\nt\nf\nf\nf\nf\n0\nt\n4\nt\n1\nwide\n"), 0) << w.console;
    const std::string listing = read_file(w.dir / "plotout.dat");
    EXPECT_NE(listing.find("\n no of nodes=100002\n"), std::string::npos);
    EXPECT_NE(listing.find("\n no of elements=100000\n"), std::string::npos);
    const std::string page = read_file(w.dir / "pltf1.plt");
    EXPECT_EQ(page.rfind("%!PS-Adobe-2.0 EPSF-2.0\n", 0), 0u);
    EXPECT_NE(page.find("showpage"), std::string::npos);
}
