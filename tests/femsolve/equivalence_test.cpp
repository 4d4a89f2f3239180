// The fast forms of renumbering, elimination and band product, and the
// compressed rows with their product, against the literal forms
// (literal.hpp): the same tables bit for bit and the same result files byte
// for byte, on many generated meshes and bands; the elimination and the band
// product with each variant of isa.hpp that the processor runs.
#include "femsolve/femsolve.hpp"
#include "femsolve/isa.hpp"
#include "literal.hpp"
#include "model/read.hpp"
#include "model/write.hpp"
#include "run_support.hpp"
#include "support/grid_model.hpp"
#include "support/run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>

using femsolve::Fem;
using femsolve_testing::assembled;
using femsolve_testing::Console;

namespace {

// Bit patterns, so that 0 and -0 or two NaNs are told apart.
std::vector<std::uint64_t> bits(const std::vector<double>& v) {
    std::vector<std::uint64_t> b(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) b[i] = std::bit_cast<std::uint64_t>(v[i]);
    return b;
}

// A rectangle of nx x ny squares split by a randomly chosen diagonal each,
// some squares left out (holes, and with `parts` a gap that cuts the mesh in
// two), the nodes shuffled when `shuffle`; restraints on the left edge and
// loads on random nodes, the last record on node nn.
model::Model random_mesh(std::mt19937& rng, int nx, int ny, bool shuffle, double holes,
                         bool parts = false) {
    model::Model m = testing_support::grid_model(nx, ny, 1.0 * nx, 1.0 * ny, -1.0,
                                                 shuffle ? rng() % 1000 + 1 : 0);
    std::vector<int> nod;
    std::bernoulli_distribution hole(holes), flip(0.5);
    for (int e = 0; e < m.ne; e += 2) {
        const auto c = model::corners(m, e); // squares: (a b c) (a c d)
        int a = c[0], b = c[1], cc = c[2], d = model::corners(m, e + 1)[2];
        int square = e / 2, i = square / ny;
        if (parts && i == nx / 2) continue;
        if (!parts && hole(rng) && square % 7 != 0) continue;
        if (flip(rng))
            nod.insert(nod.end(), {a, b, d, 1, b, cc, d, 1});
        else
            nod.insert(nod.end(), {a, b, cc, 1, a, cc, d, 1});
    }
    m.nod = nod;
    m.ne = static_cast<int>(nod.size() / 4);
    std::vector<model::Load> loads;
    std::uniform_int_distribution<int> node(1, m.nn);
    std::uniform_int_distribution<int> force(-3, 3);
    for (int k = 0; k < 4; ++k)
        loads.push_back({node(rng), 1.0 * force(rng), 1.0 * force(rng), 0.0});
    std::sort(loads.begin(), loads.end(), [](auto& p, auto& q) { return p.node < q.node; });
    while (!loads.empty() && loads.back().node >= m.nn) loads.pop_back();
    loads.push_back({m.nn, 0.0, 1.0 * force(rng), 0.0});
    m.ncload = loads;
    m.iln = static_cast<int>(loads.size());
    return m;
}

// Concentric rings of `spokes` nodes around node 1 (before shuffling), each
// ring joined to the next by triangles: node 1 has `spokes` neighbours, more
// than a mesh of squares gives any node.
model::Model web_mesh(int spokes, int rings, unsigned seed) {
    model::Model m = testing_support::grid_model(1, 1, 1.0, 1.0);
    m.nn = 1 + spokes * rings;
    std::vector<int> number(static_cast<std::size_t>(m.nn));
    std::iota(number.begin(), number.end(), 1);
    std::mt19937 rng(seed);
    std::shuffle(number.begin(), number.end(), rng);
    auto node = [&](int ring, int i) { return number[1 + ring * spokes + (i % spokes)]; };
    m.cord.assign(2 * m.nn, 0.0);
    m.z.assign(m.nn, 0.0);
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < spokes; ++i) {
            const double angle = 6.283185307179586 * i / spokes;
            m.cord[2 * (node(r, i) - 1)] = (r + 1) * std::cos(angle);
            m.cord[2 * (node(r, i) - 1) + 1] = (r + 1) * std::sin(angle);
        }
    m.nod.clear();
    for (int i = 0; i < spokes; ++i) {
        m.nod.insert(m.nod.end(), {number[0], node(0, i), node(0, i + 1), 1});
        for (int r = 0; r + 1 < rings; ++r)
            m.nod.insert(m.nod.end(), {node(r, i), node(r + 1, i), node(r + 1, i + 1), 1,
                                       node(r, i), node(r + 1, i + 1), node(r, i + 1), 1});
    }
    m.ne = static_cast<int>(m.nod.size() / 4);
    m.nco = {{node(rings - 1, 0), 1, 1, 0}, {node(rings - 1, 1), 1, 1, 0}};
    m.nb = 2;
    m.ncload = {{m.nn, 0.0, -1.0, 0.0}};
    m.iln = 1;
    return m;
}

