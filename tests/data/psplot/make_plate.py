#!/usr/bin/env python3
"""Writes the plate model shared by the plotter's end-to-end cases: a 4 x 2
plate of 16 triangles with a warped z, one quadrilateral, two links, two node
strings, and per case its error.dat or stress.dat. Run from this folder."""
import os

nx, ny = 4, 2
nodes = []  # (x, y, z)
for i in range(nx + 1):
    for j in range(ny + 1):
        x, y = float(i), float(j)
        nodes.append((x, y, 0.1 * x * y))
extra = len(nodes)
nodes += [(5.0, 0.0, 0.0), (6.0, 0.0, 0.0), (6.0, 2.0, 0.5), (5.0, 2.0, 0.4)]

def n(i, j):
    return i * (ny + 1) + j + 1

elements = []
for i in range(nx):
    for j in range(ny):
        elements.append((n(i, j), n(i + 1, j), n(i + 1, j + 1)))
        elements.append((n(i, j), n(i + 1, j + 1), n(i, j + 1)))
quads = [(extra + 1, extra + 2, extra + 3, extra + 4)]
links = [(n(nx, 0), extra + 1), (n(nx, ny), extra + 4)]
strings = [[n(i, 0) for i in range(nx + 1)] + [extra + 1, extra + 2],
           [n(0, j) for j in range(ny + 1)]]

def length(a, b):
    (xa, ya, _), (xb, yb, _) = nodes[a - 1], nodes[b - 1]
    return ((xa - xb) ** 2 + (ya - yb) ** 2) ** 0.5

out = ["plate with a quadrilateral and two links, seen in four views",
       "%10.5f%10.5f" % (0.0, 0.0),
       "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d" % (len(nodes), len(elements), 3, 1, len(links), 3,
                                              len(strings), 0, 0, 0, 1),
       "%5d" % len(quads)]
for k, (x, y, z) in enumerate(nodes):
    out.append("%5d%15.5f%15.5f%15.5f" % (k + 1, x, y, z))
for k, (a, b, c) in enumerate(elements):
    out.append("%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f" % (k + 1, a, b, c, 1, length(a, b),
                                                      length(b, c), length(c, a)))
for k, (a, b) in enumerate(links):
    out.append("%5d%5d%5d%5d%15.8f" % (k + 1, a, b, 1, length(a, b)))
for k, q in enumerate(quads):
    out.append("%5d%5d%5d%5d%5d%5d" % (k + 1, *q, 1))
out.append("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e" % (1, 1, 0.3, 2.0e5, 1.0, 0.0, 0.0))
for j in range(ny + 1):
    out.append("%5d%5d%5d%5d" % (n(0, j), 1, 1, 0))
out.append("%5d%15.5f%15.5f%15.5f" % (n(nx, 0), 0.0, -1.0, 0.0))
out.append("%5d%15.5f%15.5f%15.5f" % (len(nodes), 0.0, -0.5, 0.0))
for s in strings:
    out.append("%5d" % (len(s) - 1))
    for k in range(0, len(s), 8):
        out.append("".join("%5d" % v for v in s[k:k + 8]))
model = "\n".join(out) + "\n"

ne = len(elements)
errors = [3.0 + 9.0 * k for k in range(ne)]               # 3 % .. 138 %
domains = [float(1 + k % 17) for k in range(ne)]          # 1 .. 17
stresses = []
for k in range(ne):
    sx = -120.0 + 15.0 * k
    sy = 0.5 * sx + 10.0
    txy = 5.0 - k
    c, r = (sx + sy) / 2, (((sx - sy) / 2) ** 2 + txy ** 2) ** 0.5
    stresses.append((sx, sy, txy, c + r, c - r))

cases = {
    "mesh": None,
    "grey": "".join("%12.5f \n" % e for e in errors),
    "colour": "".join("%12.5f \n" % e for e in errors),
    "domain": "".join("%12.5f \n" % d for d in domains),
    "stress": "".join("%12.5e %12.5e %12.5e %12.5e %12.5e \n" % s for s in stresses),
}
for case, values in cases.items():
    os.makedirs(case, exist_ok=True)
    with open(os.path.join(case, "input.dat"), "w") as f:
        f.write(model)
    if values is not None:
        name = "stress.dat" if case == "stress" else "error.dat"
        with open(os.path.join(case, name), "w") as f:
            f.write(values)
