# A plate 4 x 2 on rollers along its base but for a gap, held in x on
# its left edge: the gap's one chord would join two restrained corners.
title rollers with a gap
material 1000 0.3 1

outline
start 0 0
line base1 1 0
line gap 3 0
line base2 4 0
line right 4 2
line top 0 2
line left 0 0

support y base1 base2
support x left
traction 0 -1 top

size 0.8
