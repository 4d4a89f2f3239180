# A half disc of radius 1 on a pin and a roller, with a force at a point
# between the arc and the chord that 15-degree chords would draw there.
title half disc, a force just inside its arc
material 1000 0.3 1

outline
start 1 0
arc rim -1 0 0 0                 # counterclockwise over the top
line base 1 0

point left -1 0
point right 1 0
point near -0.12986985 0.98649101   # radius 0.995 at 97.5 degrees
support xy left
support y right
force 0 -1 near

size 0.2