// The meshes of the renumbering cases: ties between start nodes (strips,
// symmetric squares), irregular degrees, holes, two parts, shuffled numbers.
std::vector<model::Model> renumbering_cases() {
    std::vector<model::Model> cases;
    std::mt19937 rng(2024);
    for (int n : {1, 2, 5, 12}) cases.push_back(testing_support::grid_model(n, 1, n, 1.0));
    for (int n : {1, 2, 3, 4, 6}) cases.push_back(testing_support::grid_model(n, n, n, n, -1.0, 3));
    cases.push_back(testing_support::grid_model(9, 4, 9.0, 4.0));
    for (int k = 0; k < 40; ++k) {
        std::uniform_int_distribution<int> side(1, 14);
        int nx = side(rng), ny = side(rng);
        cases.push_back(random_mesh(rng, nx, ny, k % 3 != 0, k % 4 == 0 ? 0.2 : 0.0, k % 9 == 5));
    }
    cases.push_back(random_mesh(rng, 40, 30, true, 0.05));
    // Patches enough for the screen on several cores: shuffled, and numbered
    // along the long side.
    cases.push_back(random_mesh(rng, 110, 60, true, 0.02));
    cases.push_back(testing_support::grid_model(30, 150, 30.0, 150.0));
    // Several patches of 64 start nodes screened at once: long strips whose
    // best starts tie along the short sides, shuffled squares, two parts.
    cases.push_back(testing_support::grid_model(80, 3, 80.0, 3.0));
    cases.push_back(testing_support::grid_model(3, 80, 3.0, 80.0, -1.0, 17));
    cases.push_back(testing_support::grid_model(24, 24, 24.0, 24.0, -1.0, 5));
    cases.push_back(random_mesh(rng, 30, 20, true, 0.1));
    cases.push_back(random_mesh(rng, 36, 12, false, 0.0, true));
    cases.push_back(random_mesh(rng, 25, 25, true, 0.3));
    // Nodes of 10, 14 and 40 neighbours: rows of 10 and 14, and the general rows.
    for (int spokes : {10, 14, 40}) cases.push_back(web_mesh(spokes, 160 / spokes + 1, spokes));
    return cases;
}

struct Renumbered {
    std::string console;
    model::Model m;
    std::vector<int> old_node;
};

template <class Setup> Renumbered renumber(const model::Model& given, Setup setup) {
    Fem fem;
    fem.model = given;
    fem.old_node.resize(given.nn);
    std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    Console console;
    fem.out = console.file();
    setup(fem);
    return {console.text(), fem.model, fem.old_node};
}

} // namespace

