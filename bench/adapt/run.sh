#!/usr/bin/env bash
# Times one whole adapt run on the benchmark model of about 70 000 elements.
#   bench/adapt/run.sh [build dir, default build] [n, default 187]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
n=${2:-187}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/adapt_bench_model" grid "$n"
start=$(date +%s.%N)
"$build/bin/adapt" grid 0.01 > console.txt
end=$(date +%s.%N)
grep "nita (percent)" console.txt
wc -l < grid.me | sed 's/^/lines in grid.me: /'
echo "adapt whole run: $(echo "$end - $start" | bc) s"
