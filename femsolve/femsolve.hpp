// Program-wide tables and scalars of the analysis, and its operations.
#pragma once

#include "matrix.hpp"

#include "common/alloc.hpp"
#include "common/error.hpp"
#include "model/model.hpp"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace femsolve {

constexpr double cg_change_stop = 0.1;     // squared change of the residual that ends the iteration
constexpr double cg_relative_stop = 1e-10; // and the residual against the load, both required
// A pivot below this share of its assembled diagonal vanishes.
constexpr double pivot_ratio = 1.0e-12;

// The solver answer that takes the sparse Cholesky factorisation (0 takes
// conjugate gradients, any other banded Gaussian elimination).
constexpr int sparse_answer = 2;

// The checked allocation of every table of the analysis.
using common::alloc_array;

struct Fem {
    std::FILE* in = nullptr;       // console answers
    std::FILE* out = nullptr;      // console lines
    model::Model model;            // the analysed model; node numbers as renumbered
    std::string project;           // base of every file name of the run
    int arg_def = 0;               // 1 when the answers came from the command line
    int gauss = 0;                 // solver: 0 conjugate gradients, 2 sparse Cholesky, else Gauss
    int renumber = 0;              // not 0: bandwidth-reducing renumbering requested
    int nn2 = 0;                   // equations, 2*nn; node n owns 2(n-1) (x) and 2(n-1)+1 (y)
    Matrix k;                      // stiffness: the band for elimination, rows for gradients
    std::vector<double> f;         // nn2: loads, then displacements
    std::vector<double> s;         // 18*ne: stress matrix D*B (3 x 6) of each element
    std::vector<double> ste;       // 3*ne: sigma_x, sigma_y, tau_xy of each element
    std::vector<double> principal; // 3*ne: sigma_max, sigma_min, angle (degrees) of each element
    double est[36] = {};           // 6 x 6 stiffness of the element being assembled
    std::vector<int> old_node;     // nn: number in the model file of each analysed node, from 1
    int iter = 0;                  // conjugate gradient iterations made
    std::time_t t1 = 0, t2 = 0;    // start and end of the timed part, whole seconds
    std::FILE* fp2 = nullptr;      // result listing <project>.fem
    std::FILE* fp3 = nullptr;      // stress file <project>.str
    std::string fp2_name, fp3_name;
};

// dialogue.cpp: the three answers, from the command line (exactly three
// arguments after the program's name) or asked on the console.
void take_arguments(Fem& fem, int argc, const char* const* argv);
void ask_solver(Fem& fem);
void ask_renumbering(Fem& fem);

// input.cpp: reads <project>.dat into fem.model, echoing its head on the
// console as far as it was read before any failure.
void read_model(Fem& fem);

// supports.cpp: refuses a node that belongs to no element, and a connected
// part of the mesh (nodes joined by shared elements, named by its least node)
// whose restraints leave it free to move along x or y or to turn.
void check_supports(const Fem& fem);

// files.cpp: the result files opened, closed in full (a file not written in
// full fails), or closed as they stand when the run fails.
void openfile_fp2(Fem& fem);
void openfile_fp3(Fem& fem);
void close_results(Fem& fem);
void discard_results(Fem& fem);

// write_results.cpp: the listing's deflection and stress tables and the
// stress file, from f, ste and principal; then the timing lines, in the
// listing and on the console, with the closing lines naming the files.
void write_results(Fem& fem);
void write_timing(Fem& fem);

// assembly.cpp: the element stress matrices, the stiffness k and the loads
// set to zero (zero_ok); element e's (from 0) stress matrix D B into s and
// stiffness into est (fst); every element's stiffness added into k, their
// stress matrices into s (form_ok).
void zero_ok(Fem& fem);
void fst(Fem& fem, int e);
void form_ok(Fem& fem);

// loads.cpp: the load list into f (aload_f); the restraints onto k and f
// (bc_ok).
void aload_f(Fem& fem);
void bc_ok(Fem& fem);

// gauss.cpp: k (in its band form) eliminated in place and f replaced by the
// displacements; a vanishing pivot fails, naming the node by old_node (its
// number in the model file; the analysed number when old_node is empty).
void gauss_el(Matrix& k, std::vector<double>& f, const std::vector<int>& old_node);