TEST(Equivalence, RenumberingGivesTheLiteralTablesOnEveryMesh) {
    int changed = 0;
    for (const model::Model& given : renumbering_cases()) {
        Renumbered fast = renumber(given, femsolve::setup);
        Renumbered ref = renumber(given, literal::setup);
        SCOPED_TRACE(given.nn);
        EXPECT_EQ(fast.console, ref.console);
        EXPECT_EQ(fast.m.nod, ref.m.nod);
        EXPECT_EQ(bits(fast.m.cord), bits(ref.m.cord));
        EXPECT_EQ(bits(fast.m.z), bits(ref.m.z));
        EXPECT_EQ(fast.old_node, ref.old_node);
        ASSERT_EQ(fast.m.nco.size(), ref.m.nco.size());
        for (std::size_t r = 0; r < ref.m.nco.size(); ++r)
            EXPECT_EQ(fast.m.nco[r].node, ref.m.nco[r].node);
        ASSERT_EQ(fast.m.ncload.size(), ref.m.ncload.size());
        for (std::size_t k = 0; k < ref.m.ncload.size(); ++k) {
            EXPECT_EQ(fast.m.ncload[k].node, ref.m.ncload[k].node);
            EXPECT_EQ(fast.m.ncload[k].fy, ref.m.ncload[k].fy);
        }
        EXPECT_EQ(fast.m.iln, ref.m.iln);
        changed += fast.m.nod != given.nod;
    }
    EXPECT_GT(changed, 20); // most cases are renumbered, not left as given
}

namespace {

// The neighbours of every node (from 0), each once.
std::vector<std::vector<int>> adjacency(const model::Model& m) {
    std::vector<std::vector<int>> adj(static_cast<std::size_t>(m.nn));
    for (int e = 0; e < m.ne; ++e)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                int u = model::corners(m, e)[a] - 1, v = model::corners(m, e)[b] - 1;
                if (u != v && std::find(adj[u].begin(), adj[u].end(), v) == adj[u].end())
                    adj[u].push_back(v);
            }
    return adj;
}

// The lists packed as size_screen takes them: the neighbours of u are
// list[first[u]] .. list[first[u+1]-1].
void packed(const std::vector<std::vector<int>>& adj, std::vector<int>& first,
            std::vector<int>& list) {
    first.assign(1, 0);
    list.clear();
    for (const auto& a : adj) {
        list.insert(list.end(), a.begin(), a.end());
        first.push_back(static_cast<int>(list.size()));
    }
}

} // namespace

