# A plate 4 x 2 held at two points (a pin and a roller), with a point force
# on its top edge, a force at a point inside and a pressure on its left edge.
title plate on a pin and a roller, point forces, pressure on the left
material 200 0.25 0.5

outline
start 0 0
line bottom 4 0
line right 4 2
line top 0 2
line left 0 0

point pin 0 0
point roller 4 0
point tip 2 2                    # on the top edge: a corner of its own
point inside 3 1
support xy pin
support y roller
force 0 -1 tip
force 0.5 0.25 inside
pressure 2 left

size 0.5
size 0.1 tip
