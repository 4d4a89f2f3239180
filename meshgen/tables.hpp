// The mesh generator's tables: the run, the generated mesh and the workspace
// of one background element's front, every one grown as the meshing needs.
#pragma once

#include "common/error.hpp"
#include "model/model.hpp"
#include "model/node_elements.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace meshgen {

// First sizes of the front's tables (size_front); each grows past them as
// an element needs (grow_table).
constexpr int first_nodes = 3000;     // local nodes of one background element
constexpr int first_triangles = 5000; // local triangles of one background element
constexpr int first_side = 1500;      // positions of side points
constexpr int first_front = 4000;     // front segments

// Grows v to at least n entries (to twice its size when that is more), the
// entries already there kept; fails with " out of core for <name>".
template <class T> void grow_table(std::vector<T>& v, std::size_t n, const char* name) {
    if (v.size() >= n) return;
    try {
        v.resize(std::max(n, 2 * v.size()));
    } catch (const std::bad_alloc&) {
        common::fail(" out of core for %s", name);
    } catch (const std::length_error&) {
        common::fail(" out of core for %s", name);
    }
}

// A point of the plane.
struct Point {
    double x = 0;
    double y = 0;
};

// A front segment's geometry in the front's frame, held at the position of
// its segment in seg so that the scans over the front read it in order.
struct FrontSide {
    Point p, q;    // ends: local nodes seg[i][0] and seg[i][1]
    Point in;      // inner test point, incord(p, q)
    double sq = 0; // squared length
};

// A circle of the boundary file: boundary sides with both ends on it are curved.
struct Arc {
    Point c;      // centre
    double r = 0; // radius, > 0
};

// A size mesh (meshgen <project> 1 1 --sizes <name>): the triangles of
// <name>.dat with a wanted size at each of their nodes, and a uniform grid
// of the triangles for finding the one that holds a point. Built once
// before meshing and only read while meshing, by every worker alike.
struct SizeMesh {
    bool used = false;        // false: sizes from the background's corners
    std::vector<double> cord; // 2 per size-mesh node: x, y (units of the meshing)
    std::vector<double> h;    // per size-mesh node: wanted size
    std::vector<int> tri;     // 3 per triangle: its nodes, from 0
    double hmin = 0;          // the smallest node size
    Point lo;                 // lower left corner of the grid
    double cell = 1;          // side of a grid cell
    int nx = 0, ny = 0;       // cells along x and y
    std::vector<int> first;   // per cell c: its triangles at list[first[c] .. first[c+1])
    std::vector<int> list;    // triangles by cell
};

// The background element being meshed (ab).
struct Element {
    int mat = 0;               // material number
    int num = 0;               // element number, from 1
    Point v[3];                // vertices, counterclockwise
    double h[3] = {};          // wanted sizes at the vertices, from hhi
    int arc[3] = {-1, -1, -1}; // arc of side v[j] -> v[j+1] (index into bnd.arcs), -1 straight
    Arc circle[3];             // the circle of each curved side (arc[j] >= 0)
    double tol = 2e-5;         // a point this near a circle lies on it (bnd.tol)
};

// A distributed load of the boundary file on a straight segment or an arc.
struct EdgeLoad {
    bool on_arc = false;   // true: on the circle `circle`; false: on the segment a b
    Point a, b;            // ends of the segment
    Arc circle;            // the circle when on_arc
    bool pressure = false; // true: normal pressure p; false: traction (tx, ty)
    double tx = 0, ty = 0; // traction, force per unit area of the edge face
    double p = 0;          // pressure, positive pushes into the material
};

// The boundary file <project>.bnd, when it exists.
struct BoundaryFile {
    bool present = false;
    std::string text;            // the file as read, carried unchanged to <project>o.bnd
    std::vector<Arc> arcs;       // circles, file order
    std::vector<EdgeLoad> loads; // distributed loads, file order
    std::vector<int> arc_line;   // line of each arc in the file, from 1
    std::vector<int> load_line;  // line of each load in the file, from 1
    std::vector<int> side_arc;   // per background element side 3e+j: arc index or -1
    double tol = 2e-5;           // a point this near a circle or segment lies on it (on_tolerance)
};

// The run: its answers, console, files, the size field and the boundary
// file. The background mesh is a model::Model of its own (<project>.dat as
// read, kept as it is but for the units it is meshed in).
struct Run {
    bool console = true;   // no arguments: the answers come from the console
    std::string project;   // project name, without extension
    std::string output;    // <project>o.dat
    std::string size_mesh; // --sizes <name>: the size mesh's name, empty without
    int refine = 0;        // 1 refines the background mesh
    int post = 0;          // 1 post-processes the generated mesh
    bool refined = false;  // the background was refined

    std::FILE* in = nullptr;  // console answers
    std::FILE* out = nullptr; // every progress line