// The screen of trial start nodes against plain breadth-first searches: a
// start is doomed exactly when one of its levels beyond the start holds at
// least `best` nodes (or best - 1, lane by lane), whatever the lanes' mix of
// levels, and the screen leaves its tables as it found them for the next
// patch.
TEST(Equivalence, ScreenFindsTheStartsWithALevelOfAtLeastTheWidth) {
    std::mt19937 rng(7);
    // Random meshes, rings around a node of 9 to 33 neighbours, a strip of
    // triangles and a shuffled square: every length of the screen's rows.
    const int spokes[] = {9, 11, 13, 16, 33};
    std::set<int> strides;
    for (int k = 0; k < 19; ++k) {
        model::Model m = k < 12    ? random_mesh(rng, 6 + k * 3, 4 + k, k % 2 == 0,
                                              k % 3 == 0 ? 0.2 : 0.0, k % 4 == 3)
                         : k < 17  ? web_mesh(spokes[k - 12], 6, k)
                         : k == 17 ? testing_support::grid_model(30, 1, 30.0, 1.0)
                                   : testing_support::grid_model(12, 9, 12.0, 9.0, -1.0, 3);
        const int nn = m.nn;
        const std::vector<std::vector<int>> adj = adjacency(m);
        std::vector<int> first, list;
        packed(adj, first, list);
        std::vector<int> widest(static_cast<std::size_t>(nn)); // largest level of each start
        for (int s = 0; s < nn; ++s) {
            std::vector<int> dist(static_cast<std::size_t>(nn), -1), size(nn + 1);
            std::vector<int> queue{s};
            dist[s] = 0;
            for (std::size_t q = 0; q < queue.size(); ++q)
                for (int v : adj[queue[q]])
                    if (dist[v] < 0) {
                        dist[v] = dist[queue[q]] + 1;
                        ++size[dist[v]];
                        queue.push_back(v);
                    }
            widest[s] = *std::max_element(size.begin(), size.end());
        }
        femsolve::Screen sc;
        femsolve::size_screen(sc, nn, first.data(), list.data());
        strides.insert(sc.stride);
        std::uniform_int_distribution<int> pick(0, nn - 1);
        for (int trial = 0; trial < 30; ++trial) {
            int count = std::min(nn, 1 + trial * 3 % 64);
            std::vector<int> starts;
            while (static_cast<int>(starts.size()) < count) {
                int s = pick(rng);
                if (std::find(starts.begin(), starts.end(), s) == starts.end()) starts.push_back(s);
            }
            int best = std::max(0, widest[starts[trial % count]] + trial % 3 - 1);
            // Half of the patches with some lanes doomed one node earlier.
            const std::uint64_t tighter =
                best > 0 && trial % 2 == 1 ? rng() * 0x9e3779b97f4a7c15u : 0;
            std::uint64_t doomed = femsolve::doomed_starts(sc, starts.data(), count, best, tighter);
            for (int j = 0; j < count; ++j) {
                const int limit = best - static_cast<int>(tighter >> j & 1);
                EXPECT_EQ(doomed >> j & 1, widest[starts[j]] >= limit ? 1u : 0u)
                    << "mesh " << k << " start " << starts[j] << " limit " << limit;
            }
            for (int v = 0; v < nn; ++v)
                ASSERT_TRUE(sc.unreached[v] == ~std::uint64_t{0} && sc.level[v] == 0 &&
                            sc.next_level[v] == 0 && sc.state[v] == 0);
        }
    }
    EXPECT_EQ(strides, (std::set<int>{0, 4, 6, 8, 10, 12, 14, 16}));
}

// The screen of many patches on several cores against the patches screened
// one after the other with one set of work tables: the same lanes, for
// limits that doom few, some and most of the starts, patches of every size.
TEST(Equivalence, ScreenOfPatchesOnSeveralCoresGivesTheScreenOfEachPatch) {
    std::mt19937 rng(13);
    int with_doomed = 0, without = 0; // patches with doomed starts, and with none
    for (const model::Model& m : {random_mesh(rng, 80, 50, true, 0.05),
                                  testing_support::grid_model(100, 40, 10.0, 4.0, -1.0, 2)}) {
        std::vector<int> first, list;
        packed(adjacency(m), first, list);
        std::vector<int> members(static_cast<std::size_t>(m.nn)), members_first{0};
        std::iota(members.begin(), members.end(), 0);
        std::shuffle(members.begin(), members.end(), rng);
        std::uniform_int_distribution<int> size(1, 64);
        while (members_first.back() < m.nn)
            members_first.push_back(std::min(m.nn, members_first.back() + size(rng)));
        const int patches = static_cast<int>(members_first.size()) - 1;
        ASSERT_GT(patches, 100); // enough for several threads
        std::vector<std::uint64_t> tighter(patches);
        for (auto& t : tighter) t = rng() * 0x9e3779b97f4a7c15u;
        for (int best : {100, 160}) {
            femsolve::Screen sc, one;
            femsolve::size_screen(sc, m.nn, first.data(), list.data());
            femsolve::size_screen(one, m.nn, first.data(), list.data());
            // Every patch but every fifth: those keep what they held.
            std::vector<std::uint64_t> doomed(patches, 5);
            std::vector<int> which;
            for (int c = 0; c < patches; ++c)
                if (c % 5 != 2) which.push_back(c);
            femsolve::doomed_patches(
                sc, m.nn, first.data(), list.data(), members.data(), members_first.data(),
                which.data(), static_cast<int>(which.size()), best, tighter.data(), doomed.data());
            for (int c = 0; c < patches; ++c) {
                if (c % 5 == 2) {
                    EXPECT_EQ(doomed[c], 5u);
                    continue;
                }
                const int from = members_first[c];
                const std::uint64_t expected = femsolve::doomed_starts(
                    one, &members[from], members_first[c + 1] - from, best, tighter[c]);
                EXPECT_EQ(doomed[c], expected) << "patch " << c << " best " << best;
                ++(expected != 0 ? with_doomed : without);
            }
        }
    }
    EXPECT_GT(with_doomed, 0);
    EXPECT_GT(without, 0);
}

