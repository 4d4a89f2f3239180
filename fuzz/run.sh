#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while, seeded with the test
# fixtures; several targets run at once.
#
#   fuzz/run.sh [seconds per target] [targets at once] [target ...]
#   fuzz/run.sh 600 14        # the long run: ten minutes each, all at once
#   fuzz/run.sh 600 1 mesh_run  # one target alone
#
# The corpus grows in build-fuzz/corpus/<target> from run to run. Inputs that
# crash, hang, leak or draw a sanitizer report land in
# build-fuzz/artifacts/<target>/ and make the script fail; each log is in
# build-fuzz/logs/<target>.log. The last lines list the executions per target.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
jobs=${2:-4}
shift $(($# > 2 ? 2 : $#))
all=(model_analysis model_mesh men me stress psplot_input psplot_error psplot_stress
  answers_meshgen answers_femsolve answers_adapt answers_psplot femsolve_run mesh_run
  boundary_run bgmesh_run)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLANEFEM_SANITIZE=ON -DPLANEFEM_FUZZ=ON -DPLANEFEM_TESTS=OFF -DPLANEFEM_BENCH=OFF >/dev/null
cmake --build "$build" -j"${jobs}" --target "${targets[@]/#/fuzz_}" >/dev/null

data=$root/tests/data
# Seeds: the fixtures each reader reads, and a few answer sequences.
seed() { # seed <target> <files...>
  local dir=$build/seeds/$1
  shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/$(echo "${f#$root/}" | tr / _)"; done
  return 0
}
answer() { # answer <target> <name> <text>
  mkdir -p "$build/seeds/$1"
  printf '%b' "$3" >"$build/seeds/$1/$2"
}
rm -rf "$build/seeds"
models=$(find "$data" "$root/examples" -name '*.dat' -size -64k | grep -v -e '/error.dat' -e '/stress.dat')
seed model_analysis $models
seed model_mesh $models
seed men $(find "$data" -name '*.men')
seed me $(find "$data" -name '*.me')
seed stress $(find "$data" -name '*.str' -o -name stress.dat)
seed psplot_input $(find "$data/psplot" -name input.dat) $(find "$data/meshgen" -name '*o.dat')
seed psplot_error $(find "$data/psplot" -name error.dat) $(find "$data" -name '*.err')
seed psplot_stress $(find "$data" -name '*.str' -o -name stress.dat)
seed answers_psplot $(find "$data/psplot" -name answers.txt)
seed mesh_run "$data/meshgen/patch/plate.men"
seed boundary_run $(find "$data/meshgen/boundary" "$root/examples" -name '*.bnd')
seed bgmesh_run $(find "$data/bgmesh" "$root/examples" -name '*.geom')
seed femsolve_run $(find "$data" -name '*.dat' -size -8k | grep -v -e '/error.dat' -e '/stress.dat')
answer answers_meshgen console 'plate\n1\n1\n'
answer answers_meshgen arguments 'x\0plate\0001\0001'
answer answers_femsolve console 'one\n1\n0\n'
answer answers_femsolve arguments '\0000\0001'
answer answers_adapt console 'plate\n0.5\n'
answer answers_adapt arguments 'plate\n\0000.25'

mkdir -p "$build/logs"
run_one() { # run_one <target>
  local t=$1
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
    "$build/corpus/$t" "$build/seeds/$t" >"$build/logs/$t.log" 2>&1
}
export -f run_one
export build seconds
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || status=1

printf '%-18s %14s %10s %8s\n' target executions "exec/s" corpus
for t in "${targets[@]}"; do
  log=$build/logs/$t.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-18s %14s %10s %8s\n' "$t" "${execs:-?}" "${rate:-?}" "$(ls "$build/corpus/$t" | wc -l)"
  if [ -n "$(ls -A "$build/artifacts/$t")" ] || grep -q -e 'ERROR: ' -e 'runtime error' "$log"; then
    echo "  $t: findings in $build/artifacts/$t (log $log)"
    status=1
  fi
done
exit $status
