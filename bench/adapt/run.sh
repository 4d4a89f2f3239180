#!/usr/bin/env bash
# Times whole adapt runs on the benchmark model of about 70 000 elements. With
# a second adapt binary, the two take turns run by run (so that the machine's
# drift falls on both alike), and their files and console must be the same.
#   bench/adapt/run.sh [build dir, default build] [n, default 187] [runs, default 5] [other adapt]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
n=${2:-187}
runs=${3:-5}
other=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/adapt_bench_model" grid "$n"
programs=("$build/bin/adapt")
[ -n "$other" ] && programs+=("$(cd "$(dirname "$other")" && pwd)/$(basename "$other")")

# timed <program> <dir>: one whole run in <dir>, its wall time in seconds on stdout.
timed() {
  mkdir -p "$2"
  cp grid.dat grid.str "$2"
  local start end
  start=$(date +%s.%N)
  (cd "$2" && "$1" grid 0.01 >console.txt)
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}

declare -A times
for ((r = 1; r <= runs; ++r)); do
  for k in "${!programs[@]}"; do times[$k]+="$(timed "${programs[$k]}" "run$k") "; done
done
grep "nita (percent)" run0/console.txt
wc -l <run0/grid.me | sed 's/^/lines in grid.me: /'
for k in "${!programs[@]}"; do
  echo "${programs[$k]}: ${times[$k]}s; best and median:" \
    "$(tr ' ' '\n' <<<"${times[$k]}" | grep . | sort -n |
      awk '{ t[NR] = $1 } END { printf "%.3f s, %.3f s", t[1], t[int((NR + 1) / 2)] }')"
done
if [ -n "$other" ]; then
  for f in console.txt grid.adp grid.err grid.me grid.gst; do
    cmp -s "run0/$f" "run1/$f" || { echo "the two runs differ in $f"; exit 1; }
  done
  echo "the two runs wrote the same files and console"
fi
