#!/usr/bin/env bash
# Runs the programs of two builds on the same inputs, each build in its own
# scratch directories, and compares after every run the exit status, the
# console (standard output and standard error) and every file in the
# directory, file by file; prints each difference and a summary, and ends
# with status 1 on any difference.
#
#     bench/same_outputs.sh <bin-dir-A> <bin-dir-B>
#
# Inputs: a full cycle on every shipped example (meshgen, femsolve with its
# four answer sets, adapt, vtkexport, psplot with the answer sets of the
# psplot tests), the fixtures of tests/data as each program reads them (the
# bad ones too), the benchmark models (their generators are taken from
# <build>/bench beside either bin directory) and the fuzz seeds of
# fuzz/run.sh. Only the clock lines are masked. After a failed meshgen run,
# a <project>o.dat of A holding no more than the head of the model (two
# lines, or none when the head was refused) where B has none is reported as
# expected: a build that writes the model whole at the end leaves none.
set -uo pipefail
if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: bench/same_outputs.sh <bin-dir-A> <bin-dir-B>" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
bin_a=$(cd "$1" && pwd)
bin_b=$(cd "$2" && pwd)
data=$root/tests/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/A" "$work/B" "$work/models"

runs=0
differing=()  # "<case> <step>" of every run with a difference
absent=()     # files absent in B after a failure, as intended
skipped=()

# The console and the listing with the figures of the clock masked.
masked() {
    sed -E -e 's/Time for analysis = [0-9.]+ min or [0-9]+ sec/Time for analysis = T min or S sec/' \
        -e 's/Time taken for mesh generation = +[0-9.]+ min/Time taken for mesh generation = T min/' "$1"
}

# The first lines where two texts differ.
show_diff() {
    diff <(masked "$1") <(masked "$2") | head -n 6 | sed 's/^/      /'
}

# new <case>: empty working directories of the case for both builds.
new() {
    rm -rf "$work/A/$1" "$work/B/$1"
    mkdir -p "$work/A/$1" "$work/B/$1"
}

# put <case> <file> [<name>]: the same input file for both builds.
put() {
    cp "$2" "$work/A/$1/${3:-$(basename "$2")}"
    cp "$2" "$work/B/$1/${3:-$(basename "$2")}"
}

# copy <case> <from> <to>: a file of each build's directory copied within it.
copy() {
    for side in A B; do
        if [ -f "$work/$side/$1/$2" ]; then cp "$work/$side/$1/$2" "$work/$side/$1/$3"; fi
    done
}

# remove <case> <name>: an input file taken away in both directories.
remove() { rm -f "$work/A/$1/$2" "$work/B/$1/$2"; }

# The console answers: @<file> for a file's bytes, or a text with the
# escapes of printf %b.
feed() {
    if [[ $1 == @* ]]; then cat "${1#@}"; else printf '%b' "$1"; fi
}

# Runs one program of one build: run_side <side> <bin> <case> <step> <answers> <program> <args...>
run_side() {
    local side=$1 bin=$2 case=$3 step=$4 answers=$5 program=$6
    shift 6
    local log=$work/log/$side/$case
    mkdir -p "$log"
    (cd "$work/$side/$case" && feed "$answers" |
        "$bin/$program" "$@" > "$log/$step.out" 2> "$log/$step.err")
    echo $? > "$log/$step.status"
}

