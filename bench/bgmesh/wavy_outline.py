#!/usr/bin/env python3
"""Writes <name>.geom: a plate 100 x 20 whose top edge is a wave of many
straight pieces (1 000 pieces in all by default), clamped on its left edge
and pulled along x on its right edge, for timing bgmesh on a long outline:

    python3 bench/bgmesh/wavy_outline.py [--pieces 1000] [--size 1] [--name wavy]
    time bgmesh wavy
"""
import argparse
import math

p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
p.add_argument("--pieces", type=int, default=1000, help="pieces of the outline, at least 4")
p.add_argument("--size", type=float, default=1.0, help="the default element size")
p.add_argument("--name", default="wavy")
a = p.parse_args()
L, H, A = 100.0, 20.0, 1.0   # length, height, amplitude of the wave
n = max(1, a.pieces - 3)     # pieces of the top edge

with open(a.name + ".geom", "w") as f:
    f.write("# a plate %g x %g with a wavy top edge of %d pieces\n" % (L, H, n))
    f.write("title wavy plate, %d pieces\n" % (n + 3))
    f.write("material 1000 0.3 1\n\noutline\nstart 0 0\n")
    f.write("line bottom %g 0\nline right %g %g\n" % (L, L, H))
    for k in range(1, n + 1):
        x = L * (1 - k / n)
        y = H + A * math.sin(2 * math.pi * 25 * k / n) if k < n else H
        f.write("line top%d %.10g %.10g\n" % (k, x, y))
    f.write("line left 0 0\n\nsupport xy left\ntraction 1 0 right\nsize %g\n" % a.size)
    f.write("size %g top1\n" % (a.size / 5))
