# An L-shaped plate, [0, 2] x [0, 2] without its upper right quarter, on
# rollers along its base (its corner (0, 0) also held in x) and pulled
# upwards by a unit traction on the top of its upright arm.
title L-shaped plate 2 x 2, rollers at the base, arm pulled upwards
material 1000 0.3 1              # E, Poisson's ratio, thickness

outline
start 0 0
line base 2 0                    # on rollers
line right 2 1
line step 1 1                    # to the re-entrant corner (1, 1)
line inner 1 2
line top 0 2                     # pulled upwards
line left 0 0

point origin 0 0                 # the corners that supports and sizes name
point corner 1 1
support y base
support x origin
traction 0 1 top

size 0.25                        # the default size
size 0.05 corner                 # at the re-entrant corner, growing by 0.2 per unit
