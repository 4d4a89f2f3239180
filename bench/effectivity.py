#!/usr/bin/env python3
"""The effectivity of adapt's error estimates on the plate with a hole,
against a reference by nested refinement.

    bench/effectivity.py <bin dir> [cycles] [hmin]

Runs examples/cycle.sh on examples/hole (with its boundary file) for the
given cycles (default 3; hmin 0.02, or a comma-separated list as cycle.sh
takes it) in a scratch folder. For every cycle's
mesh it splits each triangle into four at its side midpoints, once and twice
(nested meshes of the same polygon, the same rollers along both symmetry
lines and the same unit traction on x = 10, its consistent nodal forces),
analyses both, and takes the load work W = f . u, which is the energy norm
squared (no factor 1/2, adapt's scale): for nested spaces the true error
energy of the mesh is W_exact - W_h, and W_exact is extrapolated from the
two refinements with the rate h^2 of constant-strain triangles,
(4 W_2 - W_1) / 3. The true relative error is sqrt((W_exact - W_h) /
W_exact); nita of adapt's default estimate and of --recovery are taken on
the same mesh. Prints one row a cycle."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
examples = os.path.join(here, "..", "examples")
bindir = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bin")
cycles = int(sys.argv[2]) if len(sys.argv) > 2 else 3
hmin = sys.argv[3] if len(sys.argv) > 3 else "0.02"
TRACTION, EDGE = 1.0, 10.0   # hole.bnd: traction 10 0 10 10 1 0


def read_model(path):
    lines = open(path).read().split("\n")
    c = lines[2]
    nn, ne, nb, nm = int(c[0:6]), int(c[6:12]), int(c[12:17]), int(c[17:22])
    nodes = [(float(l[5:20]), float(l[20:35])) for l in lines[4:4 + nn]]
    elems = [(int(l[5:10]), int(l[10:15]), int(l[15:20]), int(l[20:25]))
             for l in lines[4 + nn:4 + nn + ne]]
    mats = lines[4 + nn + ne:4 + nn + ne + nm]
    flags = {}
    for l in lines[4 + nn + ne + nm:4 + nn + ne + nm + nb]:
        n, fx, fy = int(l[0:5]), int(l[5:10]), int(l[10:15])
        flags[n] = (fx, fy)
    return nodes, elems, mats, flags


def refine(nodes, elems, flags):
    """Each triangle into four; a midpoint is restrained in a direction
    both ends of its side are."""
    nodes, flags = list(nodes), dict(flags)
    mid = {}

    def midpoint(a, b):
        key = (min(a, b), max(a, b))
        if key not in mid:
            (xa, ya), (xb, yb) = nodes[a - 1], nodes[b - 1]
            nodes.append(((xa + xb) / 2, (ya + yb) / 2))
            mid[key] = len(nodes)
            fa, fb = flags.get(a, (0, 0)), flags.get(b, (0, 0))
            f = (min(fa[0], fb[0]), min(fa[1], fb[1]))
            if f != (0, 0):
                flags[mid[key]] = f
        return mid[key]

    out = []
    for a, b, c, m in elems:
        ab, bc, ca = midpoint(a, b), midpoint(b, c), midpoint(c, a)
        out += [(a, ab, ca, m), (ab, b, bc, m), (ca, bc, c, m), (ab, bc, ca, m)]
    return nodes, out, flags


def traction_loads(nodes, elems):
    """Consistent nodal forces of the traction on the boundary sides on x = EDGE."""
    uses = {}
    for a, b, c, _ in elems:
        for p, q in ((a, b), (b, c), (c, a)):
            k = (min(p, q), max(p, q))
            uses[k] = uses.get(k, 0) + 1
    f = {}
    for (p, q), count in uses.items():
        (xp, yp), (xq, yq) = nodes[p - 1], nodes[q - 1]
        if count == 1 and abs(xp - EDGE) < 1e-9 and abs(xq - EDGE) < 1e-9:
            share = TRACTION * abs(yq - yp) / 2
            f[p] = f.get(p, 0.0) + share
            f[q] = f.get(q, 0.0) + share
    return f


def write_model(path, nodes, elems, mats, flags, loads):
    nn = len(nodes)
    records = sorted(loads.items())
    if not records or records[-1][0] != nn:
        records.append((nn, 0.0))
    with open(path, "w") as out:
        out.write("nested refinement\n%10.5f%10.5f\n" % (0, 0))
        out.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n"
                  % (nn, len(elems), len(flags), len(mats), 0, 2, 0, 0, 0, 0, 1))
        out.write("%5d\n" % 0)
        for k, (x, y) in enumerate(nodes, 1):
            out.write("%5d %.17g %.17g 0\n" % (k, x, y))
        for k, (a, b, c, m) in enumerate(elems, 1):
            out.write("%5d %d %d %d %d\n" % (k, a, b, c, m))
        for l in mats:
            out.write(l + "\n")
        for n in sorted(flags):
            out.write("%5d %d %d 0\n" % (n, flags[n][0], flags[n][1]))
        for n, fx in records:
            out.write("%5d %.17g 0 0\n" % (n, fx))


def load_work(folder, project):
    """f . u of an analysis: the loads of the model femsolve wrote and the
    displacements of its listing, both in its numbering."""
    model = project[:-1] + "_.dat"
    lines = open(os.path.join(folder, model)).read().split("\n")
    c = lines[2]
    nn, ne, nb, nm = int(c[0:5]), int(c[5:10]), int(c[10:15]), int(c[15:20])
    loads = []
    for l in lines[4 + nn + ne + nm + nb:]:
        if l.strip():
            loads.append((int(l[0:5]), float(l[5:20]), float(l[20:35])))
    u, table = {}, False
    for l in open(os.path.join(folder, project + ".fem")):
        if "Node   x-def" in l:
            table = True
            continue
        if table:
            f = l.split()
            try:
                u[int(f[0])] = (float(f[1]), float(f[2]))
            except (ValueError, IndexError):
                break
    return sum(fx * u[n][0] + fy * u[n][1] for n, fx, fy in loads if n in u)


def run(args, cwd):
    r = subprocess.run(args, cwd=cwd, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if r.returncode != 0:
        sys.exit("failed: %s in %s: %s" % (" ".join(args), cwd, r.stdout.strip().split("\n")[-1]))
    return r.stdout


def nita(console):
    return float(console.split("nita (percent) from the current mesh =")[1].split()[0])


work = tempfile.mkdtemp()
try:
    run(["bash", os.path.join(examples, "cycle.sh"), "--bin", bindir, "--out", "run",
         os.path.join(examples, "hole"), str(cycles), hmin], work)
    print("cycle elements   true %  default nita %  effectivity  recovery nita %  effectivity")
    for k in range(1, cycles + 1):
        cycle = os.path.join(work, "run", "cycle%d" % k)
        nodes, elems, mats, flags = read_model(os.path.join(cycle, "holeo.dat"))
        w_h = load_work(cycle, "holeo")
        works = []
        n, e, f = nodes, elems, flags
        for level in (1, 2):
            n, e, f = refine(n, e, f)
            folder = os.path.join(work, "ref%d_%d" % (k, level))
            os.makedirs(folder)
            write_model(os.path.join(folder, "refo.dat"), n, e, mats, f, traction_loads(n, e))
            run([os.path.join(bindir, "femsolve"), "refo", "1", "1"], folder)
            works.append(load_work(folder, "refo"))
        w_exact = (4 * works[1] - works[0]) / 3
        true = 100 * math.sqrt(max(0.0, (w_exact - w_h) / w_exact))
        default = nita(open(os.path.join(cycle, "adapt.log")).read())
        again = os.path.join(work, "recovery%d" % k)
        os.makedirs(again)
        for ext in (".dat", ".str"):
            shutil.copy(os.path.join(cycle, "holeo" + ext), again)
        # nita does not depend on hmin
        recovery = nita(run([os.path.join(bindir, "adapt"), "holeo", hmin.split(",")[0],
                             "--recovery"], again))
        print("%5d %8d %8.4f %15.4f %12.3f %16.4f %12.3f"
              % (k, len(elems), true, default, default / true, recovery, recovery / true))
finally:
    shutil.rmtree(work)
