# The quarter of a square plate 20 x 20 with a central hole of radius 1,
# under a tension of 1 along x: rollers on both symmetry lines.
title quarter plate 20 x 20, hole radius 1, tension 1 along x
material 1000 0.3 1              # E, Poisson's ratio, thickness

outline
start 1 0
line bottom 10 0                 # the symmetry line y = 0
line right 10 10                 # the loaded edge
line top 0 10
line left 0 1                    # the symmetry line x = 0
arc hole 1 0 0 0 cw              # back to the start about (0, 0)

support y bottom
support x left
traction 1 0 right

size 1.5                         # the default size
size 0.25 hole                   # at the hole, growing by 0.2 per unit of distance
grow 0.2
