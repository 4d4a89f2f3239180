#!/usr/bin/env bash
# Benchmarks of femsolve at about 5 000, 20 000 and 50 000 nodes: the kernels
# (Google Benchmark), then whole runs with their wall time and peak memory.
# Usage: bench/femsolve/run.sh [build-dir]   (a Release build with benchmarks)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== kernels"
"$build/bench/femsolve_bench" --benchmark_out="$work/kernels.txt" --benchmark_out_format=console >/dev/null
cat "$work/kernels.txt"

echo
echo "== whole runs (femsolve <model> <gauss> <renumber>)"
printf '%-8s %-8s %-6s %-10s %10s %12s\n' nodes solver renum nsb wall_s peak_MB
for grid in "62 79" "125 159" "199 249"; do
  set -- $grid
  "$build/bench/make_grid_model" "$1" "$2" "$work/g.dat"
  nodes=$(( ($1 + 1) * ($2 + 1) ))
  for run in "1 0" "0 0" "1 1" "2 0"; do
    set -- $run
    ( cd "$work" && /usr/bin/time -f '%e %M' -o time.txt "$build/bin/femsolve" g "$1" "$2" > out.txt )
    read -r wall kb < "$work/time.txt"
    nsb=$(grep 'Semi-Band-Width after' "$work/out.txt" | awk '{print $NF}')
    solver=$(case "$1" in 1) echo gauss ;; 2) echo sparse ;; *) echo cg ;; esac)
    printf '%-8s %-8s %-6s %-10s %10s %12.1f\n' "$nodes" "$solver" "$2" "$nsb" "$wall" "$(echo "$kb / 1024" | bc -l)"
  done
done
