#!/usr/bin/env python3
"""Writes corner.dat and corner.men: an L-shaped plate, [0,2] x [0,2] without
its upper right quarter, of 0.5 squares split into counterclockwise
triangles, clamped along its bottom edge and pulled sideways at its upper
left edge. The wanted size grows from 0.03 at the re-entrant corner (1, 1)
to about 0.3 away from it."""
import math

N, S = 4, 0.5
E, NU, T = 1000.0, 0.3, 1.0

def inside(i, j):  # square (i, j) belongs to the L
    return not (i >= N // 2 and j >= N // 2)

used = sorted({(i + di, j + dj) for i in range(N) for j in range(N) if inside(i, j)
               for di in (0, 1) for dj in (0, 1)})
number = {p: k for k, p in enumerate(used, 1)}
elems = []
for i in range(N):
    for j in range(N):
        if inside(i, j):
            a, b, c, d = number[(i, j)], number[(i + 1, j)], number[(i + 1, j + 1)], number[(i, j + 1)]
            elems += [(a, b, c), (a, c, d)]
restraints = [number[(i, 0)] for i in range(N + 1)]
top_left = [number[(i, N)] for i in range(N // 2 + 1)]
loads = [(n, 1.0 / len(top_left), 0.0) for n in top_left]
nn = len(used)
if loads[-1][0] != nn:
    loads.append((nn, 0.0, 0.0))
loads.sort()

with open("corner.dat", "w") as f:
    f.write("L-shaped plate, clamped bottom edge, pulled at the top left\n")
    f.write("%10.5f%10.5f\n" % (0.0, 0.0))
    f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (nn, len(elems), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1))
    f.write("%5d\n" % 0)
    for (i, j) in used:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (number[(i, j)], S * i, S * j, 0.0))
    for k, (a, b, c) in enumerate(elems, 1):
        f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
    f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, NU, E, T, 0.0, 0.0))
    for n in restraints:
        f.write("%5d%5d%5d%5d\n" % (n, 1, 1, 0))
    for n, fx, fy in loads:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, fx, fy, 0.0))

with open("corner.men", "w") as f:
    f.write("")
    for (i, j) in used:
        r = math.hypot(S * i - 1.0, S * j - 1.0)
        f.write("%5d %10.5f\n" % (number[(i, j)], 0.03 + 0.2 * r))
