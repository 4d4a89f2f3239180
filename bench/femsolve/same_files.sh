#!/usr/bin/env bash
# Builds femsolve a second time for the host's instruction set (-march=native;
# fused multiply-adds stay off through the project's -ffp-contract=off) and
# checks that both builds write the same files, with both solvers, with and
# without renumbering, on the examples and on generated rectangles; the
# run-time line of the listing, in whole seconds, is left out.
#
#     bench/femsolve/same_files.sh [build-dir]     # default: build
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:-build}
native=build-native-femsolve
cmake -S . -B "$base" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$base" -j4 --target femsolve make_grid_model > /dev/null
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-march=native \
  -DPLANEFEM_TESTS=OFF -DPLANEFEM_BENCH=OFF > /dev/null
cmake --build "$native" -j4 --target femsolve > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/models"
for m in cantilever corner hole lshape; do cp "examples/$m.dat" "$work/models/"; done
"$base/bench/make_grid_model" 40 30 "$work/models/grid.dat" > /dev/null
"$base/bench/make_grid_model" 30 20 "$work/models/shuffled.dat" 5 > /dev/null
differ=0 runs=0
for dat in "$work"/models/*.dat; do
  project=$(basename "$dat" .dat)
  for answers in "1 0" "1 1" "0 0" "0 1"; do
    for build in "$base" "$native"; do
      out="$work/$(basename "$build")/$project-${answers/ /}"
      mkdir -p "$out"
      cp "$dat" "$out/"
      (cd "$out" && "$OLDPWD/$build/bin/femsolve" "$project" $answers > console.txt)
      grep -v "Time for analysis" "$out/$project.fem" > "$out/listing.txt" || true
    done
    a="$work/$(basename "$base")/$project-${answers/ /}"
    b="$work/$(basename "$native")/$project-${answers/ /}"
    for f in listing.txt "$project.str" "${project%?}_.dat"; do
      if ! cmp -s "$a/$f" "$b/$f"; then
        echo "differs: $project ($answers) $f"
        differ=1
      fi
    done
    runs=$((runs + 1))
  done
done
[ $differ -eq 0 ] && echo "same files from both builds in $runs runs"
exit $differ