namespace {

// A symmetric band of n rows and width w with a dominant diagonal. With
// `integers`, small whole numbers and many zeros, so that updates cancel
// exactly and signed zeros appear.
std::vector<double> random_band(std::mt19937& rng, long long n, long long w, bool integers) {
    std::vector<double> ok(static_cast<std::size_t>(n * w));
    std::uniform_real_distribution<double> real(-1.0, 1.0);
    std::uniform_int_distribution<int> whole(-2, 2);
    for (long long r = 0; r < n; ++r)
        for (long long j = 1; j < w && r + j < n; ++j)
            ok[r * w + j] = integers ? whole(rng) : real(rng) * (j % 5 == 0 ? 0.0 : 1.0);
    for (long long r = 0; r < n; ++r) ok[r * w] = integers ? 4.0 * w + 1 : 2.0 * w + real(rng);
    return ok;
}

void expect_same_elimination(std::vector<double> ok, std::vector<double> f, long long n,
                             long long w) {
    femsolve::Matrix k;
    k.band = {static_cast<int>(n), static_cast<int>(w), ok};
    std::vector<double> u = f;
    femsolve::gauss_el(k, u, {});
    literal::gauss_el(ok.data(), f.data(), n, w);
    EXPECT_EQ(bits(k.band.ok), bits(ok)) << "n " << n << " w " << w;
    EXPECT_EQ(bits(u), bits(f)) << "n " << n << " w " << w;
}

// The band kernels run with the variant of the test's parameter, skipped
// where the processor does not run it; the variant in use is restored after.
class Kernels : public ::testing::TestWithParam<femsolve::Isa> {
  protected:
    void SetUp() override {
        if (!femsolve::use_isa(GetParam()))
            GTEST_SKIP() << "this processor does not run " << femsolve::isa_name(GetParam());
    }
    void TearDown() override { femsolve::use_isa(previous); }

  private:
    femsolve::Isa previous = femsolve::kernel_isa();
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Variants, Kernels,
                         ::testing::Values(femsolve::Isa::baseline, femsolve::Isa::avx2,
                                           femsolve::Isa::avx512),
                         [](const auto& info) {
                             return std::string(femsolve::isa_name(info.param));
                         });

TEST_P(Kernels, EliminationGivesTheLiteralBandAndSolutionOnRandomBands) {
    // Widths below, at and above the number of rows; row counts and widths
    // around the numbers of pivot rows taken together (4 and 8).
    std::mt19937 rng(99);
    for (long long n : {1, 2, 3, 4, 5, 7, 8, 9, 13, 17, 40, 97})
        for (long long w : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 31, 100})
            for (bool integers : {false, true}) {
                std::vector<double> ok = random_band(rng, n, w, integers);
                std::vector<double> f(n);
                std::uniform_real_distribution<double> load(-1.0, 1.0);
                for (double& v : f) v = integers ? std::round(4 * load(rng)) : load(rng);
                expect_same_elimination(ok, f, n, w);
            }
}

