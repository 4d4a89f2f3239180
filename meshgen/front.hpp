// Advancing-front triangulation of one background element whose local mesh
// and initial front the side subdivision has prepared.
#pragma once

#include "apex.hpp"
#include "tables.hpp"

namespace meshgen {

// How one advance of the front ended.
enum class FrontEnd {
    closed,  // the front is empty: the element is meshed
    no_apex, // no apex was found for a base segment
    left,    // a new node fell outside the element
    runaway, // more local nodes or triangles than the element's sizes can ask for
};

// Triangulates the background element ab of the front w: advances it; when
// that fails, advances it again from the same side nodes in a local frame
// (translated to the first vertex, scaled so that the smallest vertex size
// is 1) and maps the new nodes back; when that fails too, once more in that
// frame without making a new node that fails the clearance test (strict),
// and last, strict, with front nodes kept 3e-3 of a new side's length from
// it rather than a thousandth (side_gap).
// Appends the triangles to the generated mesh g (counting the retries
// there), prints the element's summary line on run.out and writes its
// training record. Fails with the message of the last attempt's failure.
void trian(Front& w, Generated& g, Run& run);

// Sets most_nodes and most_triangles of w from its element (local nodes 1,
// 2, 3 and hhix): 4 times the triangles its area holds at the smallest
// vertex size (equilateral) and 4 per side node, over the 2 999 nodes and
// 4 999 triangles an element always may take. An advance beyond them does
// not close: it ends as a runaway, and the element is tried again as its
// failures are.
void runaway_bound(Front& w);

// One advance of the front from the boundary state, in the current frame:
// the local triangles go to nodx, en of them; bounded by runaway_bound.
FrontEnd advance(Front& w);

// Geometry of the front segment p -> q (local nodes) in the current frame.
FrontSide measure_side(const Front& w, int p, int q);

// segx[0..nsgt) from seg and the local nodes (segx and bsegx sized at least
// as seg and bseg); the front's updates keep it in step from then on.
void measure_front(Front& w);

// Rotates the front (seg and segx) so that its shortest segment comes first; of segments
// equally short within 1e-10 the first in front order.
void renum(Front& w);

// Size field at p: the vertex sizes hhix weighted by p's area coordinates,
// or with a size mesh its size at p (in the front's frame).
double search_elbg1(const Front& w, Point p);

// Wanted apex distance: h clamped to [0.55 L, 2 L].
double seldel(double h, double len);

// Base segment a -> b with its trial points p_k = M + f_k H n, n the unit
// left normal, H the height of the isosceles triangle with legs delta.
Base perpcord(const Front& w, int a, int b, double delta);

// Front update after triangle (a, b, e): new sides (a, e), (e, b) unless
// already in the front, then removal of every segment whose inner test
// point lies in the closed triangle; the front's tables grow as it needs.
// Reads and keeps segx in step with seg.
void prune(Front& w, int a, int b, int e);

// prune, then renum, with the kept segments moved once: the update of every
// step of the front.
void prune_renum(Front& w, int a, int b, int e);

// Appends segment (p, q) unless the front joins p and q in either
// direction; the front's tables grow as it needs.
void addsegment(Front& w, int p, int q);

} // namespace meshgen