# step <case> <step> <answers> <program> <args...>: runs the program of both
# builds at once in the case's directories with the same console answers
# (see feed), then compares status, console and files. Returns 1
# when both runs failed, so that a chain of steps can stop there.
step() {
    local case=$1 step=$2 answers=$3 program=$4
    shift 4
    run_side A "$bin_a" "$case" "$step" "$answers" "$program" "$@" &
    run_side B "$bin_b" "$case" "$step" "$answers" "$program" "$@" &
    wait
    runs=$((runs + 1))
    local la=$work/log/A/$case lb=$work/log/B/$case
    local status_a status_b notes=()
    status_a=$(cat "$la/$step.status")
    status_b=$(cat "$lb/$step.status")
    [ "$status_a" = "$status_b" ] || notes+=("exit status $status_a against $status_b")
    for stream in out err; do
        if ! cmp -s <(masked "$la/$step.$stream") <(masked "$lb/$step.$stream"); then
            notes+=("console (std$stream):")
            notes+=("$(show_diff "$la/$step.$stream" "$lb/$step.$stream")")
        fi
    done
    local da=$work/A/$case db=$work/B/$case name
    while IFS= read -r name; do
        if [ ! -f "$db/$name" ]; then
            if [ "$program" = meshgen ] && [ "$status_a" != 0 ] && [ "$status_b" != 0 ] &&
                [[ $name == *o.dat ]] && [ "$(wc -l < "$da/$name")" -le 2 ]; then
                absent+=("$case/$name (meshgen ${*:-console})")
                rm -f "$da/$name"
            else
                notes+=("$name: written by A only")
            fi
        elif [ ! -f "$da/$name" ]; then
            notes+=("$name: written by B only")
        elif [[ $name == *.fem ]]; then
            cmp -s <(masked "$da/$name") <(masked "$db/$name") ||
                notes+=("$name differs:" "$(show_diff "$da/$name" "$db/$name")")
        elif ! cmp -s "$da/$name" "$db/$name"; then
            notes+=("$name differs:" "$(diff "$da/$name" "$db/$name" | head -n 6 | sed 's/^/      /')")
        fi
    done < <( (cd "$da" && find . -type f; cd "$db" && find . -type f) | sed 's|^\./||' | sort -u)
    if [ ${#notes[@]} -gt 0 ]; then
        differing+=("$case: $program $*")
        echo "differs: $case: $program $* (answers '$answers')"
        printf '    %s\n' "${notes[@]}"
    fi
    [ "$status_a" = 0 ] || [ "$status_b" = 0 ]
}

# The generators of the benchmark models, from either build.
generator() {
    local g
    for g in "$bin_b/../bench/$1" "$bin_a/../bench/$1"; do
        if [ -x "$g" ]; then
            echo "$g"
            return 0
        fi
    done
    return 1
}

# ---------------------------------------------------------------- examples
# The answer sets psplot is run with on a model and its results: those of
# the psplot fixtures, and those of its end-to-end run on a cycle's files.
plot_answers=()
for c in mesh grey colour domain stress; do
    plot_answers+=("@$data/psplot/$c/answers.txt")
done
plot_answers+=("0\nt\nf\nt\nf\nf\nf\nf\n0\nt\n4\nt\n1\nsmax\n"
    "0\nt\nt\nf\n1\nf\nf\nf\nt\n0\nt\nt\n1\nerrors\n"
    "0\nt\nf\nf\nf\nf\nt\nf\n0\nt\nf\na\nb\nc\n30\n45\nd\n")

for x in cantilever corner hole lshape; do
    c=example-$x
    new "$c"
    put "$c" "$root/examples/$x.dat"
    put "$c" "$root/examples/$x.men"
    step "$c" meshgen "" meshgen "$x" 1 1 || continue
    k=0
    for answers in "1 0" "0 0" "0 1" "1 1"; do
        k=$((k + 1))
        # shellcheck disable=SC2086
        step "$c" "femsolve$k" "" femsolve "${x}o" $answers
    done
    step "$c" adapt "" adapt "${x}o" 0.05 || continue
    step "$c" vtkexport "" vtkexport "${x}_.dat" "${x}o.vtu" -s "${x}o.str" -e "${x}o.err" \
        -l "${x}o.fem"
    copy "$c" "${x}o.dat" input.dat
    copy "$c" "${x}o.err" error.dat
    copy "$c" "${x}o.str" stress.dat
    k=0
    for answers in "${plot_answers[@]}"; do
        k=$((k + 1))
        step "$c" "psplot$k" "$answers" psplot
    done
done

# ---------------------------------------------------------------- femsolve
c=femsolve-worked
for answers in "1 0" "0 0" "0 1" "1 1" "x 0"; do
    new "$c"
    put "$c" "$data/femsolve/worked/one.dat"
    # shellcheck disable=SC2086
    step "$c" "${answers/ /}" "" femsolve one $answers
done
new "$c-console"
put "$c-console" "$data/femsolve/worked/one.dat"
step "$c-console" console "one\n1\nyes\n" femsolve one 1
step "$c-console" missing "" femsolve missing 1 0
for f in "$data"/femsolve/bad/*.dat "$data"/femsolve/fuzz/*.dat; do
    p=$(basename "$f" .dat)
    for answers in "1 0" "0 0"; do
        new "femsolve-$p"
        put "femsolve-$p" "$f"
        # shellcheck disable=SC2086
        step "femsolve-$p" "${answers/ /}" "" femsolve "$p" $answers
    done
done

# ------------------------------------------------------------------- adapt
new adapt-three
cp "$data"/adapt/three/plate.* "$work/A/adapt-three/"
cp "$data"/adapt/three/plate.* "$work/B/adapt-three/"
step adapt-three args "" adapt plate 0.5
step adapt-three console "plate\n0.5 the rest is ignored\n" adapt
# Each invalid case: three/ with its own plate.* in place and the files of
# `delete` removed, its arguments and console answers.
for d in "$data"/adapt/invalid/*/; do
    c=adapt-$(basename "$d")
    new "$c"
    for f in "$data"/adapt/three/plate.* "$d"plate.*; do
        if [ -f "$f" ]; then put "$c" "$f"; fi
    done
    if [ -f "$d/delete" ]; then
        while read -r name; do [ -n "$name" ] && remove "$c" "$name"; done < "$d/delete"
    fi
    answers=""
    [ -f "$d/answers" ] && answers=@$d/answers
    # shellcheck disable=SC2046
    step "$c" run "$answers" adapt $(head -n 1 "$d/args")
done

# ----------------------------------------------------------------- meshgen
for d in "$data"/meshgen/*/ "$data"/meshgen/bad/*/; do
    [ -f "$d/plate.dat" ] || continue
    c=meshgen-$(basename "$d")
    new "$c"
    for f in "$d"plate.*; do put "$c" "$f"; done
    step "$c" args "" meshgen plate 1 1
done
for answers in "plate\n0\n1\n" "plate\n1\n0\n" "plate\n0\n0\n"; do
    c=meshgen-patch-console-$(echo "$answers" | tr -dc 0-9)
    new "$c"
    for f in "$data"/meshgen/patch/plate.*; do put "$c" "$f"; done
    step "$c" console "$answers" meshgen
done
c=meshgen-answers-beyond-int
new "$c"
for f in "$data"/meshgen/patch/plate.*; do put "$c" "$f"; done
step "$c" console "@$data/faults/answers_beyond_int.txt" meshgen
new meshgen-usage
step meshgen-usage one "" meshgen plate
step meshgen-usage missing "" meshgen plate 1 1

# ------------------------------------------------------------------ psplot
for d in "$data"/psplot/*/; do
    c=psplot-$(basename "$d")
    new "$c"
    for f in input.dat error.dat stress.dat; do
        if [ -f "$d$f" ]; then put "$c" "$d$f"; fi
    done
    step "$c" answers "@$d/answers.txt" psplot
    remove "$c" error.dat
    step "$c" no-error "0\nt\nt\nf\n0\nf\nf\nf\nf\n0\nt\n" psplot
    step "$c" bad-answer "0\nyes\n" psplot
done
new psplot-empty
step psplot-empty no-input "0\n" psplot

# --------------------------------------------------------------- vtkexport
c=vtkexport-strip
new "$c"
for f in "$data"/vtkexport/strip/*.*; do put "$c" "$f"; done
k=0
while read -r -a args; do
    k=$((k + 1))
    step "$c" "run$k" "" vtkexport "${args[@]}"
done <<'EOF'
strip strip.vtu
stri_.dat strip.vtu -s strip.str -e strip.err -l strip.fem
stri_ s.vtu -l strip.fem
strip s.vtu -l strip.fem
strip
strip a.vtu -s
none a.vtu
strip a.vtu -e none.err
strip a.vtu -s short.str
strip a.vtu -s strip.err
strip a.vtu -l strip.str
strip no/such/dir/a.vtu
EOF

# -------------------------------------------------------- benchmark models
if g=$(generator make_grid_model); then
    "$g" 199 249 "$work/models/grid.dat" > /dev/null
    "$g" 199 249 "$work/models/shuffled.dat" 5 > /dev/null
    for run in "grid 1 0" "grid 0 0" "grid 1 1" "shuffled 1 0" "shuffled 1 1" "shuffled 0 1"; do
        read -r model solver renumber <<< "$run"
        c=bench-femsolve-$model-$solver$renumber
        new "$c"
        put "$c" "$work/models/$model.dat"
        step "$c" run "" femsolve "$model" "$solver" "$renumber"
        rm -rf "$work/A/$c" "$work/B/$c"
    done
else
    skipped+=("femsolve benchmark models (no make_grid_model)")
fi
if g=$(generator adapt_bench_model); then
    (cd "$work/models" && "$g" adaptgrid 187 > /dev/null)
    new bench-adapt
    put bench-adapt "$work/models/adaptgrid.dat"
    put bench-adapt "$work/models/adaptgrid.str"
    step bench-adapt run "" adapt adaptgrid 0.01
else
    skipped+=("adapt benchmark model (no adapt_bench_model)")
fi
python3 - "$root/bench/meshgen" "$work/models" <<'EOF'
import os, sys
sys.path.insert(0, sys.argv[1])
import run_bench
for k, h in enumerate(run_bench.SIZES):
    run_bench.background(os.path.join(sys.argv[2], "plate%d" % k), h)
EOF
for k in 0 1 2; do
    c=bench-meshgen-$k
    new "$c"
    put "$c" "$work/models/plate$k.dat" p.dat
    put "$c" "$work/models/plate$k.men" p.men
    for answers in "p\n0\n0\n" "p\n1\n0\n" "p\n1\n1\n"; do
        step "$c" "$(echo "$answers" | tr -dc 0-9)" "$answers" meshgen
    done
done

# -------------------------------------------------------------- fuzz seeds
# The seeds of fuzz/run.sh, each run as the program reads it: the model
# files analysed and meshed, the size files with the patch background, the
# stress files with the three-element model, the plotter's files with the
# fixture case chosen by their length (as the fuzz targets choose it).
models=$(find "$data" "$root/examples" -name '*.dat' -size -64k | grep -v -e '/error.dat' -e '/stress.dat' | sort)
k=0
for f in $models; do
    k=$((k + 1))
    c=seed-model-$k
    for answers in "1 0" "0 1"; do
        new "$c"
        put "$c" "$f" m.dat
        # shellcheck disable=SC2086
        step "$c" "femsolve${answers/ /}" "" femsolve m $answers
    done
    new "$c"
    put "$c" "$f" m.dat
    put "$c" "$data/meshgen/patch/plate.men" m.men
    step "$c" meshgen "" meshgen m 1 1
done
for ext in men me; do
    background=$data/meshgen/patch/plate.dat
    [ "$ext" = me ] && background=$data/meshgen/patch_me/plate.dat
    k=0
    for f in $(find "$data" -name "*.$ext" | sort); do
        k=$((k + 1))
        c=seed-$ext-$k
        new "$c"
        put "$c" "$background" plate.dat
        put "$c" "$f" "plate.$ext"
        step "$c" meshgen "" meshgen plate 1 1
    done
done
k=0
for f in $(find "$data" -name '*.str' -o -name stress.dat | sort); do
    k=$((k + 1))
    c=seed-stress-$k
    new "$c"
    put "$c" "$data/adapt/three/plate.dat"
    put "$c" "$f" plate.str
    step "$c" adapt "" adapt plate 0.5
done
cases=(mesh grey colour domain stress)
plot_seeds() { # plot_seeds <file name> <seed files...>
    local name=$1 f p c
    shift
    for f in "$@"; do
        p=${cases[$(($(wc -c < "$f") % 5))]}
        k=$((k + 1))
        c=seed-$name-$k
        new "$c"
        for g in input.dat error.dat stress.dat; do
            if [ -f "$data/psplot/$p/$g" ]; then put "$c" "$data/psplot/$p/$g"; fi
        done
        put "$c" "$f" "$name"
        step "$c" psplot "@$data/psplot/$p/answers.txt" psplot
    done
}
k=0
mapfile -t seeds < <(find "$data/psplot" -name input.dat | sort; find "$data/meshgen" -name '*o.dat' | sort)
plot_seeds input.dat "${seeds[@]}"
mapfile -t seeds < <(find "$data/psplot" -name error.dat | sort; find "$data" -name '*.err' | sort)
plot_seeds error.dat "${seeds[@]}"
mapfile -t seeds < <(find "$data" -name '*.str' -o -name stress.dat | sort)
plot_seeds stress.dat "${seeds[@]}"
new seed-answers-meshgen
for f in "$data"/meshgen/patch/plate.*; do put seed-answers-meshgen "$f"; done
step seed-answers-meshgen console "plate\n1\n1\n" meshgen
step seed-answers-meshgen args "" meshgen plate 1 1
new seed-answers-femsolve
put seed-answers-femsolve "$data/femsolve/worked/one.dat"
step seed-answers-femsolve console "one\n1\n0\n" femsolve
step seed-answers-femsolve args "" femsolve one 0 1
new seed-answers-adapt
for f in "$data"/adapt/three/plate.*; do put seed-answers-adapt "$f"; done
step seed-answers-adapt console "plate\n0.5\n" adapt
step seed-answers-adapt args "" adapt plate 0.25

# ----------------------------------------------------------------- summary
for s in "${skipped[@]}"; do echo "skipped: $s"; done
for a in "${absent[@]}"; do echo "expected: absent after failure: $a"; done
if [ ${#differing[@]} -eq 0 ]; then
    echo "same outputs in $runs runs"
    exit 0
fi
echo "differences in ${#differing[@]} of $runs runs:"
printf '  %s\n' "${differing[@]}"
exit 1
