#!/usr/bin/env python3
"""Writes cantilever.dat: a 10 x 2 plate of 40 x 8 squares, each split into two
counterclockwise triangles, clamped on its left edge, with a total tip load of
-1 spread over the right edge (half shares at the two corners)."""
L, H, NX, NY = 10.0, 2.0, 40, 8
E, NU, T, P = 1000.0, 0.3, 1.0, -1.0

def node(i, j):
    return i * (NY + 1) + j + 1

nn = (NX + 1) * (NY + 1)
elems = []
for i in range(NX):
    for j in range(NY):
        a, b, c, d = node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)
        elems += [(a, b, c), (a, c, d)]
restraints = [node(0, j) for j in range(NY + 1)]
loads = []
for j in range(NY + 1):
    share = P / NY * (0.5 if j in (0, NY) else 1.0)
    loads.append((node(NX, j), share))

with open("cantilever.dat", "w") as f:
    f.write("cantilever plate 10 x 2, clamped left edge, tip load -1\n")
    f.write("%10.5f%10.5f\n" % (0.0, 0.0))
    f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (nn, len(elems), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1))
    f.write("%5d\n" % 0)
    for i in range(NX + 1):
        for j in range(NY + 1):
            f.write("%5d%15.5f%15.5f%15.5f\n" % (node(i, j), L * i / NX, H * j / NY, 0.0))
    for k, (a, b, c) in enumerate(elems, 1):
        f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
    f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, NU, E, T, 0.0, 0.0))
    for n in restraints:
        f.write("%5d%5d%5d%5d\n" % (n, 1, 1, 0))
    for n, fy in loads:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, 0.0, fy, 0.0))
