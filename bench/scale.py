#!/usr/bin/env python3
"""How each program's time and memory grow with the mesh: one cycle of the
plate with a hole (examples/hole) at uniform sizes that give about 10^4 to
10^6 elements, each step run as the cycle runner runs it, timed (wall, best
of --repeat) with its peak memory; then the least-squares exponent of time
against elements per step.

    bench/scale.py [build/bin] [--elements 1e4,3e4,1e5,3e5,1e6] [--repeat 1]
                   [--gauss-up-to 1.5e5] [--keep DIR]

Steps: meshgen (refine and post-process), femsolve with the sparse
factorisation (`2 0`) and, up to --gauss-up-to elements, with Gaussian
elimination on the renumbered band (`1 1`), adapt (the recovery estimate
for 1 %), vtkexport (the runner's grid with stresses, errors, listing and
numbering) and psplot (the mesh page).
"""
import argparse
import math
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
EXAMPLES = HERE.parent / "examples"
# A uniform size of 0.0152 over the hole's background meshes into 996 798
# elements; the element count goes as the inverse square of the size.
SIZE_AT_1M = 0.0152
ELEMENTS_AT_1M = 996_798

MESH_PAGE = "0\nt\nf\nf\nf\nf\nf\nf\n0\nt\nt\n1\nhole: mesh\n"


def measure(cmd, cwd, stdin=None):
    """Wall seconds and peak MB of one run of cmd, in a child of its own (so
    that the peak is this run's); its console goes to run.log in cwd."""
    probe = [sys.executable, "-c",
             "import resource,subprocess,sys,time\n"
             "t=time.perf_counter()\n"
             "r=subprocess.run(sys.argv[1:],stdin=sys.stdin,stdout=open('run.log','w'),"
             "stderr=subprocess.PIPE)\n"
             "w=time.perf_counter()-t\n"
             "m=resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss/1024\n"
             "sys.stderr.write(r.stderr.decode(errors='replace'))\n"
             "print(w,m,r.returncode)\n"] + cmd
    r = subprocess.run(probe, cwd=cwd, input=stdin, capture_output=True, text=True)
    wall, mb, rc = r.stdout.split()
    if int(rc) != 0:
        sys.exit(f"{' '.join(cmd)} failed in {cwd}: {r.stderr.strip()[-300:]}")
    return float(wall), float(mb)


def best(cmd, cwd, repeat, stdin=None):
    runs = [measure(cmd, cwd, stdin) for _ in range(repeat)]
    return min(w for w, _ in runs), max(m for _, m in runs)


def count_elements(log):
    for line in log.read_text().splitlines():
        if "elements has been generated" in line:
            words = line.split()
            return int(words[words.index("nodes") - 1]), int(words[words.index("elements") - 1])
    sys.exit(f"no element count in {log}")


def fit(points):
    """Least-squares slope of log t against log n."""
    pts = [(math.log(n), math.log(t)) for n, t in points if t > 0]
    if len(pts) < 2:
        return float("nan")
    mx = sum(x for x, _ in pts) / len(pts)
    my = sum(y for _, y in pts) / len(pts)
    sxx = sum((x - mx) ** 2 for x, _ in pts)
    return sum((x - mx) * (y - my) for x, y in pts) / sxx if sxx else float("nan")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("bin", nargs="?", default="build/bin")
    ap.add_argument("--elements", default="1e4,3e4,1e5,3e5,1e6")
    ap.add_argument("--repeat", type=int, default=1)
    ap.add_argument("--gauss-up-to", type=float, default=1.5e5)
    ap.add_argument("--keep", help="run in this folder and keep it")
    a = ap.parse_args()
    bindir = pathlib.Path(a.bin).resolve()
    targets = [float(x) for x in a.elements.split(",")]

    root = pathlib.Path(a.keep) if a.keep else pathlib.Path(tempfile.mkdtemp(prefix="scale-"))
    root.mkdir(parents=True, exist_ok=True)
    steps = ["meshgen", "femsolve sparse", "femsolve gauss", "adapt", "vtkexport", "psplot"]
    table = []
    try:
        for target in targets:
            d = root / f"n{int(target)}"
            d.mkdir(exist_ok=True)
            for f in ("hole.dat", "hole.bnd"):
                shutil.copy(EXAMPLES / f, d / f)
            h = SIZE_AT_1M * math.sqrt(ELEMENTS_AT_1M / target)
            nodes = len((EXAMPLES / "hole.men").read_text().split("\n")) - 1
            (d / "hole.men").write_text("".join(f"{k:5d}{h:11.5f}\n" for k in range(1, nodes + 1)))
            row = {}
            row["meshgen"] = best([str(bindir / "meshgen"), "hole", "1", "1"], d, a.repeat)
            nn, ne = count_elements(d / "run.log")
            if ne <= a.gauss_up_to:
                row["femsolve gauss"] = best([str(bindir / "femsolve"), "holeo", "1", "1"], d, a.repeat)
            row["femsolve sparse"] = best([str(bindir / "femsolve"), "holeo", "2", "0"], d, a.repeat)
            row["adapt"] = best([str(bindir / "adapt"), "holeo", "0.0005", "--recovery",
                                 "--accuracy", "1"], d, a.repeat)
            row["vtkexport"] = best([str(bindir / "vtkexport"), "hole_.dat", "holeo.vtu", "-s",
                                     "holeo.str", "-e", "holeo.err", "-l", "holeo.fem", "-m",
                                     "holeo.dat"], d, a.repeat)
            shutil.copy(d / "holeo.dat", d / "input.dat")
            row["psplot"] = best([str(bindir / "psplot")], d, a.repeat, MESH_PAGE)
            table.append((nn, ne, row))
            print(f"{ne:>9} elements done", file=sys.stderr, flush=True)
    finally:
        if not a.keep:
            shutil.rmtree(root, ignore_errors=True)

    print("| step | " + " | ".join(f"{ne:,} el. ({nn:,} nodes)".replace(",", " ")
                                   for nn, ne, _ in table) + " | exponent |")
    print("|---" * (len(table) + 2) + "|")
    for s in steps:
        cells = []
        pts = []
        for _, ne, row in table:
            if s in row:
                w, mb = row[s]
                cells.append(f"{w:.3g} s, {mb:.0f} MB")
                pts.append((ne, w))
            else:
                cells.append("")
        print(f"| {s} | " + " | ".join(cells) + f" | {fit(pts):.2f} |")


if __name__ == "__main__":
    main()
