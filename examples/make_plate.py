#!/usr/bin/env python3
"""Writes the three files of a project for the adaptive cycle: a rectangular
plate [0, W] x [0, H] pulled along x by a uniform tension on its right edge
x = W, optionally with a quarter hole of radius R at the corner (0, 0).

  make_plate.py --width W --height H [--hole R] [--tension S]
                [--size h] [--far h] [--young E] [--poisson nu]
                [--thickness t] [--name project]

With a hole the plate is the quarter of a symmetric plate 2W x 2H with a
central hole: the lines x = 0 and y = 0 are symmetry lines (rollers: x held
on x = 0, y held on y = 0). Without one, x is held on the left edge x = 0 and
y at the corner (0, 0).

<project>.dat  the coarse background mesh: rays from the hole (or a grid),
               every triangle counterclockwise, the restraints, and the
               tension as nodal forces on x = W (the list ends on the last
               node, which lies there);
<project>.men  the wanted element size at every node: h at the hole,
               growing to `far` (default 5 h) at the far edges; h
               everywhere without a hole;
<project>.bnd  the hole as an arc and the tension as a traction, applied
               anew to every mesh of the cycle.

Example: python3 make_plate.py --width 2 --height 0.5 --hole 0.2 --name plate
"""
import argparse
import math

p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
p.add_argument("--width", type=float, required=True)
p.add_argument("--height", type=float, required=True)
p.add_argument("--hole", type=float, default=0.0, help="radius of the quarter hole at (0, 0)")
p.add_argument("--tension", type=float, default=1.0, help="traction along x on x = W")
p.add_argument("--size", type=float, default=None, help="wanted size at the hole (everywhere without one)")
p.add_argument("--far", type=float, default=None, help="wanted size at the far edges")
p.add_argument("--young", type=float, default=1000.0)
p.add_argument("--poisson", type=float, default=0.3)
p.add_argument("--thickness", type=float, default=1.0)
p.add_argument("--name", default="plate")
a = p.parse_args()
W, H, R = a.width, a.height, a.hole
if W <= 0 or H <= 0 or R < 0 or R >= min(W, H):
    p.error("need W > 0, H > 0 and 0 <= R < min(W, H)")

points = []      # (x, y) in node order
elements = []    # corners, counterclockwise
restraints = []  # (node, x flag, y flag)
on_right = []    # nodes on x = W, bottom to top

if R > 0:
    # Rays from the quarter circle to the outer edges; the ray through the
    # far corner (W, H) is one of them, so the outer boundary keeps it.
    NT = 24
    corner = math.atan2(H, W)
    n1 = max(1, min(NT - 1, round(NT * corner / (math.pi / 2))))
    angles = [corner * i / n1 for i in range(n1 + 1)]
    angles += [corner + (math.pi / 2 - corner) * i / (NT - n1) for i in range(1, NT - n1 + 1)]
    first = R * (math.pi / 2) / NT   # first layer about the spacing on the arc
    NR = 12

    def layers(length):              # NR layers growing geometrically, summing to length
        lo, hi = 1.0, 4.0
        for _ in range(200):
            q = (lo + hi) / 2
            if first * (q ** NR - 1) / (q - 1) > length:
                hi = q
            else:
                lo = q
        s = [first * (q ** k - 1) / (q - 1) for k in range(NR + 1)]
        return [v / s[-1] for v in s]

    grid = {}
    for i, t in enumerate(angles):
        hx, hy = R * math.cos(t), R * math.sin(t)
        if i == 0:
            hy = 0.0
        if i == NT:
            hx = 0.0
        if i <= n1:
            ox, oy = W, (0.0 if i == 0 else W * math.tan(t))
        else:
            ox, oy = (0.0 if i == NT else H / math.tan(t)), H
        if i == n1:
            ox, oy = W, H
        for j, f in enumerate(layers(math.hypot(ox - hx, oy - hy))):
            grid[(i, j)] = (hx + f * (ox - hx), hy + f * (oy - hy))
    # ray by ray from the y axis, from the hole outwards: the last node is (W, 0)
    order = [(i, j) for i in range(NT, -1, -1) for j in range(NR + 1)]
    number = {k: n for n, k in enumerate(order, 1)}
    points = [grid[k] for k in order]
    for i in range(NT):
        for j in range(NR):
            a1, b1 = number[(i, j)], number[(i, j + 1)]
            c1, d1 = number[(i + 1, j + 1)], number[(i + 1, j)]
            if (i + j) % 2 == 0:
                elements += [(a1, b1, c1), (a1, c1, d1)]
            else:
                elements += [(a1, b1, d1), (b1, c1, d1)]
    restraints += [(number[(NT, j)], 1, 0) for j in range(NR + 1)]
    restraints += [(number[(0, j)], 0, 1) for j in range(NR + 1)]
    on_right = [number[(i, NR)] for i in range(n1 + 1)]
    h = a.size if a.size else R * math.pi / 2 / 6
