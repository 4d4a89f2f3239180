#!/usr/bin/env python3
"""Writes hole.dat, hole.men and hole.bnd: the quarter of a square plate 20 x 20 with a
central circular hole of radius 1, under a uniaxial tension of 1 along x.
The quarter [0, 10] x [0, 10] is meshed by rays from the hole to the outer
edges, graded outwards, each quadrilateral split into two counterclockwise
triangles. Symmetry rollers: the nodes on x = 0 have only their x flag set,
those on y = 0 only their y flag. The tension is the consistent nodal share
of a unit traction on the edge x = 10. The wanted size grows from 0.25 at the
hole to 1.5 at the outer edges. hole.bnd keeps the hole round and the
tension distributed on every mesh meshgen generates from this one: the
hole as an arc, the tension as a traction on x = 10."""
import math

A, W = 1.0, 10.0            # hole radius, half width of the plate
NT, NR = 24, 14             # segments along the quarter arc, layers outwards
E, NU, T, SIGMA = 1000.0, 0.3, 1.0, 1.0

def outer(theta):           # where the ray at angle theta meets x = W or y = W
    if theta <= math.pi / 4:
        return W, W * math.tan(theta)
    return W / math.tan(theta), W

# Layer thicknesses along every ray grow geometrically; the first one matches
# the spacing along the arc, so the elements at the hole are nearly square.
first = A * (math.pi / 2) / NT
def fractions(length):
    lo, hi = 1.0, 3.0
    for _ in range(200):
        q = (lo + hi) / 2
        if first * (q ** NR - 1) / (q - 1) > length:
            hi = q
        else:
            lo = q
    s = [first * (q ** k - 1) / (q - 1) for k in range(NR + 1)]
    return [v / s[-1] for v in s]

points = {}
for i in range(NT + 1):
    theta = (math.pi / 2) * i / NT
    if i == NT:
        theta = math.pi / 2
    hx, hy = A * math.cos(theta), A * math.sin(theta)
    if i == 0:
        hy = 0.0
    if i == NT:
        hx = 0.0
    ox, oy = outer(theta)
    if i == NT:
        ox = 0.0
    frac = fractions(math.hypot(ox - hx, oy - hy))
    for j in range(NR + 1):
        f = frac[j]
        points[(i, j)] = (hx + f * (ox - hx), hy + f * (oy - hy))

# Nodes ray by ray from the y axis, from the hole outwards, so that the last
# node is (W, 0), the outer end of the first ray, and the load list ends on it.
order = [(i, j) for i in range(NT, -1, -1) for j in range(NR + 1)]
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

# Consistent shares of the unit traction on the edge x = W.
edge = sorted((points[(i, NR)][1], number[(i, NR)]) for i in range(NT + 1)
              if abs(points[(i, NR)][0] - W) < 1e-12)
loads = []
for k, (y, n) in enumerate(edge):
    below = y - edge[k - 1][0] if k > 0 else 0.0
    above = edge[k + 1][0] - y if k + 1 < len(edge) else 0.0
    loads.append((n, SIGMA * T * (below + above) / 2))
loads.sort()
assert loads[-1][0] == nn

with open("hole.dat", "w") as f:
    f.write("quarter plate 20 x 20, hole radius 1, tension 1 along x\n")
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
    for n, fx in loads:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, fx, 0.0, 0.0))

with open("hole.men", "w") as f:
    for p in order:
        x, y = points[p]
        r = math.hypot(x, y)
        f.write("%5d %10.5f\n" % (number[p], min(1.5, 0.25 + 0.2 * (r - A))))

with open("hole.bnd", "w") as f:
    f.write("# boundary of the quarter plate with a hole, applied to every mesh\n")
    f.write("arc %g %g %g            # the hole\n" % (0.0, 0.0, A))
    f.write("traction %g %g %g %g %g %g   # the tension on x = %g\n" % (W, 0.0, W, W, SIGMA, 0.0, W))
