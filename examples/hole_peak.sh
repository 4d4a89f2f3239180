#!/usr/bin/env bash
# The stress concentration at the hole of the plate example, cycle by cycle:
# the largest sigma_x of the elements with a corner on the hole (radius 1)
# divided by the applied tension (1). Reads <run>/cycle<k>/holeo.dat and
# holeo.str, as cycle.sh leaves them.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: hole_peak.sh <folder of a cycle.sh run of examples/hole>" >&2
    exit 1
fi
printf "%5s %9s %10s\n" cycle elements "peak sx"
k=1
while [ -d "$1/cycle$k" ]; do
    dir="$1/cycle$k"
    awk -v k="$k" '
        FNR == NR {
            if (FNR == 3) { nn = substr($0, 1, 6) + 0; ne = substr($0, 7, 6) + 0 }
            else if (FNR > 4 && FNR <= 4 + nn)
                on_hole[FNR - 4] = substr($0, 6, 15)^2 + substr($0, 21, 15)^2 <= 1 + 1e-6
            else if (FNR > 4 + nn && FNR <= 4 + nn + ne)  # corners at columns 6-20
                at_hole[FNR - 4 - nn] = on_hole[substr($0, 6, 5) + 0] ||
                                        on_hole[substr($0, 11, 5) + 0] || on_hole[substr($0, 16, 5) + 0]
            next
        }
        at_hole[FNR] && (peak == "" || $1 > peak) { peak = $1 }
        END { printf "%5d %9d %10.4f\n", k, ne, peak }
    ' "$dir/holeo.dat" "$dir/holeo.str"
    k=$((k + 1))
done