TEST_P(Kernels, EliminationGivesTheLiteralBandAndSolutionOnAssembledMeshes) {
    std::mt19937 rng(7);
    for (int k = 0; k < 12; ++k) {
        std::uniform_int_distribution<int> side(1, 16);
        model::Model m = random_mesh(rng, side(rng), side(rng), k % 2 == 1, 0.0);
        Fem fem = assembled(m);
        expect_same_elimination(fem.k.band.ok, fem.f, fem.nn2, fem.k.band.nsb);
    }
    Fem plate = assembled(testing_support::grid_model(30, 12, 10.0, 4.0));
    expect_same_elimination(plate.k.band.ok, plate.f, plate.nn2, plate.k.band.nsb);
}

TEST_P(Kernels, BandProductGivesTheLiteralSumsOnRandomAndAssembledBands) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    auto check = [&](const std::vector<double>& ok, long long n, long long a) {
        std::vector<double> x(n), y(n), ref(n);
        for (double& v : x) v = value(rng);
        femsolve::mat_vec_mult_modified(ok.data(), static_cast<int>(n), static_cast<int>(a),
                                        x.data(), y.data());
        literal::band_product(ok.data(), n, a, x.data(), ref.data());
        EXPECT_EQ(bits(y), bits(ref)) << "n " << n << " a " << a;
    };
    for (long long n : {1, 2, 3, 5, 8, 11, 64, 301})
        for (long long a : {1, 2, 3, 4, 7, 8, 33, 400})
            for (bool integers : {false, true}) check(random_band(rng, n, a, integers), n, a);
    for (int k = 0; k < 6; ++k) {
        model::Model m = random_mesh(rng, 5 + 4 * k, 3 + k, false, 0.0);
        Fem fem = assembled(m);
        check(fem.k.band.ok, fem.nn2, fem.k.band.nsb);
    }
}

namespace {

// The n x a band ok as compressed rows: in each row the diagonal and every
// entry other than +0 (a -0 of the integer bands kept), in the band
// product's order.
femsolve::Csr rows_of_band(const std::vector<double>& ok, long long n, long long a) {
    femsolve::Csr rows;
    rows.n = static_cast<int>(n);
    rows.nsb = static_cast<int>(a);
    auto term = [&](long long c, double v) {
        rows.col.push_back(static_cast<int>(c));
        rows.val.push_back(v);
    };
    for (long long m = 0; m < n; ++m) {
        rows.first.push_back(rows.col.size());
        term(m, ok[m * a]);
        for (long long d = 1; d < a; ++d) {
            if (m + d < n && std::bit_cast<std::uint64_t>(ok[m * a + d]) != 0)
                term(m + d, ok[m * a + d]);
            if (m - d >= 0 && std::bit_cast<std::uint64_t>(ok[(m - d) * a + d]) != 0)
                term(m - d, ok[(m - d) * a + d]);
        }
    }
    rows.first.push_back(rows.col.size());
    return rows;
}

// x of the given kind: 0 dense; 1 zero but for a few entries, as in the
// first iterations (most rows sum to zero, some to -0); 2 with signed zeros
// of its own; 3 zeros only, most of them -0, so that many rows sum to a zero
// whose sign the band's zeros decide.
std::vector<double> product_vector(std::mt19937& rng, long long n, int kind) {
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> x(n);
    for (double& v : x) {
        v = value(rng);
        if (kind == 1 && rng() % 8 != 0) v = 0.0;
        if (kind == 2 && rng() % 3 == 0) v = rng() % 2 ? 0.0 : -0.0;
        if (kind == 3) v = rng() % 8 == 0 ? 0.0 : -0.0;
    }
    return x;
}

// The models of the product tests: random meshes, numbered as generated and
// shuffled, with their restraints and loads; one with its nodes moved off the
// grid and rings of nodes, whose element matrices are not symmetric bit for
// bit.
std::vector<model::Model> product_meshes(std::mt19937& rng) {
    std::vector<model::Model> meshes;
    for (int k = 0; k < 6; ++k)
        meshes.push_back(random_mesh(rng, 5 + 4 * k, 3 + k, k % 2 == 1, 0.0));
    meshes.push_back(random_mesh(rng, 12, 9, true, 0.2));
    model::Model moved = random_mesh(rng, 10, 8, true, 0.0);
    std::uniform_real_distribution<double> shift(-0.2, 0.2);
    for (double& v : moved.cord) v += shift(rng);
    meshes.push_back(moved);
    meshes.push_back(web_mesh(11, 5, 2));
    return meshes;
}

} // namespace

