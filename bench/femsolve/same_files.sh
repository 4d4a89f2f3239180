#!/usr/bin/env bash
# Builds femsolve a second time for the host's instruction set (-march=native;
# fused multiply-adds stay off through the project's -ffp-contract=off) and
# checks that both builds, and the portable build with each variant of its
# band kernels that the processor runs (FEMSOLVE_KERNELS), write the same
# files, with both solvers, with and without renumbering, on the examples and
# on generated rectangles; the run-time line of the listing, in whole
# seconds, is left out.
#
#     bench/femsolve/same_files.sh [build-dir [native-build-dir]]
#     (defaults: build, build-native-femsolve)
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:-build}
native=${2:-build-native-femsolve}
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
"$base/bench/make_grid_model" 160 120 "$work/models/large.dat" > /dev/null
# The runs compared: the portable build with its own choice of kernels, the
# native build, and the portable build with each variant named.
runs_of=("$base:" "$native:" "$base:baseline" "$base:avx2" "$base:avx512")
differ=0 runs=0
for dat in "$work"/models/*.dat; do
  project=$(basename "$dat" .dat)
  for answers in "1 0" "1 1" "0 0" "0 1"; do
    [ "$project" = large ] && [ "${answers%% *}" = 0 ] && continue # minutes of iterations
    first=""
    for run in "${runs_of[@]}"; do
      build=${run%%:*} kernels=${run#*:}
      out="$work/$(basename "$build")-$kernels/$project-${answers/ /}"
      mkdir -p "$out"
      cp "$dat" "$out/"
      (cd "$out" && FEMSOLVE_KERNELS=$kernels "$OLDPWD/$build/bin/femsolve" "$project" $answers \
        | grep -v "Time for analysis" > console.txt)
      grep -v "Time for analysis" "$out/$project.fem" > "$out/listing.txt" || true
      if [ -z "$first" ]; then
        first=$out
        continue
      fi
      for f in console.txt listing.txt "$project.str" "${project%?}_.dat"; do
        if ! cmp -s "$first/$f" "$out/$f"; then
          echo "differs: $project ($answers) $f, $(basename "$build") ${kernels:-chosen}"
          differ=1
        fi
      done
    done
    runs=$((runs + 1))
  done
done
[ $differ -eq 0 ] && echo "same files from both builds and every kernel variant in $runs runs"
exit $differ