    std::vector<double> hhi; // wanted size at background node n, position n-1
    SizeMesh sizes;          // the size mesh of --sizes, when given
    BoundaryFile bnd;        // curved sides and distributed loads of <project>.bnd
    double unit = 1;         // the power of ten coordinates and sizes are multiplied by
                             // while meshing (1 but for a small model: units.hpp)

    std::FILE* inf = nullptr; // training file <project>.inf while refining
    std::string inf_name;
    int workers = 0; // threads meshing the background elements: 0 chooses (worker_count)
};

// The generated nodes by grid cell of the appender's merge (append.cpp): an
// open-addressed table of the cells that hold nodes, each with the chain of
// its nodes from the highest number down.
struct CellSlot {
    std::uint64_t key = 0; // the cell held here (when last > 0)
    int last = 0;          // the cell's highest node, 0 a free slot
};

struct NodeCells {
    std::vector<CellSlot> slot; // a power of two of them, at most a quarter used
    std::vector<int> before;    // per node n at n-1: the cell's next lower node, 0 none
    std::size_t used = 0;       // slots holding a cell
    int shift = 64;             // 64 - log2 of the slots: the hash's top bits index them
};

// The generated mesh: a model of its own, with the records the background
// carries (title, materials, links, ...), written as <project>o.dat after
// a refinement.
struct Generated {
    model::Model mesh;            // nodes (nn, x, y; z 0) and elements (ne) so far; after
                                  // the transfer its restraints (nco, nb) and loads (ncload)
    std::vector<int> vec;         // per background element: 1 copied unchanged, 0 meshed
    int knt_bg = 0;               // background elements copied unchanged
    int num = 0;                  // background element being appended, from 1 (messages)
    int nod_st[4] = {1, 2, 3, 0}; // triangle scratch: corner numbers 1, 2, 3 and material
    double cord_st[6] = {};       // x, y of the three corners, counterclockwise
    double tol_st = 1e-4;         // merge tolerance of the triangle appender
    NodeCells cells;              // generated nodes by grid cell (merging)
    std::vector<char> held;       // per generated node (n at n-1): 1 at a background node with a
                                  // restraint or load record, which smoothing leaves in place
    model::NodeElements sort;     // node-element table of the generated mesh (post-processing)
    int retries = 0;              // elements whose front closed only in the scaled frame
    int strict_retries = 0;       // of those, elements that needed a strict last attempt
    bool merging = true;          // false: every corner a new node, unmerged (a worker's record
                                  // of one element's mesh, merged when it is appended)
};

// The workspace of one background element's front: the element, its local
// mesh (local node k at position k-1) and the front. Its tables start at
// the first sizes (size_front) and grow as an element needs (grow_table).
struct Front {
    Element ab;                           // the background element being meshed
    const SizeMesh* field = nullptr;      // the size mesh, or null: sizes from hhix
    std::vector<double> cordx;            // 2 per local node: x, y
    double hhix[3] = {};                  // sizes at local nodes 1, 2, 3
    std::vector<int> nodx;                // 4 per local triangle: corners, material
    std::vector<std::array<int, 2>> seg;  // the front, directed segments, nsgt used
    std::vector<std::array<int, 2>> bseg; // staging copy of the front while it is rebuilt
    std::vector<FrontSide> segx;          // geometry of seg[0..nsgt): measure_front, then
                                          // every front update in step with seg
    std::vector<FrontSide> bsegx;         // staging copy of segx
    std::vector<int> near_seg, far_seg;   // front positions about the step's base (split_front)
    int nnear = 0, nfar = 0;              // entries of near_seg and far_seg
    std::vector<int> generated;           // per local node k at k: its generated node, 0 before
    std::vector<int> cand_node;           // candidate search: front nodes still in the race
    std::vector<double> cand_dist;        // candidate search: their distances from p0
    int nsgt = 0;                         // front segments
    int bsgt = 3;                         // element sides
    int bdn = 0;                          // local boundary nodes (after the side subdivision)
    int bdn1 = 0;                         // local nodes so far
    int en = 0;                           // local triangles
    int mats = 0;                         // material of the element being meshed
    std::vector<double> Ss;               // step lengths of the side walk, per side point
    std::vector<double> cordgen;          // raw side points, 2 per point
    std::vector<double> dum;              // scratch for reversing a run of side nodes

    // Local frame of the front: model x = x0 + s * local x (identity unless a retry).
    Point frame0;
    double frame_s = 1;
    bool scaled = false;
    bool strict = false;    // last attempts: a new node must pass the clearance test
    double side_gap = 1e-3; // least distance of a front node from a new side, in its lengths
    int most_nodes = 0;     // local nodes beyond which an advance has run away (runaway_bound)
    int most_triangles = 0; // local triangles beyond which it has run away
};

} // namespace meshgen
