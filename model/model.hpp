// The in-memory model of a model file: nodes, triangles, materials,
// restraints and the load list, with the counts under their file names.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace model {

// One restraint record (a row of nco): node, x flag, y flag, third flag.
struct Restraint {
    int node = 0; // node number, from 1
    int fx = 0;   // > 0 fixes the x displacement
    int fy = 0;   // > 0 fixes the y displacement
    int f3 = 0;   // carried, not used
};

// One load record (NCLOAD): node and three force components.
struct Load {
    int node = 0;  // node number, from 1; the first record with node >= nn ends the list
    double fx = 0; // force along x
    double fy = 0; // force along y
    double f3 = 0; // third component, carried, not used
};

// One material record: type and the five reals of its amat row.
struct Material {
    int type = 0;  // mat: material type, enters no computation
    double nu = 0; // amat column 0: Poisson's ratio
    double e = 0;  // amat column 1: Young's modulus
    double t = 0;  // amat column 2: thickness
    double p4 = 0; // amat column 3: carried
    double p5 = 0; // amat column 4: carried
};

struct Model {
    std::string title; // title line as read, line end included (the plotter keeps it without)
    double dt = 0;     // time-step line, carried
    double damp = 0;
    int head_lines = 0; // lines of the head read: 1 the title, 2 the time-step line too
    bool wide = false;  // read from the wide layout: integers in layout::wide_int columns
    int nn = 0;         // nodes
    int ne = 0;         // triangular elements
    int nb = 0;         // restraint records
    int nm = 0;         // materials
    int nl = 0;         // links
    int ndime = 0;      // dimensions, carried
    int nstr = 0;       // node strings
    int nbe = 0;        // beams, carried
    int kmax = 0;       // carried
    int nmax = 0;       // carried
    int iln = 0;        // load records read, terminating record included
    int nq = 0;         // quadrilaterals

    std::vector<double> cord; // 2*nn: x, y of node n at 2(n-1), 2(n-1)+1
    std::vector<double> z;    // nn: z of node n at n-1, carried
    std::vector<int> nod; // 4*ne: corners (counterclockwise) and material of element e at 4(e-1)..
    std::vector<Material> amat; // nm: material m at m-1
    std::vector<Restraint> nco; // nb restraint records in file order
    std::vector<Load> ncload;   // iln load records in file order, terminating record last

    // Kept by the mesh generator's reading (keep_all) and by the plotter's; empty otherwise.
    std::vector<int> nodl; // 3*nl: nodes 1, 2 and material of link l at 3(l-1)..
    std::vector<int> nodq; // 5*nq: corners 1..4 and material of quadrilateral q at 5(q-1)..
    std::vector<int> ngs;  // nstr: number of links k of each node string
    std::vector<std::vector<int>> nsnod; // nstr: the k+1 node numbers of each string
};

// Connectivity: a table of four entries an element, the three corners (node
// numbers from 1, counterclockwise) and the material of the element at
// position e (element number e + 1). Every reader of a table of triangles
// (a model's nod, meshgen's local triangles) goes through these.
constexpr int nod_width = 4;

// The corners of the element at position e, read-only.
inline std::span<const int, 3> corners(const std::vector<int>& nod, std::size_t e) {
    return std::span<const int, 3>(nod.data() + nod_width * e, 3);
}

// The same for a table seen through a span.
inline std::span<const int, 3> corners(std::span<const int> nod, std::size_t e) {
    return std::span<const int, 3>(nod.data() + nod_width * e, 3);
}

// The corners of the element at position e, to be changed in place.
inline std::span<int, 3> corners(std::vector<int>& nod, std::size_t e) {
    return std::span<int, 3>(nod.data() + nod_width * e, 3);
}

// The material number (from 1) of the element at position e.
inline int material_of(const std::vector<int>& nod, std::size_t e) {
    return nod[nod_width * e + 3];
}

// Sets the corners and the material of the element at position e.
inline void set_element(std::vector<int>& nod, std::size_t e, int i, int j, int k, int mat) {
    int* c = nod.data() + nod_width * e;
    c[0] = i;
    c[1] = j;
    c[2] = k;
    c[3] = mat;
}

inline std::span<const int, 3> corners(const Model& m, std::size_t e) {
    return corners(m.nod, e);
}
inline int material_of(const Model& m, std::size_t e) {
    return material_of(m.nod, e);
}

// True for the record that ends a load list of a model with nn nodes.
inline bool ends_load_list(const Load& load, int nn) {
    return load.node >= nn;
}

// The node number of the record that closes a load list written after a
// refinement: the node capacity the written mesh layout has always used,
// 50000, or the model's node count where that is larger; at least nn, so
// that it ends the list for every reader.
constexpr int closing_load_capacity = 50000;
inline int closing_load_node(int nn) {
    return nn > closing_load_capacity ? nn : closing_load_capacity;
}

// Number of records that a writer puts out: up to and including the first
// terminating record (all of them when none terminates).
int load_list_length(const std::vector<Load>& loads, int nn);

} // namespace model
