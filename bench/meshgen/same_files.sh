#!/usr/bin/env bash
# Builds meshgen a second time for the host's instruction set (-march=native;
# fused multiply-adds stay off through the project's -ffp-contract=off) and
# checks that both builds write the same files on every fixture and example.
#
#     bench/meshgen/same_files.sh [build-dir]     # default: build
set -euo pipefail
cd "$(dirname "$0")/../.."
base=${1:-build}
native=build-native-meshgen
cmake -S . -B "$base" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$base" -j2 --target meshgen > /dev/null
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-march=native \
  -DPLANEFEM_TESTS=OFF -DPLANEFEM_BENCH=OFF > /dev/null
cmake --build "$native" -j2 --target meshgen > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=()
for d in tests/data/meshgen/*/; do
  [ -f "$d/plate.dat" ] && cases+=("$d:plate")
done
cases+=("examples/:cantilever" "examples/:corner" "examples/:hole")
differ=0
for c in "${cases[@]}"; do
  dir=${c%%:*} project=${c##*:}
  for build in "$base" "$native"; do
    out="$work/$(basename "$build")/$(basename "$dir")"
    mkdir -p "$out"
    cp "$dir/$project".* "$out/"
    # a fixture that meshgen refuses still has to be refused alike
    (cd "$out" && "$OLDPWD/$build/bin/meshgen" "$project" 1 1 | tail -n 1 > last_line.txt) || true
  done
  for f in "${project}o.dat" "$project.inf" last_line.txt; do
    if ! cmp -s "$work/$(basename "$base")/$(basename "$dir")/$f" "$work/$(basename "$native")/$(basename "$dir")/$f"; then
      echo "differs: $dir$f"
      differ=1
    fi
  done
done
[ $differ -eq 0 ] && echo "same files from both builds on ${#cases[@]} models"
exit $differ
