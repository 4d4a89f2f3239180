# A plate 10 x 4 with two holes of different radii and a semicircular notch
# in its lower edge, clamped along its left edge and pulled by a traction of
# 1 along x on its right edge.
title plate with two holes and an edge notch, clamped left, pulled right
material 1000 0.3 1              # E, Poisson's ratio, thickness

outline
start 0 0
line bottom 4.5 0
arc notch 5.5 0 5 0 cw           # radius 0.5 about (5, 0), into the plate
line bottom2 10 0
line right 10 4                  # pulled
line top 0 4
line left 0 0                    # clamped

hole                             # radius 0.8 about (2.5, 2.2)
start 3.3 2.2
arc big 3.3 2.2 2.5 2.2          # a whole circle: it ends where it starts

hole                             # radius 0.4 about (7.5, 1.6)
start 7.9 1.6
arc small 7.9 1.6 7.5 1.6

support xy left
traction 1 0 right

size 0.6                         # the default size
size 0.08 notch small            # finer where the stresses peak
size 0.12 big
grow 0.25
