// The chains as polygons, and the checks of the outline, the holes and the
// named points against one another.
#pragma once

#include "geometry.hpp"

#include <vector>

namespace bgmesh {

// A closed chain as a polygon: corner k, and the piece of the side from
// corner k to corner k + 1 (the last side closes on corner 0).
struct Polygon {
    std::vector<Point> p;
    std::vector<int> piece;
};

// The point at fraction s of piece q (0 its start, 1 its end).
Point piece_point(const Piece& q, double s);

// The distance of p from piece q, and the fraction of q nearest to p.
double piece_distance(const Piece& q, Point p, double& s);

// The larger side of the box of the outline's pieces (arcs by their corners
// at `fine_step`).
double outline_extent(const Geometry& g);

// Every chain as a polygon, its arcs split into sides of at most `step`
// radians.
std::vector<Polygon> polygons(const Geometry& g, double step);

// The arc angle of the polygons that the checks take for the pieces.
constexpr double fine_step = 0.0349065850398865915; // 2 degrees

// Fails, naming the file and the line, when two pieces cross or touch
// (other than consecutive pieces at their common end), when a hole lies
// outside the outline or inside another hole, and when a named point lies
// outside the structure. Named points within `near` of a piece are moved
// onto it (they become corners of the boundary).
void check_outline(Geometry& g);

// Whether p lies inside the first polygon and outside all the others.
bool inside_structure(const std::vector<Polygon>& polys, Point p);

// Whether the polygons cross or touch anywhere but at the common corner of
// consecutive sides; the two sides found, as (polygon, corner) pairs.
bool polygons_cross(const std::vector<Polygon>& polys, int found[4]);

} // namespace bgmesh