else:
    # A grid of squares about the wanted size, numbered column by column.
    h = a.size if a.size else min(W, H) / 4
    nx, ny = max(1, round(W / h / 2)), max(1, round(H / h / 2))
    number = {}
    for i in range(nx + 1):
        for j in range(ny + 1):
            number[(i, j)] = len(points) + 1
            points.append((W * i / nx, H * j / ny))
    for i in range(nx):
        for j in range(ny):
            a1, b1 = number[(i, j)], number[(i + 1, j)]
            c1, d1 = number[(i + 1, j + 1)], number[(i, j + 1)]
            elements += [(a1, b1, c1), (a1, c1, d1)]
    restraints = [(number[(0, j)], 1, 1 if j == 0 else 0) for j in range(ny + 1)]
    on_right = [number[(nx, j)] for j in range(ny + 1)]

far = a.far if a.far else 5 * h

def area2(e):
    (x1, y1), (x2, y2), (x3, y3) = (points[n - 1] for n in e)
    return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)
assert all(area2(e) > 0 for e in elements)

# Consistent nodal shares of the tension on x = W: half of each edge to each end.
loads = {n: 0.0 for n in on_right}
for n, m in zip(on_right, on_right[1:]):
    share = a.tension * a.thickness * abs(points[m - 1][1] - points[n - 1][1]) / 2
    loads[n] += share
    loads[m] += share
nn = len(points)
load_list = sorted(loads.items(), key=lambda kv: kv[0] == nn)  # the last node closes the list
if load_list[-1][0] != nn:
    load_list.append((nn, 0.0))

with open(a.name + ".dat", "w") as f:
    f.write("plate %g x %g%s, tension %g along x\n"
            % (W, H, ", quarter hole radius %g" % R if R > 0 else "", a.tension))
    f.write("%10.5f%10.5f\n" % (0.0, 0.0))
    f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n"
            % (nn, len(elements), len(restraints), 1, 0, 2, 0, 0, 0, 0, 1))
    f.write("%5d\n" % 0)
    for n, (x, y) in enumerate(points, 1):
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, x, y, 0.0))
    for k, e in enumerate(elements, 1):
        f.write("%5d%5d%5d%5d%5d\n" % (k, e[0], e[1], e[2], 1))
    f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n"
            % (1, 1, a.poisson, a.young, a.thickness, 0.0, 0.0))
    for n, fx, fy in restraints:
        f.write("%5d%5d%5d%5d\n" % (n, fx, fy, 0))
    for n, fx in load_list:
        f.write("%5d%15.5f%15.5f%15.5f\n" % (n, fx, 0.0, 0.0))

with open(a.name + ".men", "w") as f:
    extent = math.hypot(W, H)
    for n, (x, y) in enumerate(points, 1):
        d = math.hypot(x, y) - R if R > 0 else 0.0
        f.write("%5d %10.5f\n" % (n, h + (far - h) * max(0.0, d) / (extent - R)))

with open(a.name + ".bnd", "w") as f:
    f.write("# %s: applied to every mesh of the cycle\n" % a.name)
    if R > 0:
        f.write("arc 0 0 %g              # the hole\n" % R)
    f.write("traction %g 0 %g %g %g 0   # the tension on x = %g\n" % (W, W, H, a.tension, W))