// The compressed rows assembled from the elements, restraints and the
// leaving out of zeros done, against the band of the same model: every term
// the band's entry bit for bit (below the diagonal its mirror image), every
// band entry the rows leave out +0.
TEST(Equivalence, RowsAssembledFromTheElementsHoldTheBandsEntriesBitForBit) {
    std::mt19937 rng(3);
    for (const model::Model& m : product_meshes(rng)) {
        const Fem band_fem = assembled(m, 1), rows_fem = assembled(m, 0);
        const femsolve::Band& band = band_fem.k.band;
        const femsolve::Csr& rows = rows_fem.k.csr;
        ASSERT_EQ(rows.n, band.n);
        ASSERT_EQ(rows.nsb, band.nsb);
        EXPECT_EQ(bits(rows_fem.f), bits(band_fem.f));
        const long long n = band.n, w = band.nsb;
        auto entry = [&](long long r, long long c) {
            return std::bit_cast<std::uint64_t>(band.ok[std::min(r, c) * w + std::abs(c - r)]);
        };
        for (long long r = 0; r < n; ++r) {
            std::set<long long> held;
            for (std::size_t t = rows.first[r]; t < rows.first[r + 1]; ++t) {
                held.insert(rows.col[t]);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(rows.val[t]), entry(r, rows.col[t]))
                    << "row " << r << " column " << rows.col[t];
            }
            for (long long c = std::max(0LL, r - w + 1); c < std::min(n, r + w); ++c)
                if (!held.count(c)) {
                    EXPECT_EQ(entry(r, c), 0u) << "row " << r << " column " << c;
                }
        }
    }
}

// The product that conjugate gradients make over the compressed rows,
// against the literal band product: on random bands with exact zeros (and
// signed zeros in the integer bands), and on the rows assembled from the
// elements of a mesh against the band assembled from the same elements; for
// every kind of x of product_vector.
TEST(Equivalence, RowsProductGivesTheBandProductBitForBit) {
    std::mt19937 rng(8);
    auto check = [&](const femsolve::Csr& rows, const std::vector<double>& ok, long long n,
                     long long a) {
        for (int kind = 0; kind < 4; ++kind) {
            const std::vector<double> x = product_vector(rng, n, kind);
            std::vector<double> y(n), ref(n);
            femsolve::product(rows, x.data(), y.data());
            literal::band_product(ok.data(), n, a, x.data(), ref.data());
            EXPECT_EQ(bits(y), bits(ref)) << "n " << n << " a " << a << " x kind " << kind;
        }
    };
    for (long long n : {1, 2, 3, 5, 8, 11, 64, 301})
        for (long long a : {1, 2, 3, 4, 7, 8, 33, 400})
            for (bool integers : {false, true}) {
                const std::vector<double> ok = random_band(rng, n, a, integers);
                check(rows_of_band(ok, n, a), ok, n, a);
            }
    for (const model::Model& m : product_meshes(rng)) {
        const Fem band = assembled(m, 1), rows = assembled(m, 0);
        check(rows.k.csr, band.k.band.ok, band.nn2, band.k.band.nsb);
    }
}

// Conjugate gradients on the rows and on the band of the same model: the same
// iterations and the same displacements bit for bit.
TEST(Equivalence, ConjugateGradientsGiveTheSameOnTheRowsAsOnTheBand) {
    std::mt19937 rng(21);
    for (const model::Model& m : product_meshes(rng)) {
        Fem band = assembled(m, 1), rows = assembled(m, 0);
        const int band_steps = femsolve::jcclib(band.k, band.f, femsolve_testing::quiet());
        const int rows_steps = femsolve::jcclib(rows.k, rows.f, femsolve_testing::quiet());
        EXPECT_GT(rows_steps, 0);
        EXPECT_EQ(rows_steps, band_steps);
        EXPECT_EQ(bits(rows.f), bits(band.f));
    }
}

