# The quarter of a thick ring, radii 1 and 2, under an internal pressure of
# 1 in plane stress: rollers on both symmetry lines.
title quarter thick ring, radii 1 and 2, internal pressure 1
material 1000 0.3 1              # E, Poisson's ratio, thickness

outline
start 1 0
line bottom 2 0                  # the symmetry line y = 0
arc outer 0 2 0 0                # counterclockwise about (0, 0)
line left 0 1                    # the symmetry line x = 0
arc inner 1 0 0 0 cw             # back to the start

support y bottom
support x left
pressure 1 inner                 # pushes into the material

size 0.15                        # the default size
size 0.06 inner                  # at the inner circle, growing by 0.09 per unit
grow 0.09
