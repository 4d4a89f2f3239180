#!/usr/bin/env python3
"""Randomised stress run of the mesh generator: jittered grid backgrounds with
strongly graded size fields (the size grows from hmin at a random point by
up to a factor of 1000 across the model), each meshed by meshgen; every
written mesh is checked for counterclockwise elements and for the total area
of its background, and its smallest angle is measured. Prints one line per
failure and a summary with the smallest angle of all the meshes made and
their elements below 20 degrees.

    bench/meshgen/stress.py <bin-dir> [meshes] [seed] [keep-dir]

With a keep-dir, the input files (s.dat, s.men) and the console of each
failing mesh are kept in <keep-dir>/mesh<k>.
"""
import math, os, random, shutil, subprocess, sys, tempfile


def background(rng):
    nx, ny = rng.randint(2, 8), rng.randint(2, 8)
    lx, ly = rng.uniform(0.5, 4), rng.uniform(0.5, 4)
    node = lambda i, j: i * (ny + 1) + j + 1
    nodes = []
    for i in range(nx + 1):
        for j in range(ny + 1):
            x, y = lx * i / nx, ly * j / ny
            if 0 < i < nx and 0 < j < ny:  # interior nodes jittered by a quarter cell
                x += rng.uniform(-0.25, 0.25) * lx / nx
                y += rng.uniform(-0.25, 0.25) * ly / ny
            nodes.append((x, y))
    elems = []
    for i in range(nx):
        for j in range(ny):
            a, b, c, d = node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)
            elems += [(a, b, c), (a, c, d)] if rng.random() < 0.5 else [(a, b, d), (b, c, d)]
    return nodes, elems, lx, ly


def write_model(path, nodes, elems):
    with open(path, "w") as f:
        f.write("stress background\n%10.5f%10.5f\n" % (0, 0))
        f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (len(nodes), len(elems), 0, 1, 0, 2, 0, 0, 0, 0, 0))
        f.write("%5d\n" % 0)
        for k, (x, y) in enumerate(nodes, 1):
            f.write("%5d %.6f %.6f 0\n" % (k, x, y))
        for k, (a, b, c) in enumerate(elems, 1):
            f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
        f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, 0.3, 1000.0, 1.0, 0, 0))


def read_mesh(path):
    lines = open(path).read().split("\n")
    nn, ne = map(int, lines[2].split()[:2])
    xy = {}
    for l in lines[4:4 + nn]:
        f = l.split()
        xy[int(f[0])] = (float(f[1]), float(f[2]))
    # corners at the layout's fixed columns: five-digit numbers run together,
    # ten-digit ones in the wide layout (told by its counts line of 110 columns)
    w = 10 if len(lines[2].rstrip("\r")) >= 110 else 5
    tri = [[int(l[w * j:w * j + w]) for j in (1, 2, 3)] for l in lines[4 + nn:4 + nn + ne]]
    return xy, tri


def smallest_angle(a, b, c):
    """The smallest angle of the triangle a b c, in degrees."""
    least = 180.0
    for p, q, r in ((a, b, c), (b, c, a), (c, a, b)):
        u, v = (q[0] - p[0], q[1] - p[1]), (r[0] - p[0], r[1] - p[1])
        cos = (u[0] * v[0] + u[1] * v[1]) / (math.hypot(*u) * math.hypot(*v))
        least = min(least, math.degrees(math.acos(max(-1.0, min(1.0, cos)))))
    return least


def keep_case(keep, k, d, stdout):
    """Copies the inputs of failing mesh k from d, and its console, to keep/mesh<k>."""
    if not keep:
        return
    kept = os.path.join(keep, "mesh%d" % k)
    os.makedirs(kept, exist_ok=True)
    for name in ("s.dat", "s.men"):
        shutil.copy(os.path.join(d, name), kept)
    with open(os.path.join(kept, "stdout.txt"), "w") as f:
        f.write(stdout)


def main():
    bindir = os.path.abspath(sys.argv[1])
    meshes = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    keep = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
    made = failed = 0
    largest = 0
    least, least_mesh, below20 = 180.0, -1, 0
    for k in range(meshes):
        nodes, elems, lx, ly = background(rng)
        hmax = rng.uniform(0.2, 1.0) * min(lx, ly)
        hmin = hmax / 10 ** rng.uniform(1, 3)
        cx, cy = rng.uniform(0, lx), rng.uniform(0, ly)
        diag = math.hypot(lx, ly)
        sizes = [hmin + (hmax - hmin) * (math.hypot(x - cx, y - cy) / diag) ** rng.uniform(0.5, 2)
                 for x, y in nodes]
        with tempfile.TemporaryDirectory() as d:
            write_model(os.path.join(d, "s.dat"), nodes, elems)
            with open(os.path.join(d, "s.men"), "w") as f:
                for n, h in enumerate(sizes, 1):
                    f.write("%d %.6g\n" % (n, h))
            r = subprocess.run([os.path.join(bindir, "meshgen"), "s", "1", "1"], cwd=d,
                               capture_output=True, text=True, timeout=600)
            last = r.stdout.strip().split("\n")[-2] if r.returncode == 0 else r.stdout.strip().split("\n")[-1]
            if r.returncode != 0:
                keep_case(keep, k, d, r.stdout)
                failed += 1
                print("mesh %d (hmin %.3g, hmax %.3g, %d elements): %s" % (k, hmin, hmax, len(elems), last))
                continue
            xy, tri = read_mesh(os.path.join(d, "so.dat"))
            area, clockwise = 0.0, 0
            for a, b, c in tri:
                (x0, y0), (x1, y1), (x2, y2) = xy[a], xy[b], xy[c]
                s = ((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2
                area += s
                clockwise += not s > 0
            if clockwise or abs(area - lx * ly) > 1e-4 * lx * ly:
                keep_case(keep, k, d, r.stdout)
                failed += 1
                print("mesh %d: %d clockwise elements, area %.9g of %.9g" % (k, clockwise, area, lx * ly))
                continue
            made += 1
            largest = max(largest, len(tri))
            for a, b, c in tri:
                angle = smallest_angle(xy[a], xy[b], xy[c])
                below20 += angle < 20
                if angle < least:
                    least, least_mesh = angle, k
    print("%d meshes made, %d failed, largest %d elements; smallest angle %.2f degrees (mesh %d), "
          "%d elements below 20 degrees" % (made, failed, largest, least, least_mesh, below20))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