// ordering.cpp: the fill-reducing order of m's nodes for the sparse factor,
// order[q] the node (from 0) in place q: CHOLMOD's approximate minimum degree
// (cholmod_l_amd) on the graph of the nodes joined by a side of an element.
// It is a quarter of the equations' graph and its order leaves less fill on
// these meshes (the grid of 60 000 elements: 0.77 against 1.14 Gflop in L,
// the plate of a million elements: 1.56 against 1.45) in a third of the
// time; nested dissection (METIS, on either graph) leaves a third of the
// flops, but takes longer to order than it saves. Fails as out of core.
void node_order(const model::Model& m, std::vector<long long>& order);

// cholesky.cpp: f, the loads, replaced by the solution of k u = f (k in its
// rows) by a supernodal sparse Cholesky factorisation, each node's two
// equations in the node's place of `order` (node_order's, n/2 nodes); K not
// positive definite fails naming the equation's node by old_node (as
// gauss_el), a factor beyond the memory fails as out of core.
void cholesky(const Matrix& k, std::vector<double>& f, const std::vector<int>& old_node,
              const std::vector<long long>& order);

// threads.cpp: before the sparse factorisation of `flops` floating-point
// operations, CHOLMOD's OpenMP loops run on the calling thread alone and the
// optimised BLAS (when loaded) takes one thread for each 10 Gflop, at most 8.
void factorisation_threads(double flops);

// results.cpp: the checks of the displacements in f, and the element
// stresses into ste and principal.
void check_displacements(const Fem& fem);
void calc_stress(Fem& fem);

// renumber.cpp
void setup(Fem& fem);
void identify_bc_load(const model::Model& m, const std::vector<int>& jnt, std::vector<int>& ncoo,
                      std::vector<int>& ncc);
void load_bc_load(model::Model& m, const std::vector<int>& ncoo, const std::vector<int>& ncc);

// screen.cpp: breadth-first level sizes of up to 64 start nodes at once.
// size_screen sizes the work tables for nn nodes and copies the neighbour
// lists packed as first/list (the neighbours of u are list[first[u]] ..
// list[first[u+1]-1]). doomed_starts returns the lanes (bit j for
// starts[j]) with a level beyond the start itself of at least `best` nodes
// (best - 1 for the lanes in `tighter`, when best > 0), and leaves the work
// tables as size_screen made them (unreached all ones, the others zero).
struct Screen {
    std::vector<std::uint64_t> unreached, level, next_level; // lane words of each node, and of nn
    std::vector<unsigned char> state;                        // where each node stands, and nn
    std::vector<int> touched, current, next;                 // node lists
    std::vector<std::uint64_t> words;                        // lanes of each band node
    std::vector<int> from, lists; // neighbours of u from lists[from[u]], ended by nn
    // The same neighbours in rows padded with node nn, whose lane words are
    // empty: `stride` nodes a row (an even number from 4 to 16) when no node
    // has more neighbours, otherwise row u from rows[row_from[u]], a multiple
    // of four.
    int stride = 0;
    std::vector<int> rows, row_from;
};
void size_screen(Screen& sc, int nn, const int* first, const int* list);
std::uint64_t doomed_starts(Screen& sc, const int* starts, int count, int best,
                            std::uint64_t tighter = 0);

// screen_patches.cpp: doomed[c] = doomed_starts(sc, members + members_first[c],
// members_first[c+1] - members_first[c], best, tighter[c]) for each patch c
// of which[0 .. count-1], on several cores: the calling thread with sc, the
// others with work tables of their own sized as size_screen sizes sc from
// first/list.
void doomed_patches(Screen& sc, int nn, const int* first, const int* list, const int* members,
                    const int* members_first, const int* which, int count, int best,
                    const std::uint64_t* tighter, std::uint64_t* doomed);

// cg.cpp: f, the loads, replaced by the solution of k u = f by
// Jacobi-preconditioned conjugate gradients (k in any form), every tenth
// iteration counted on the console `out`; returns the iterations made.
// Reaching 2n iterations without meeting the stop tests fails.
int jcclib(const Matrix& k, std::vector<double>& f, std::FILE* out);

// analysis.cpp: the arrays of the analysis (nn2, k in the form of the
// solver, f, s, principal, and ste when not yet allocated), zero-filled, for
// the model's numbering; the stiffness and load vector assembled into them
// with the restraints applied (assemble, once after allocate_analysis); the
// analysis sequence from the arrays up to the stresses (elem), the sparse
// factor's node order found on a thread of its own meanwhile.
void allocate_analysis(Fem& fem);
void assemble(Fem& fem);
void elem(Fem& fem);

} // namespace femsolve