namespace {

// The listing (its time line masked), the stress file and the renumbered
// model file of an analysis by Gaussian elimination, renumbered first.
std::string files(const std::string& project) {
    return testing_support::mask_time(testing_support::read_file(project + ".fem")) +
           testing_support::read_file(project + ".str") +
           testing_support::read_file(model::renumbered_name(project));
}

// The files of femsolve's run on <project>.dat, answers 1 1.
std::string run_files(const std::string& project) {
    const femsolve_testing::Outcome r = femsolve_testing::run_femsolve({project, "1", "1"});
    EXPECT_EQ(r.status, 0) << r.console;
    return files(project);
}

// The same files from the analysis with the literal forms of renumbering and
// elimination in place of the fast ones, written by the program's writers.
std::string literal_files(const std::string& given, const std::string& project) {
    Fem fem;
    fem.out = femsolve_testing::quiet();
    fem.project = project;
    model::rinput(fem.model, given);
    fem.old_node.resize(fem.model.nn);
    std::iota(fem.old_node.begin(), fem.old_node.end(), 1);
    literal::setup(fem);
    fem.gauss = 1;
    femsolve::allocate_analysis(fem);
    femsolve::assemble(fem);
    literal::gauss_el(fem.k.band.ok.data(), fem.f.data(), fem.nn2, fem.k.band.nsb);
    femsolve::check_displacements(fem);
    femsolve::calc_stress(fem);
    femsolve::openfile_fp2(fem);
    femsolve::openfile_fp3(fem);
    femsolve::write_results(fem);
    femsolve::write_timing(fem);
    femsolve::close_results(fem);
    model::routput(fem.model, model::renumbered_name(project));
    return files(project);
}

} // namespace

TEST_P(Kernels, RenumberedAnalysisWritesTheLiteralFilesByteForByte) {
    std::mt19937 rng(31);
    for (int k = 0; k < 6; ++k) {
        std::uniform_int_distribution<int> side(2, 18);
        model::Model m = random_mesh(rng, side(rng), side(rng), true, 0.0);
        testing_support::TempDir dir;
        const std::string fast = (dir / "fast").string(), plain = (dir / "plain").string();
        femsolve_testing::write_model(fast, m);
        EXPECT_EQ(run_files(fast), literal_files(fast, plain)) << k;
    }
}

// The program with its kernels' variant named by FEMSOLVE_KERNELS: every
// name, known or not, and one the processor may not run, gives the same
// console and files as the variant chosen for the processor, with both
// solvers.
TEST(Equivalence, EveryVariantNamedToTheProgramWritesTheSameFiles) {
    testing_support::TempDir dir;
    femsolve_testing::write_model((dir / "plate").string(),
                                  testing_support::grid_model(24, 18, 8.0, 6.0, -1.0, 9));
    for (const char* answers : {"1", "0"}) {
        std::string chosen;
        for (const char* name : {"", "baseline", "avx2", "avx512", "widest"}) {
            testing_support::Command c({"env", std::string("FEMSOLVE_KERNELS=") + name,
                                        testing_support::program_path("femsolve").string(), "plate",
                                        answers, "1"},
                                       dir.path);
            const testing_support::RunResult r = testing_support::run(c);
            ASSERT_EQ(r.status, 0) << r;
            const std::string text =
                testing_support::mask_time(r.out) + files((dir / "plate").string());
            if (chosen.empty())
                chosen = text;
            else
                EXPECT_EQ(text, chosen) << "FEMSOLVE_KERNELS=" << name << " solver " << answers;
        }
    }
}
