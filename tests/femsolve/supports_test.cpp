// Models that no solver can answer truly: a structure free to move, a node of
// no element, and conjugate gradients at their limit end with one line and
// status 1, whichever solver was asked, and with no listing; held
// structures, thin ones too, are solved.
#include "femsolve/femsolve.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace femsolve_testing;

namespace {

// A plate of 4 x 2 squares on [0, 4] x [0, 2], clamped on its left edge
// (nodes 1 to 3), pulled down at the right; node (i, j) is 3 i + j + 1.
model::Model plate() {
    return testing_support::grid_model(4, 2, 4.0, 2.0);
}

int node(int i, int j) {
    return 3 * i + j + 1;
}

void restrain(model::Model& m, std::vector<model::Restraint> r) {
    m.nco = std::move(r);
    m.nb = static_cast<int>(m.nco.size());
}

// Appends the nodes and elements of `other`, moved by dx, as a second part.
void add_part(model::Model& m, const model::Model& other, double dx) {
    for (int n = 0; n < other.nn; ++n) {
        m.cord.insert(m.cord.end(), {other.cord[2 * n] + dx, other.cord[2 * n + 1]});
        m.z.push_back(0);
    }
    for (std::size_t k = 0; k < other.nod.size(); ++k)
        m.nod.push_back(k % 4 == 3 ? other.nod[k] : other.nod[k] + m.nn);
    m.nn += other.nn;
    m.ne += other.ne;
    m.ncload.push_back({m.nn, 0, 0, 0}); // the list ends on the last node
    m.iln = static_cast<int>(m.ncload.size());
}

struct Refused {
    const char* name;
    std::function<void(model::Model&)> change;
    std::string message;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

const char* const restrain_it = ": restrain it against both translations and the rotation";

std::string free_part(int n, const char* motion) {
    return "the part of the mesh with node " + std::to_string(n) + " is free to " + motion +
           restrain_it;
}

class FreeStructure : public ::testing::TestWithParam<Refused> {};

TEST_P(FreeStructure, IsRefusedByBothSolversBeforeAnyResult) {
    model::Model m = plate();
    GetParam().change(m);
    for (int solver : {1, 0}) {
        Analysis a = analyse(m, solver, 1);
        EXPECT_EQ(a.run.status, 1) << "solver " << solver;
        EXPECT_EQ(testing_support::last_line(a.run.console), GetParam().message)
            << "solver " << solver;
        EXPECT_FALSE(a.results) << "solver " << solver;
        EXPECT_EQ(a.renumbered, "") << "solver " << solver;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FreeStructure,
    ::testing::Values(
        Refused{"unrestrained", [](model::Model& m) { restrain(m, {}); },
                free_part(1, "move along x")},
        Refused{"pinned_at_one_node",
                [](model::Model& m) {
                    restrain(m, {{node(0, 1), 1, 1, 0}});
                },
                free_part(1, "turn in the plane")},
        Refused{
            "held_along_x_only",
            [](model::Model& m) {
                restrain(m, {{node(0, 0), 1, 0, 0}, {node(0, 1), 1, 0, 0}, {node(0, 2), 1, 0, 0}});
            },
            free_part(1, "move along y")},
        Refused{"rollers_on_the_base_and_one_upright",
                // x held along y = 0, y held at (0, 0) and (0, 2): the plate turns about (0, 0)
                [](model::Model& m) {
                    std::vector<model::Restraint> r;
                    for (int i = 0; i <= 4; ++i) r.push_back({node(i, 0), 1, i == 0, 0});
                    r.push_back({node(0, 2), 0, 1, 0});
                    restrain(m, r);
                },
                free_part(1, "turn in the plane")},
        Refused{"a_second_part_left_free",
                [](model::Model& m) { add_part(m, testing_support::grid_model(2, 1, 2, 1), 10); },
                free_part(16, "move along x")},
        Refused{"a_node_of_no_element",
                [](model::Model& m) {
                    m.cord.insert(m.cord.end(), {9.0, 9.0});
                    m.z.push_back(0);
                    m.nn += 1;
                    m.ncload.push_back({m.nn, 0, 0, 0});
                    m.iln = static_cast<int>(m.ncload.size());
                },
                "node 16 belongs to no element: every node of the model must be a corner of an "
                "element"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

} // namespace

// Held: clamped along one short edge of a plate 400 x 2, whose restraints lie
// within 1/200 of its length of one another; and rollers on two lines.
TEST(HeldStructure, ThinAndRollerSupportedPlatesPassTheCheck) {
    for (model::Model m : {testing_support::grid_model(400, 2, 400.0, 2.0), plate()}) {
        femsolve::Fem fem;
        fem.model = m;
        EXPECT_NO_THROW(femsolve::check_supports(fem));
    }
    model::Model rollers = plate();
    std::vector<model::Restraint> r;
    for (int j = 0; j <= 2; ++j) r.push_back({node(0, j), 1, 0, 0});
    for (int i = 1; i <= 4; ++i) r.push_back({node(i, 0), 0, 1, 0});
    restrain(rollers, r);
    for (int solver : {1, 0}) EXPECT_EQ(analyse(rollers, solver, 1).run.status, 0);
}

// Conjugate gradients that reach 2n iterations without meeting their stop
// tests give no answer: a cantilever of 100 x 2 squares needs more.
TEST(ConjugateGradients, TheIterationLimitEndsTheRunWithTheResidual) {
    const model::Model m = testing_support::grid_model(100, 2, 100.0, 2.0);
    Analysis a = analyse(m, 0, 0);
    EXPECT_EQ(a.run.status, 1);
    const std::string last = testing_support::last_line(a.run.console);
    EXPECT_EQ(last.rfind("conjugate gradients reached their limit of 1212 iterations without "
                         "converging: relative residual |r|/|f| = ",
                         0),
              0u)
        << last;
    EXPECT_EQ(displacements(a.listing).size(), 0u);
    EXPECT_EQ(analyse(m, 1, 0).run.status, 0); // elimination solves it
}
