#!/usr/bin/env python3
"""Writes lshape.dat, lshape.men and lshape.bnd: an L-shaped plate, [0, 2] x [0, 2]
without its upper right quarter, of 0.25 squares split into counterclockwise
triangles. The bottom edge rests on rollers (y flag only; node (0, 0) also
holds x), and the top of the upright arm is pulled upwards by a unit
traction, given as the consistent nodal shares. The load runs down the arm
into the whole base, round the re-entrant corner (1, 1), where the stresses
are singular. The wanted size grows from 0.05 at that corner to 0.25.
lshape.bnd keeps the pull distributed on every mesh meshgen generates from
this one: a traction on the top of the arm."""
import math

S, N = 0.25, 8              # square size, squares along each full edge
E, NU, T, SIGMA = 1000.0, 0.3, 1.0, 1.0

def inside(i, j):           # square (i, j) belongs to the L
    return not (i >= N // 2 and j >= N // 2)

used = {(i + di, j + dj) for i in range(N) for j in range(N) if inside(i, j)
        for di in (0, 1) for dj in (0, 1)}
order = sorted(used, key=lambda p: (p[1], p[0]))   # row by row, the loaded top row last
number = {p: k for k, p in enumerate(order, 1)}
nn = len(order)

elems = []
for j in range(N):
    for i in range(N):
        if inside(i, j):
            a, b = number[(i, j)], number[(i + 1, j)]
            c, d = number[(i + 1, j + 1)], number[(i, j + 1)]
            # diagonals toward the re-entrant corner on both of its sides
            if (i < N // 2) == (j < N // 2):
                elems += [(a, b, c), (a, c, d)]
            else:
                elems += [(a, b, d), (b, c, d)]

restraints = [(number[(i, 0)], 1 if i == 0 else 0, 1) for i in range(N + 1)]
top = [(i, N) for i in range(N // 2 + 1)]
loads = []
for k, p in enumerate(top):
    share = SIGMA * T * S * (0.5 if k in (0, len(top) - 1) else 1.0)
    loads.append((number[p], share))
assert loads[-1][0] == nn

with open("lshape.dat", "w") as f:
    f.write("L-shaped plate 2 x 2, rollers at the base, arm pulled upwards\n")
    f.write("%10.5f%10.5f\n" % (0.0, 0.0))
    f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (nn, len(elems), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1))
    f.write("%5d\n" % 0)
    for p in order:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (number[p], S * p[0], S * p[1], 0.0))
    for k, (a, b, c) in enumerate(elems, 1):
        f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
    f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, NU, E, T, 0.0, 0.0))
    for n, fx, fy in restraints:
        f.write("%5d%5d%5d%5d\n" % (n, fx, fy, 0))
    for n, fy in loads:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, 0.0, fy, 0.0))

with open("lshape.men", "w") as f:
    for p in order:
        r = math.hypot(S * p[0] - 1.0, S * p[1] - 1.0)
        f.write("%5d %10.5f\n" % (number[p], min(S, 0.05 + 0.2 * r)))

with open("lshape.bnd", "w") as f:
    f.write("# boundary of the L-shaped plate, applied to every mesh\n")
    f.write("traction 0 %g %g %g 0 %g   # the pull on the top of the arm\n"
            % (S * N, S * N / 2, S * N, SIGMA))
