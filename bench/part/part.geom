# A plate 6 x 3 with two holes and a semicircular notch in its lower edge,
# clamped along its left edge and sheared by a traction of 1 down its right
# edge: the part of the adaptive benchmarks at 1 % and 0.5 %.
title plate 6 x 3 with two holes and an edge notch, clamped left, sheared right
material 1000 0.3 1              # E, Poisson's ratio, thickness

outline
start 0 0
line bottom 2.6 0
arc notch 3.4 0 3 0 cw           # radius 0.4 about (3, 0), into the plate
line bottom2 6 0
line right 6 3                   # sheared
line top 0 3
line left 0 0                    # clamped

hole                             # radius 0.5 about (1.5, 1.6)
start 2 1.6
arc big 2 1.6 1.5 1.6

hole                             # radius 0.3 about (4.5, 1.8)
start 4.8 1.8
arc small 4.8 1.8 4.5 1.8

support xy left
traction 0 -1 right

size 0.4                         # the default size
size 0.08 notch small
size 0.1 big
grow 0.25
