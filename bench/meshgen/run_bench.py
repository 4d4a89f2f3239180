#!/usr/bin/env python3
"""Times meshgen on a 10 x 2 plate meshed to about 6 000, 20 000 and 60 000
triangles, with its peak memory, and reports the quality of the meshes.

    bench/meshgen/run_bench.py [path/to/meshgen]

For each size it runs meshgen in three ways through the console answers:
without refinement (reading and writing only), refining without
post-processing (meshing and transfer), and refining with post-processing
(meshing, diagonal exchange, smoothing and transfer). Times are wall-clock
seconds of the whole run (the best of three); the differences give the
phases. Peak memory is the largest resident size of the run with
post-processing. Angles are measured on the written mesh (coordinates with 5
decimals)."""
import math, os, subprocess, sys, tempfile

MESHGEN = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 and __name__ == "__main__"
                          else "build/bin/meshgen")
SIZES = (0.087, 0.048, 0.0275)  # about 6 000, 20 000 and 60 000 triangles

def background(path, h, nx=20, ny=4, lx=10.0, ly=2.0):
    node = lambda i, j: i * (ny + 1) + j + 1
    nn = (nx + 1) * (ny + 1)
    elems = []
    for i in range(nx):
        for j in range(ny):
            a, b, c, d = node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)
            elems += [(a, b, c), (a, c, d)]
    with open(path + ".dat", "w") as f:
        f.write("benchmark plate 10 x 2\n")
        f.write("%10.5f%10.5f\n" % (0, 0))
        f.write("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n" % (nn, len(elems), ny + 1, 1, 0, 2, 0, 0, 0, 0, 1))
        f.write("%5d\n" % 0)
        for i in range(nx + 1):
            for j in range(ny + 1):
                f.write("%5d%15.5f%15.5f%15.5f\n" % (node(i, j), lx * i / nx, ly * j / ny, 0))
        for k, (a, b, c) in enumerate(elems, 1):
            f.write("%5d%5d%5d%5d%5d\n" % (k, a, b, c, 1))
        f.write("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n" % (1, 1, 0.3, 1000.0, 1.0, 0, 0))
        for j in range(ny + 1):
            f.write("%5d%5d%5d%5d\n" % (node(0, j), 1, 1, 0))
        f.write("%5d%15.5f%15.5f%15.5f\n" % (nn, 0, -1, 0))
    with open(path + ".men", "w") as f:
        for n in range(1, nn + 1):
            f.write("%d %g\n" % (n, h))

def run(workdir, answers):
    """Best wall-clock seconds of three runs and the peak resident size in MB."""
    best, peak = None, 0.0
    for _ in range(3):
        p = subprocess.run(["/usr/bin/time", "-f", "%e %M", "-o", "time.txt", MESHGEN],
                           cwd=workdir, input=answers, capture_output=True, text=True)
        if p.returncode != 0:
            sys.exit("meshgen failed: " + p.stdout.strip().splitlines()[-1])
        wall, kb = open(os.path.join(workdir, "time.txt")).read().split()[-2:]
        best = float(wall) if best is None else min(best, float(wall))
        peak = max(peak, int(kb) / 1024.0)
    return best, peak

def quality(path):
    lines = open(path).read().split("\n")
    nn, ne = int(lines[2][:6]), int(lines[2][6:12])
    xy = [(float(lines[4 + i][5:20]), float(lines[4 + i][20:35])) for i in range(nn)]
    least, below = 180.0, 0
    for e in range(ne):
        row = lines[4 + nn + e]  # fixed 5-column integers, which may run together
        c = [int(row[5 * k:5 * k + 5]) for k in (1, 2, 3)]
        p = [xy[k - 1] for k in c]
        m = 180.0
        for j in range(3):
            a, b, d = p[j], p[(j + 1) % 3], p[(j + 2) % 3]
            u, v = (b[0] - a[0], b[1] - a[1]), (d[0] - a[0], d[1] - a[1])
            r = (u[0] * v[0] + u[1] * v[1]) / (math.hypot(*u) * math.hypot(*v))
            m = min(m, math.degrees(math.acos(max(-1.0, min(1.0, r)))))
        least = min(least, m)
        below += m < 30
    return ne, least, below / ne

def main():
    print("%-8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s" % (
        "size", "elements", "read+wr", "mesh+tr", "post", "whole", "peak MB", "minang", "<30deg",
        "minang*", "<30deg*"))
    for h in SIZES:
        with tempfile.TemporaryDirectory() as d:
            background(os.path.join(d, "p"), h)
            t0, _ = run(d, "p\n0\n0\n")
            t1, _ = run(d, "p\n1\n0\n")
            ne, a1, s1 = quality(os.path.join(d, "po.dat"))
            t2, peak = run(d, "p\n1\n1\n")
            ne2, a2, s2 = quality(os.path.join(d, "po.dat"))
            print("%-8g %8d %8.2f %8.2f %8.2f %8.2f %8.1f %8.2f %8.3f %8.2f %8.3f" % (
                h, ne, t0, t1 - t0, t2 - t1, t2, peak, a1, s1, a2, s2))
    print("mesh+tr: meshing and transfer; post: diagonal exchange and five smoothing passes;")
    print("whole: the run with post-processing; seconds of /usr/bin/time, in steps of 0.01;")
    print("minang, <30deg: smallest angle and share of triangles with a smallest angle below 30")
    print("degrees without post-processing; starred: with post-processing")


if __name__ == "__main__":
    main()
