// End to end: the plate with a hole described in metres instead of
// centimetres, through three adaptive cycles with its boundary file. Every
// cycle gives the same mesh, error and stresses, and applies the tension of
// the boundary file whole, at the loaded edge only.
#include "support/files.hpp"
#include "support/model_text.hpp"
#include "support/results_text.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

const fs::path examples = PLANEFEM_EXAMPLES;
constexpr double metre = 0.01; // the centimetre in metres
constexpr int cycles = 3;

std::string formatted(const char* format, int n, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, format, n, a, b, c);
    return line;
}

// examples/hole in metres: coordinates, nodal loads (a traction times a
// length) and sizes times 0.01, the same stress.
void write_in_metres(const fs::path& dir) {
    std::vector<std::string> dat = lines_of(read_file(examples / "hole.dat"));
    int nn = 0, ne = 0, nb = 0, nm = 0;
    ASSERT_EQ(std::sscanf(dat.at(2).c_str(), "%d %d %d %d", &nn, &ne, &nb, &nm), 4);
    std::string out;
    for (std::size_t k = 0; k < dat.size(); ++k) {
        const bool node = k >= 4 && k < 4u + nn, load = k >= 4u + nn + ne + nm + nb;
        int n;
        double v[3];
        if ((node || load) &&
            std::sscanf(dat[k].c_str(), "%d %lf %lf %lf", &n, &v[0], &v[1], &v[2]) == 4)
            out +=
                formatted("%5d%15.9f%15.9f%15.9f\n", n, v[0] * metre, v[1] * metre, v[2] * metre);
        else
            out += dat[k] + "\n";
    }
    write_file(dir / "hole.dat", out);
    std::string men;
    for (const std::string& line : lines_of(read_file(examples / "hole.men"))) {
        int n;
        double h;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf", &n, &h), 2) << line;
        char record[64];
        std::snprintf(record, sizeof record, "%5d%15.9f\n", n, h * metre);
        men += record;
    }
    write_file(dir / "hole.men", men);
    write_file(dir / "hole.bnd", "arc 0 0 0.01\ntraction 0.1 0 0.1 0.1 1 0\n");
}

RunResult run_cycles(const fs::path& project, const fs::path& out, const std::string& hmin) {
    Command c{{"bash", (examples / "cycle.sh").string(), "--bin", PLANEFEM_BIN_DIR, "--out",
               out.string(), project.string(), std::to_string(cycles), hmin},
              out.parent_path()};
    c.merge_stderr = true;
    return run(c);
}

// The error of the mesh, as adapt's console gives it.
double nita(const fs::path& cycle) {
    std::string log = read_file(cycle / "adapt.log");
    const std::string key = "nita (percent) from the current mesh = ";
    std::size_t at = log.find(key);
    EXPECT_NE(at, std::string::npos) << cycle;
    return at == std::string::npos ? 0 : std::stod(log.substr(at + key.size()));
}

// The element stresses of the listing femsolve wrote, every number of it.
std::vector<double> stresses(const fs::path& cycle) {
    std::istringstream in(read_file(cycle / "holeo.str"));
    std::vector<double> s;
    for (double v; in >> v;) s.push_back(v);
    return s;
}

// The averaged sigma_x at the node at (0, radius) of holeo.gst.
double peak(const fs::path& cycle, double radius) {
    return nodal_sigma_x(cycle / "holeo.gst", 0, radius, 1e-3 * radius);
}

TEST(Units, ThePlateInMetresIsThePlateInCentimetres) {
    TempDir dir;
    fs::create_directories(dir / "cm");
    fs::create_directories(dir / "m");
    for (const char* ext : {".dat", ".men", ".bnd"})
        write_file(dir / "cm" / ("hole" + std::string(ext)),
                   read_file(examples / ("hole" + std::string(ext))));
    write_in_metres(dir / "m");
    RunResult r = run_cycles(dir / "cm" / "hole", dir / "cm-run", "0.02");
    ASSERT_EQ(r.status, 0) << r;
    r = run_cycles(dir / "m" / "hole", dir / "m-run", std::to_string(0.02 * metre));
    ASSERT_EQ(r.status, 0) << r;

    for (int k = 1; k <= cycles; ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k));
        const fs::path cm = dir / "cm-run" / ("cycle" + std::to_string(k));
        const fs::path m = dir / "m-run" / ("cycle" + std::to_string(k));
        ModelText a = read_model_text(cm / "holeo.dat"), b = read_model_text(m / "holeo.dat");
        ASSERT_EQ(a.nodes.size(), b.nodes.size());
        ASSERT_EQ(a.elements, b.elements);
        for (const auto& [n, p] : a.nodes) {
            const auto& q = b.nodes.at(n);
            ASSERT_NEAR(p.first, q.first / metre, 1e-6 * 10) << "node " << n;
            ASSERT_NEAR(p.second, q.second / metre, 1e-6 * 10) << "node " << n;
        }
        EXPECT_NEAR(nita(cm), nita(m), 1e-6 * nita(cm));
        EXPECT_NEAR(peak(cm, 1), peak(m, metre), 1e-6 * peak(cm, 1));
        std::vector<double> sa = stresses(cm), sb = stresses(m);
        ASSERT_EQ(sa.size(), sb.size());
        for (std::size_t i = 0; i < sa.size(); ++i) ASSERT_NEAR(sa[i], sb[i], 1e-6) << i;

        // The tension 1 on the edge x = 10 of thickness 1, whole, and only there.
        for (const auto& [model, length] : {std::pair{&a, 10.0}, std::pair{&b, 10 * metre}}) {
            EXPECT_NEAR(model->fx, length, 1e-9 * length);
            EXPECT_NEAR(model->fy, 0, 1e-12 * length);
            for (const ModelText::Load& l : model->loads) {
                if (l.fx == 0 && l.fy == 0) continue; // the record that closes the list
                ASSERT_TRUE(model->nodes.count(l.node)) << "load on node " << l.node;
                EXPECT_NEAR(model->nodes.at(l.node).first, length, 1e-9 * length)
                    << "load on node " << l.node;
            }
        }
    }
}

} // namespace
