#!/usr/bin/env python3
"""Draws a model of 70 000 elements (a 250 x 140 grid of squares, each split
into two triangles, 35 391 nodes, z warped) in all four views with psplot and
reports the time of each run: a plain mesh with node strings, and a colour
error plot with element numbers.

usage: draw_big_model.py <path of psplot> [work directory]"""
import math
import os
import subprocess
import sys
import tempfile
import time

nx, ny = 250, 140


def model():
    lines = ["bench: 70000 elements", "%10.5f%10.5f" % (0.0, 0.0)]
    nn, ne = (nx + 1) * (ny + 1), 2 * nx * ny
    lines.append("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d" % (nn, ne, 1, 1, 0, 3, 1, 0, 0, 0, 1))
    lines.append("%5d" % 0)
    node = lambda i, j: i * (ny + 1) + j + 1
    for i in range(nx + 1):
        for j in range(ny + 1):
            x, y = 0.1 * i, 0.1 * j
            lines.append("%5d%15.5f%15.5f%15.5f" % (node(i, j), x, y, math.sin(x) * math.cos(y)))
    k = 0
    for i in range(nx):
        for j in range(ny):
            for c in ((node(i, j), node(i + 1, j), node(i + 1, j + 1)),
                      (node(i, j), node(i + 1, j + 1), node(i, j + 1))):
                k += 1
                lines.append("%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f" % (k, *c, 1, 0.1, 0.1, 0.14142136))
    lines.append("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e" % (1, 1, 0.3, 2e5, 1.0, 0.0, 0.0))
    lines.append("%5d%5d%5d%5d" % (1, 1, 1, 0))
    lines.append("%5d%15.5f%15.5f%15.5f" % (nn, 0.0, -1.0, 0.0))
    bottom = [node(i, 0) for i in range(0, nx + 1, 25)]
    lines.append("%5d" % (len(bottom) - 1))
    for s in range(0, len(bottom), 8):
        lines.append("".join("%5d" % v for v in bottom[s:s + 8]))
    errors = ["%12.5f " % (100.0 * (e % 997) / 997) for e in range(ne)]
    return "\n".join(lines) + "\n", "\n".join(errors) + "\n"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    psplot = os.path.abspath(sys.argv[1])
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="psplot_bench_")
    os.makedirs(work, exist_ok=True)
    text, errors = model()
    with open(os.path.join(work, "input.dat"), "w") as f:
        f.write(text)
    with open(os.path.join(work, "error.dat"), "w") as f:
        f.write(errors)
    titles = "mesh view 1\nmesh view 2\nmesh view 3\n30\n45\nmesh view 4\n"
    runs = {
        "plain mesh, strings, four views":
            "0\nt\nf\nf\nf\nt\nf\nf\n0\nt\nf\n" + titles,
        "colour error, element numbers, four views":
            "0\nt\nt\nf\n1\nf\nt\nf\nt\n0.1\nt\nf\n" + titles,
    }
    for name, answers in runs.items():
        start = time.perf_counter()
        done = subprocess.run([psplot], input=answers, text=True, cwd=work,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        seconds = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("psplot failed: " + done.stdout.splitlines()[-1])
        size = sum(os.path.getsize(os.path.join(work, "pltf%d.plt" % v)) for v in range(1, 5))
        print("%-45s %7.3f s   pages %6.1f MB" % (name, seconds, size / 1e6))
    print("work directory:", work)


if __name__ == "__main__":
    main()
