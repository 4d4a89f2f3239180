#!/usr/bin/env python3
"""Writes the mesh generator's fixtures: background meshes (<case>/plate.dat)
with their size files. Run from this folder; expected files are written by
meshgen and checked by hand (see the tests)."""
import math, os

def model(path, title, nodes, elems, restraints=(), loads=(), mat=(1, 0.3, 1000.0, 1.0)):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(title + "\n")
        f.write("%10.5f%10.5f\n" % (0.0, 0.0))
        f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (len(nodes), len(elems), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1 if loads else 0))
        f.write("%5d\n" % 0)
        for k, (x, y) in enumerate(nodes, 1):
            f.write("%5d %.12g %.12g 0\n" % (k, x, y))
        for k, (a, b, c) in enumerate(elems, 1):
            f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
        f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, mat[0], mat[1], mat[2], mat[3], 0, 0))
        for r in restraints:
            f.write("%5d%5d%5d%5d\n" % r)
        for l in loads:
            f.write("%5d%15.5f%15.5f%15.5f\n" % l)

def sizes(path, h):
    with open(path, "w") as f:
        for k, v in enumerate(h, 1):
            f.write("%d %.12g\n" % (k, v))

def grid(nx, ny, lx, ly, scale=1.0):
    node = lambda i, j: i * (ny + 1) + j + 1
    nodes = [(scale * lx * i / nx, scale * ly * j / ny) for i in range(nx + 1) for j in range(ny + 1)]
    elems = []
    for i in range(nx):
        for j in range(ny):
            a, b, c, d = node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)
            elems += [(a, b, c), (a, c, d)]
    return nodes, elems, node

# The equilateral element with size 0.5 at its corners.
model("equilateral/plate.dat", "equilateral element", [(0, 0), (1, 0), (0.5, math.sqrt(0.75))], [(1, 2, 3)])
sizes("equilateral/plate.men", [0.5, 0.5, 0.5])

# Eight elements on [0,2]^2 with different corner sizes, clamped left, loaded top right.
nodes, elems, node = grid(2, 2, 2, 2)
model("patch/plate.dat", "patch of eight elements", nodes, elems,
      restraints=[(node(0, j), 1, 1, 0) for j in range(3)],
      loads=[(node(2, 2), 0.0, -1.0, 0.0)])
sizes("patch/plate.men", [0.15, 0.3, 0.5, 0.2, 0.25, 0.4, 0.35, 0.45, 0.5])

# The same background sized by element (the mesh-parameter file of the estimator).
model("patch_me/plate.dat", "patch of eight elements", nodes, elems,
      restraints=[(node(0, j), 1, 1, 0) for j in range(3)],
      loads=[(node(2, 2), 0.0, -1.0, 0.0)])
with open("patch_me/plate.me", "w") as f:
    for k in range(len(elems)):
        f.write("%5d %12.5f\n" % (k + 1, 0.12 + 0.05 * k))

# A 10 x 2 rectangle of 40 elements graded from 0.3 (left) to 0.05 (right),
# and the same model scaled by 0.01.
for case, scale in (("rect", 1.0), ("rect_small", 0.01)):
    nodes, elems, node = grid(10, 2, 10, 2, scale)
    model(case + "/plate.dat", "graded rectangle 10 x 2", nodes, elems,
          restraints=[(node(0, j), 1, 1, 0) for j in range(3)],
          loads=[(node(10, 0), 0.0, -1.0, 0.0), (len(nodes), 0.0, 0.0, 0.0)])
    sizes(case + "/plate.men", [scale * (0.3 - 0.025 * i) for i in range(11) for j in range(3)])

# Every element small enough: copied unchanged.
nodes, elems, node = grid(2, 1, 2, 1)
model("copied/plate.dat", "all copied", nodes, elems)
sizes("copied/plate.men", [5.0] * len(nodes))

