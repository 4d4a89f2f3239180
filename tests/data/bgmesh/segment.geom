# A circular segment: an arc of 127 degrees and its chord, whose ends lie
# on the arc's circle (meshgen would curve a chord of one side).
title circular segment on its chord
material 1000 0.3 1

outline
start 1 0
arc rim -1 0 0 -0.5
line chord 1 0

support y chord
point top 0 0.6180339887
support x top
pressure 1 rim

size 0.15
