# A square plate given clockwise, with a whole circular hole under an
# internal pressure; rollers on two of its edges.
title clockwise square with a pressurised hole
material 1000 0.3 2

outline
start 0 0
line left 0 3
line top 3 3
line right 3 0
line bottom 0 0

hole
start 2 1.5
arc bore 2 1.5 1.5 1.5 cw        # a whole circle, radius 0.5, clockwise

support x left
support y bottom
pressure 3 bore

size 0.4
size 0.1 bore
grow 0.3