# Refused inputs: a unit square of two elements with one fault each.
square = [(0, 0), (1, 0), (1, 1), (0, 1)]
two = [(1, 2, 3), (1, 3, 4)]
good_sizes = "1 0.3\n2 0.3\n3 0.3\n4 0.3\n"
bad = {
    "no_sizes": None,
    "size_file_short": "1 0.3\n2 0.3\n",
    "size_missing": "1 0.3\n2\n3 0.3\n4 0.3\n",
    "size_not_a_number": "1 0.3\n2 0.3\n3 abc\n4 0.3\n",
    "size_zero": "1 0.3\n2 0\n3 0.3\n4 0.3\n",
    "size_comment": "1 0.3\n2 0.3\n! node 3 has no size\n4 0.3\n",
    "size_negative": "1 -0.5\n2 0.3\n3 0.3\n4 0.3\n",
}
for case, men in bad.items():
    model("bad/%s/plate.dat" % case, "refused: " + case, square, two)
    if men is not None:
        open("bad/%s/plate.men" % case, "w").write(men)
model("bad/element_sizes_short/plate.dat", "refused: element sizes short", square, two)
open("bad/element_sizes_short/plate.me", "w").write("    1      0.30000\n")
model("bad/clockwise/plate.dat", "refused: clockwise", square, [(1, 3, 2), (1, 3, 4)])
open("bad/clockwise/plate.men", "w").write(good_sizes)
model("bad/bad_material/plate.dat", "refused: material", square, two, mat=(1, 0.3, 0.0, 1.0))
open("bad/bad_material/plate.men", "w").write(good_sizes)

# One element of some 10 000 triangles and 5 000 nodes, more than the
# 5 000 triangles and 3 000 nodes one element's tables once held.
model("fine_element/plate.dat", "one element of some 10 000 triangles", [(0, 0), (1, 0), (0.5, math.sqrt(0.75))], [(1, 2, 3)])
open("fine_element/plate.men", "w").write("1 0.01\n2 0.01\n3 0.01\n")

# The unit square in 200 elements at size 0.0045: some 110 000 triangles and
# 56 000 nodes, more than the 70 000 elements the generated mesh once held.
many_nodes, many_elems, _ = grid(10, 10, 1.0, 1.0)
model("many_elements/plate.dat", "a unit square of 200 elements meshed into some 110 000 triangles", many_nodes, many_elems)
sizes("many_elements/plate.men", [0.0045] * len(many_nodes))

# The quarter of a ring, radii 1 and 2, in three sectors of two elements,
# corners rounded to 5 decimals as a written mesh has them; its boundary file
# curves both circles and presses on the inner one.
ring_nodes = []
for i in range(4):
    t = (math.pi / 2) * i / 3
    for r in (1.0, 2.0):
        ring_nodes.append((round(r * math.cos(t), 5), round(r * math.sin(t), 5)))
ring_elems = []
for i in range(3):
    a, b, c, d = 2 * i + 1, 2 * i + 2, 2 * i + 4, 2 * i + 3
    ring_elems += [(a, b, c), (a, c, d)]
model("boundary/ring/plate.dat", "quarter ring", ring_nodes, ring_elems)
sizes("boundary/ring/plate.men", [0.08] * len(ring_nodes))
open("boundary/ring/plate.bnd", "w").write("arc 0 0 1\narc 0 0 2\narcpressure 0 0 1 1  # inside\n")

# Refused boundary files beside the patch of eight elements on [0, 2] x [0, 2].
bad_boundary = {
    "unknown_record": "# a circle is written arc\n\ncircle 1 1 1\n",
    "not_a_number": "arc 0.5 1 one\n",
    "infinite": "traction 0 0 2 0 inf 0\n",
    "too_few_values": "traction 0 0 2 0 1\n",
    "radius_zero": "arc 0.5 1 0\n",
    "radius_negative": "arcpressure 0.5 1 -1 1\n",
    "zero_segment": "pressure 2 1 2 1 1\n",
    "arc_off_boundary": "arc 1 1 0.5\n",
    "traction_inside": "traction 0 1 2 1 1 0   # y = 1 crosses the plate\n",
    "two_circles": "# both circles pass through (0, 0) and (1, 0)\n"
                   "arc 0.5 1 1.118033988749895\narc 0.5 2 2.0615528128088303\n",
}
for case, text in bad_boundary.items():
    os.makedirs("boundary/" + case, exist_ok=True)
    open("boundary/%s/plate.bnd" % case, "w").write(text)
