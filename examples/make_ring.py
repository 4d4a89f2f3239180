#!/usr/bin/env python3
"""Writes ring.dat, ring.men and ring.bnd: the quarter of a thick ring, inner
radius 1, outer radius 2, under an internal pressure of 1, in plane stress.
The quarter 0 <= theta <= 90 degrees is meshed by rays from the inner to the
outer circle, a few rings of quadrilaterals, each split into two
counterclockwise triangles; the inner and outer boundary sides are chords of
the circles. Symmetry rollers: the nodes on x = 0 have only their x flag set,
those on y = 0 only their y flag. The pressure is the consistent nodal share
of a unit pressure on the chords of the inner circle. ring.bnd keeps both
circles round and the pressure distributed on every mesh meshgen generates
from this one: the two circles as arcs, the pressure on the inner one."""
import math

A, B = 1.0, 2.0             # inner and outer radius
NT, NR = 6, 3               # segments along the quarter arcs, rings outwards
E, NU, T, P = 1000.0, 0.3, 1.0, 1.0
H_INNER, H_OUTER = 0.06, 0.15   # wanted element sizes at the two circles

points = {}
for i in range(NT + 1):
    theta = (math.pi / 2) * i / NT
    c, s = math.cos(theta), math.sin(theta)
    if i == 0:
        s = 0.0
    if i == NT:
        c = 0.0
    for j in range(NR + 1):
        r = A + (B - A) * j / NR
        points[(i, j)] = (r * c, r * s)

# Nodes ray by ray from the y axis, from the outer circle inwards, so that the
# last node is (A, 0), on the inner circle, and the load list ends on it.
order = [(i, j) for i in range(NT, -1, -1) for j in range(NR, -1, -1)]
number = {p: k for k, p in enumerate(order, 1)}
nn = len(order)

elems = []                  # corners and material
for i in range(NT):
    for j in range(NR):
        # (i, j) -> (i, j+1) runs outwards, i+1 turns counterclockwise.
        a, b = number[(i, j)], number[(i, j + 1)]
        c, d = number[(i + 1, j + 1)], number[(i + 1, j)]
        if (i + j) % 2 == 0:
            elems += [(a, b, c, 1), (a, c, d, 1)]
        else:
            elems += [(a, b, d, 1), (b, c, d, 1)]

def area(e):
    (x1, y1), (x2, y2), (x3, y3) = (points[order[n - 1]] for n in e[:3])
    return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)
assert all(area(e) > 0 for e in elems)

restraints = []             # node, x flag, y flag
for j in range(NR + 1):
    restraints.append((number[(NT, j)], 1, 0))  # x = 0: rollers, no x motion
for j in range(NR + 1):
    restraints.append((number[(0, j)], 0, 1))   # y = 0: rollers, no y motion
restraints.sort()

# Consistent shares of the pressure on the inner chords: each chord's
# resultant, p x length x thickness along its normal away from the centre,
# goes half to each end.
force = {}
for i in range(NT):
    (x1, y1), (x2, y2) = points[(i, 0)], points[(i + 1, 0)]
    nx, ny = y2 - y1, x1 - x2   # length times the outward normal of the hole
    for n in (number[(i, 0)], number[(i + 1, 0)]):
        fx, fy = force.get(n, (0.0, 0.0))
        force[n] = (fx + P * T * nx / 2, fy + P * T * ny / 2)
loads = sorted((n, fx, fy) for n, (fx, fy) in force.items())
assert loads[-1][0] == nn

with open("ring.dat", "w") as f:
    f.write("quarter thick ring, radii 1 and 2, internal pressure 1\n")
    f.write("%10.5f%10.5f\n" % (0.0, 0.0))
    f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (nn, len(elems), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1))
    f.write("%5d\n" % 0)
    for p in order:
        x, y = points[p]
        f.write("%5d%15.5f%15.5f%15.5f\n" % (number[p], x, y, 0.0))
    for k, (a, b, c, m) in enumerate(elems, 1):
        f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, m))
    f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, NU, E, T, 0.0, 0.0))
    for n, fx, fy in restraints:
        f.write("%5d%5d%5d%5d\n" % (n, fx, fy, 0))
    for n, fx, fy in loads:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, fx, fy, 0.0))

with open("ring.men", "w") as f:
    for p in order:
        x, y = points[p]
        r = math.hypot(x, y)
        f.write("%5d %10.5f\n" % (number[p], H_INNER + (H_OUTER - H_INNER) * (r - A) / (B - A)))

with open("ring.bnd", "w") as f:
    f.write("# boundary of the quarter thick ring, applied to every mesh\n")
    f.write("arc %g %g %g            # the inner circle\n" % (0.0, 0.0, A))
    f.write("arc %g %g %g            # the outer circle\n" % (0.0, 0.0, B))
    f.write("arcpressure %g %g %g %g  # the internal pressure\n" % (0.0, 0.0, A, P))
