// Apex selection: the third corner of the triangle on a base segment, an
// existing front node or a new node at one of the trial points.
#pragma once

#include "tables.hpp"

#include <array>

namespace meshgen {

// Candidate list: up to ten local node numbers, nearest first, 0 after the last.
using Candidates = std::array<int, 10>;

// The base segment (a, b) of one front step and its trial points.
struct Base {
    int a = 0, b = 0; // local node numbers
    Point A, B, M;    // end points and midpoint
    double delta = 0; // wanted distance from the apex to A and B
    Point p[5];       // trial points, p[0] the ideal point, then lower on the normal
    // The front split about this base (split_front): a test about points of
    // the box core (x0, x1, y0, y1) reads only the near segments in full.
    bool split = false;
    double core[4] = {};
};

// Splits the front about base s into the segments near it and those far from
// it (near_seg, far_seg): a far segment lies clear of the box of every
// conflict and clearance test about points of s.core, and no end of it is
// within the radius of the candidate list. Sets s.core and s.split.
void split_front(Front& w, Base& s);

// Ten nearest front nodes to p0 (not a, not b), within delta + 1e-8 of p0;
// returns false when none was found (the list is empty).
bool nearnode(Front& w, const Base& s, Candidates& list);

// The ten nearest front nodes to p0 (not a, not b), at any distance.
void nearnode_ult(Front& w, const Base& s, Candidates& list);

// Clearance test of q: 1 when M -> q crosses a front segment other than the
// base, or a front segment having q strictly on its left with its foot of
// perpendicular inside lies nearer than d0 = |M p4|; -1 when q is clear.
int pt_dist(const Front& w, const Base& s, Point q);

// Conflict test of the triangle (A, B, p) with the front: 1 conflict (a new
// side crosses or runs along a front segment, a front segment runs from a
// corner into the triangle or has its inner test point in it, a front node
// lies on a new side strictly between its ends or within side_gap of its
// length from it, a thousandth but in the last attempt), -1 admissible. `trial` marks p as a new
// point: then a crossing counts up to the very end of a new side, and p may not lie on a front
// segment strictly between its ends.
int inter(const Front& w, const Base& s, Point p, bool trial);

// First choice with the factor 1.5: an admissible listed node near A and B,
// else a new node at the highest admissible and clear trial point (or the
// first valid listed node when no trial point is clear; in the strict last
// attempt, no new node at a point that is not clear). -1 when none.
int selnode(Front& w, const Base& s, const Candidates& list, bool empty);

// Fallback: the first admissible listed node, however far, else a new node
// at the first admissible trial point. -1 when none.
int selnode_drs(Front& w, const Base& s, const Candidates& list);

// The choice in its order: radius list, the clearance of p4, the first
// choice, then the fallback with the unrestricted list, on the front split
// about s. A new apex is local
// node bdn1 (after the call). -1 when no apex is found.
int choose_apex(Front& w, const Base& s);

} // namespace meshgen
