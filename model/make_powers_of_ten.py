#!/usr/bin/env python3
"""Writes model/powers_of_ten.inc: for s = -330 .. 345 the 64-bit integer
M = floor(10^s / 2^t), 2^63 <= M < 2^64, and its binary exponent t, so that
M * 2^t <= 10^s < (M + 1) * 2^t. Exact integer arithmetic throughout."""
import os

LOW, HIGH = -330, 345
lines = []
for s in range(LOW, HIGH + 1):
    if s >= 0:
        num, den = 10 ** s, 1
    else:
        num, den = 1, 10 ** -s
    # t such that 2^63 <= num / (den * 2^t) < 2^64
    t = (num.bit_length() - den.bit_length()) - 64
    while True:
        m = (num << -t) // den if t < 0 else num // (den << t)
        if m >= 1 << 64:
            t += 1
        elif m < 1 << 63:
            t -= 1
        else:
            break
    lines.append("    {0x%016xu, %d}, // 1e%d" % (m, t, s))
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "powers_of_ten.inc")
with open(out, "w") as f:
    f.write("// Written by make_powers_of_ten.py: {64 bits, binary exponent}\n")
    f.write("// of 10^s for s = %d .. %d, truncated to 64 bits.\n" % (LOW, HIGH))
    f.write("\n".join(lines) + "\n")
