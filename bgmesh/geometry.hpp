// The tables of the background generator: the structure as the geometry
// file describes it (chains of named pieces, named points, material,
// supports, loads, sizes), and the background mesh made from it.
#pragma once

#include <string>
#include <vector>

namespace bgmesh {

struct Point {
    double x = 0, y = 0;
};

// Restraint flags of a support: bit 0 fixes x, bit 1 fixes y.
constexpr int fix_x = 1, fix_y = 2;

enum class Shape { line, arc };

// One named piece of a chain: from a to b, straight or on a circle about c.
struct Piece {
    std::string name;
    Shape shape = Shape::line;
    Point a, b;          // start and end (the end of one piece is the start of the next)
    Point c;             // arc: the centre
    double r = 0;        // arc: the radius, the distance of a from c
    double from = 0;     // arc: the angle of a about c, radians
    double span = 0;     // arc: the signed angle swept from a to b (> 0 counterclockwise)
    int chain = 0;       // the chain it belongs to, from 0
    int line = 0;        // its record's line in the geometry file
    int fix = 0;         // support flags along the whole piece
    bool loaded = false; // a traction or pressure acts on it
    bool pressure = false;
    double tx = 0, ty = 0; // traction: force per unit area along x and y
    double p = 0;          // pressure: > 0 pushes into the material
    int load_line = 0;     // the line of its load record
};

// A closed chain: the outline (chain 0) or a hole.
struct Chain {
    bool hole = false;
    int line = 0;            // the line of its outline or hole record
    Point start;             // its start point
    std::vector<int> pieces; // its pieces in order, indices into Geometry::pieces
};

// A named point: a corner of its own on the boundary, or a node inside.
struct NamedPoint {
    std::string name;
    Point p;
    int line = 0;
    int fix = 0;           // support flags at the point
    double fx = 0, fy = 0; // the point force
    bool force = false;
    int force_line = 0;
    int piece = -1; // the piece it lies on (-1: inside the structure), at
    double at = 0;  // this fraction of it, below 1 (a piece's end is the next one's start)
};

// A local size: h at a point or along a piece, growing by `grow` per unit
// of distance from it.
struct LocalSize {
    double h = 0;
    int piece = -1; // a piece, or
    int point = -1; // a point
};

struct Geometry {
    std::string file;  // the geometry file's name, for messages
    std::string title; // the model's title line, without its line end
    double e = 0, nu = 0, t = 0;
    double size = 0;   // the default element size
    double grow = 0.2; // growth of a local size per unit of distance
    int supports = 0;  // support records
    std::vector<Chain> chains;
    std::vector<Piece> pieces;
    std::vector<NamedPoint> points;
    std::vector<LocalSize> sizes;
};

// The background mesh, with what the boundary conditions need of each node.
struct Background {
    std::vector<Point> nodes;    // node n at n-1
    std::vector<int> elements;   // 3 per element, counterclockwise corners from 1
    std::vector<int> node_fix;   // restraint flags of each node
    std::vector<int> node_point; // the named point at each node, -1 for none
    std::vector<double> fx, fy;  // nodal loads
    std::vector<double> h;       // the wanted size at each node
    // Boundary edges a -> b with the structure on their left, and the piece of each.
    std::vector<int> edge_a, edge_b, edge_piece;
    double smallest_angle = 0; // degrees
};

} // namespace bgmesh
