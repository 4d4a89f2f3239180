// End to end on every shipped example, meshed by meshgen and analysed by
// femsolve renumbered and not: the reactions balance the applied loads, the
// nodal means of a uniform stress field are that field, and -m gives each
// point the number of its node in the model file femsolve was given.
#include "support/model_text.hpp"
#include "vtkexport/export_run.hpp"

#include "model/read.hpp"

#include <cmath>

namespace {

using namespace vtkexport_test;

const fs::path examples = PLANEFEM_EXAMPLES;

// The displacements of the listing have nine significant digits, so K u
// misses its exact value by up to 5e-9 of each term; each reaction is
// written with nine digits too. The sums are held to 1e-9 of the forces they
// gather: every reaction and every load, in both directions.
constexpr double balance = 1e-9;

// One analysis of an example: the model file vtkexport takes, the model
// file femsolve was given, and the listing.
struct Analysis {
    std::string name;     // the example
    fs::path dir;         // where it ran
    std::string model;    // <name>_ renumbered, <name>o as given
    std::string original; // <name>o
};

class VtkExportExamples : public ::testing::Test {
  protected:
    // Each example meshed once, then analysed in two folders: renumbered
    // with Gaussian elimination, and as meshed.
    static void SetUpTestSuite() {
        dir = new TempDir;
        runs = new std::vector<Analysis>;
        for (const auto& entry : fs::directory_iterator(examples)) {
            if (entry.path().extension() != ".men") continue;
            std::string name = entry.path().stem().string();
            fs::path mesh = dir->path / name, plain = dir->path / (name + "-plain");
            fs::create_directories(mesh);
            fs::create_directories(plain);
            copy_files(examples, mesh, name + ".");
            RunResult r = run_program(mesh, "meshgen", {name, "1", "1"});
            ASSERT_EQ(r.status, 0) << name << r;
            copy_files(mesh, plain, name + "o.");
            r = run_program(mesh, "femsolve", {name + "o", "1", "1"});
            ASSERT_EQ(r.status, 0) << name << r;
            r = run_program(plain, "femsolve", {name + "o", "1", "0"});
            ASSERT_EQ(r.status, 0) << name << r;
            runs->push_back({name, mesh, name + "_", name + "o"});
            runs->push_back({name, plain, name + "o", name + "o"});
        }
    }
    static void TearDownTestSuite() {
        delete runs;
        delete dir;
        runs = nullptr;
        dir = nullptr;
    }
    static TempDir* dir;
    static std::vector<Analysis>* runs;
};
TempDir* VtkExportExamples::dir = nullptr;
std::vector<Analysis>* VtkExportExamples::runs = nullptr;

Grid export_run(const Analysis& a, std::vector<std::string> args) {
    args.insert(args.begin(), {a.model, "x.vtu"});
    RunResult r = run_program(a.dir, "vtkexport", args);
    EXPECT_EQ(r.status, 0) << a.name << r;
    Grid g = vtu_test::read_vtu(read_file(a.dir / "x.vtu"));
    EXPECT_EQ(g.fault, "") << a.name;
    return g;
}

TEST_F(VtkExportExamples, AllShippedOnesAnalysed) {
    EXPECT_GE(runs->size(), 2u * 5);
}

// Zero in every free direction; in the restrained ones, summed per
// direction, minus the applied loads, and their moment about the origin
// minus that of the loads.
TEST_F(VtkExportExamples, ReactionsBalanceTheAppliedLoads) {
    for (const Analysis& a : *runs) {
        Grid g = export_run(a, {"-l", a.original + ".fem", "-d"});
        std::vector<double> react = values(g, "reaction");
        const std::vector<double>& xyz = g.in("Points")->values;
        model::Model m;
        model::rinput(m, (a.dir / a.model).string());
        ASSERT_EQ(react.size(), 3u * m.nn) << a.name;
        std::vector<char> fixed(2 * static_cast<std::size_t>(m.nn), 0);
        for (const model::Restraint& r : m.nco) {
            fixed[2 * (r.node - 1)] |= r.fx > 0;
            fixed[2 * (r.node - 1) + 1] |= r.fy > 0;
        }
        // Sums of each force, of its magnitude, of its moment x fy - y fx
        // and of the magnitudes of that moment's terms.
        double sum[2] = {0, 0}, forces = 0, moment = 0, moments = 0;
        auto add = [&](double x, double y, double fx, double fy) {
            sum[0] += fx;
            sum[1] += fy;
            forces += std::fabs(fx) + std::fabs(fy);
            moment += x * fy - y * fx;
            moments += std::fabs(x * fy) + std::fabs(y * fx);
        };
        for (int n = 0; n < m.nn; ++n) {
            for (int d = 0; d < 2; ++d) {
                if (!fixed[2 * n + d]) {
                    EXPECT_EQ(react[3 * n + d], 0.0) << a.name << " node " << n + 1;
                }
            }
            add(xyz[3 * n], xyz[3 * n + 1], react[3 * n], react[3 * n + 1]);
        }
        ModelText text = read_model_text(a.dir / (a.model + ".dat"));
        ASSERT_GT(std::fabs(text.fx) + std::fabs(text.fy), 0.0) << a.name;
        for (const ModelText::Load& l : text.loads) {
            if (l.fx == 0 && l.fy == 0) continue; // the closing record
            const auto& [x, y] = text.nodes.at(l.node);
            add(x, y, l.fx, l.fy);
        }
        EXPECT_NEAR(sum[0], 0.0, balance * forces) << a.dir;
        EXPECT_NEAR(sum[1], 0.0, balance * forces) << a.dir;
        EXPECT_NEAR(moment, 0.0, balance * moments) << a.dir;
    }
}

// The same stresses in every element: every node's means are those stresses
// and its von Mises stress that of every element.
TEST_F(VtkExportExamples, NodalMeansOfAUniformStressFieldAreTheField) {
    const double field[3] = {2.5e3, -1.25e3, 0.7e3};
    for (const Analysis& a : *runs) {
        ModelText text = read_model_text(a.dir / (a.model + ".dat"));
        std::string str;
        for (std::size_t e = 0; e < text.elements.size(); ++e) str += "2.5e3 -1.25e3 0.7e3 0 0\n";
        write_file(a.dir / "uniform.str", str);
        Grid g = export_run(a, {"-s", "uniform.str", "-d"});
        std::vector<double> mises = values(g, "von_mises");
        ASSERT_FALSE(mises.empty());
        const char* names[3] = {"sx_node", "sy_node", "txy_node"};
        for (int c = 0; c < 3; ++c) {
            std::vector<double> at_nodes = values(g, names[c]);
            ASSERT_EQ(at_nodes.size(), text.nodes.size()) << a.name;
            for (double v : at_nodes) EXPECT_NEAR(v, field[c], 1e-12 * 2.5e3) << a.name;
        }
        for (double v : values(g, "von_mises_node")) EXPECT_NEAR(v, mises[0], 1e-8 * v) << a.name;
        for (double v : mises) EXPECT_EQ(v, mises[0]) << a.name;
    }
}

// Each point lies where its node of the original model file lies; the
// renumbered model's numbers are a permutation that renumbering changed.
TEST_F(VtkExportExamples, OriginalNodeNumbersByCoordinates) {
    bool renumbered = false;
    for (const Analysis& a : *runs) {
        Grid g = export_run(a, {"-m", a.original});
        std::vector<double> node = values(g, "node");
        const std::vector<double>& xyz = g.in("Points")->values;
        ModelText original = read_model_text(a.dir / (a.original + ".dat"));
        ASSERT_EQ(node.size(), original.nodes.size()) << a.name;
        std::vector<char> seen(node.size() + 1, 0);
        for (std::size_t n = 0; n < node.size(); ++n) {
            int k = static_cast<int>(node[n]);
            ASSERT_TRUE(original.nodes.count(k)) << a.name << " node " << n + 1;
            EXPECT_FALSE(seen[k]) << a.name << " node " << k << " twice";
            seen[k] = 1;
            const auto& [x, y] = original.nodes.at(k);
            EXPECT_NEAR(xyz[3 * n], x, 1e-8 * std::max(1.0, std::fabs(x))) << a.name;
            EXPECT_NEAR(xyz[3 * n + 1], y, 1e-8 * std::max(1.0, std::fabs(y))) << a.name;
            if (a.model == a.original) {
                EXPECT_EQ(k, static_cast<int>(n + 1)) << a.name;
            }
            renumbered = renumbered || k != static_cast<int>(n + 1);
        }
    }
    EXPECT_TRUE(renumbered);
}

} // namespace
