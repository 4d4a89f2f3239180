#!/usr/bin/env bash
# Runs adaptive cycles on a project: meshgen -> femsolve (sparse Cholesky
# factorisation by default) -> adapt -> meshgen on the new element sizes -> ...
# Before meshing a cycle it prints the element count adapt predicts of its
# sizes, and with a cap on the elements it stops at the cycle that would
# exceed it, the finished cycles kept. Each cycle
# keeps its files in its own folder, with PostScript pages of the mesh, of
# the element errors and of the largest principal stress (PNG renderings when
# Ghostscript is installed) and a .vtu grid; prints the row of each cycle in
# the convergence table as the cycle ends, and keeps nita against the number
# of nodes with its fitted rate (drawn when gnuplot is installed). With a
# target the run stops at the first cycle whose nita reaches it; with an
# accuracy adapt sizes every element for it, with the recovery-based
# estimate. A project given as its geometry file starts from the background
# mesh that bgmesh makes of it. All the arguments are checked before any
# file is touched.
set -euo pipefail

usage() {
    cat <<EOF
usage: cycle.sh [--bin <dir>] [--out <dir>] [--target <nita %>] [--accuracy <percent> [--remesh]]
                [--solver gauss|cg|sparse] [--max-elements <N>] <project> <cycles> <hmin>

  <project>  the project without extension: <project>.dat, the background
             mesh, and <project>.men, the wanted size at each of its nodes
             (or <project>.me, a size for each of its elements); a
             <project>.bnd, when there is one, goes to every cycle.
             Or its geometry file <project>.geom: bgmesh writes the
             project's .dat, .men and .bnd from it into the run folder
             first, and the cycles start from those
  <cycles>   how many cycles to run
  <hmin>     the smallest element size adapt asks of each next mesh: one
             size, or a comma-separated list, one per cycle (the last repeats)
  --bin      where meshgen, femsolve, adapt, psplot, vtkexport (and bgmesh) are
             (default: the build tree's or the installation's bin/, else PATH)
  --out      the folder of the run (default: <project name>-cycles here)
  --target   a nita in percent, above 0: the run stops after the first cycle
             whose nita (as its row shows it) is at or below it; when the
             last cycle ends above it, the last line says so (status 0)
  --accuracy a relative error in percent, above 0 and below 100: adapt runs
             with --recovery --accuracy <percent>, so that each element's new
             size comes from its own error for that accuracy (none grows);
             <hmin> is then only the lower bound of the new sizes
  --remesh   with --accuracy: every cycle meshes the project's own background
             mesh again (not the mesh before), with the sizes adapt --grow
             gave the elements of the mesh before as its size mesh (meshgen
             --sizes), so that sizes may grow as well as shrink; the count
             printed before meshing is that of the graded sizes adapt gave
  --solver   femsolve's solver: sparse (default), the sparse Cholesky
             factorisation on the mesh's own numbering (femsolve 2 0);
             gauss, Gaussian elimination on the band after renumbering the
             nodes (femsolve 1 1); cg, conjugate gradients (femsolve 0 0)
  --max-elements  a whole number N >= 1: no cycle analyses more than N
             elements. Before meshing cycle k > 1 the runner prints the
             count adapt predicts of its sizes; when that is above N the run
             stops there, and so it does when a mesh comes out above N (its
             folder removed); the finished cycles, the table and the
             convergence stay, the last line names the limit (status 0; 1
             when it is cycle 1's mesh, with no cycle finished)

Writes <out>/cycle<k>/ for every cycle k, <out>/table.txt, <out>/<name>.pvd
and <out>/convergence.txt (with <out>/convergence.png when gnuplot is here).
EOF
}

# A refused argument: its one line on standard error (a line end in the
# argument shown as \n), status 1.
refuse() {
    local line="cycle.sh: $*"
    echo "${line//$'\n'/\\n}" >&2
    exit 1
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=""
out=""
target=""
accuracy=""
solver=sparse
max_elements=""
remesh=0
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --bin) [ -n "${2:-}" ] || refuse "--bin needs a folder"; bin=$2; shift 2 ;;
        --out) [ -n "${2:-}" ] || refuse "--out needs a folder"; out=$2; shift 2 ;;
        --target) [ -n "${2:-}" ] || refuse "--target needs a nita in percent"; target=$2; shift 2 ;;
        --accuracy) [ -n "${2:-}" ] || refuse "--accuracy needs a relative error in percent"
            accuracy=$2; shift 2 ;;
        --solver) [ -n "${2:-}" ] || refuse "--solver needs gauss, cg or sparse"; solver=$2; shift 2 ;;
        --max-elements) [ -n "${2:-}" ] || refuse "--max-elements needs a number of elements"
            max_elements=$2; shift 2 ;;
        --remesh) remesh=1; shift ;;
        -?*) refuse "unknown option $1 (see cycle.sh --help)" ;;
        *) break ;;
    esac
done
if [ $# -ne 3 ]; then usage >&2; exit 1; fi
project=$1 cycles=$2 hmin_list=$3
# a geometry file: the project is made from it
geom=""
case "$project" in *.geom) geom=$project; project=${project%.geom} ;; esac
name=$(basename "$project")

[ -n "$cycles" ] || refuse "<cycles> is empty"
case "$cycles" in *[!0-9]*) refuse "<cycles> must be a whole number, not $cycles" ;; esac
[ $((10#$cycles)) -ge 1 ] || refuse "<cycles> must be at least 1, not $cycles"
cycles=$((10#$cycles))

# The items of the list, empty ones included: "0.02,,0.01" has three.
hmins=()
rest=$hmin_list,
while [ -n "$rest" ]; do
    hmins+=("${rest%%,*}")
    rest=${rest#*,}
done
# Whether $1 is a number as a user writes it (0.02, .02, 2e-3, 1E-2) that is
# finite and above 0 in double precision, as adapt takes it.
positive() {
    [[ $1 =~ ^[+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$ ]] &&
        awk -v h="$1" 'BEGIN { v = h + 0; exit !(v > 0 && v <= 1.7976931348623157e308) }'
}
for i in "${!hmins[@]}"; do
    h=${hmins[$i]}
    item="<hmin>"
    [ ${#hmins[@]} -eq 1 ] || item="<hmin> item $((i + 1)) of $hmin_list"
    [ -n "$h" ] || refuse "$item is empty"
    positive "$h" || refuse "$item must be a number greater than 0, not \"$h\""
done
if [ -n "$target" ] && ! positive "$target"; then
    refuse "--target must be a nita in percent greater than 0, not \"$target\""
fi
if [ -n "$accuracy" ] && ! { positive "$accuracy" &&
    awk -v a="$accuracy" 'BEGIN { exit !(a + 0 < 100) }'; }; then
    refuse "--accuracy must be a percent greater than 0 and below 100, not \"$accuracy\""
fi
# femsolve's answers for the solver: elimination on the renumbered band,
# conjugate gradients, or the sparse factorisation in its own ordering
case "$solver" in
    gauss) solve=(1 1) ;;
    cg) solve=(0 0) ;;
    sparse) solve=(2 0) ;;
    *) refuse "--solver must be gauss, cg or sparse, not \"$solver\"" ;;
esac
# The cap: a whole number of at least 1, kept without its leading zeros as
# digits (compared as numbers by awk, which does not wrap as bash would).
if [ -n "$max_elements" ]; then
    case "$max_elements" in
        *[!0-9]*) refuse "--max-elements must be a whole number of at least 1, not \"$max_elements\"" ;;
    esac
    given=$max_elements
    max_elements=$(echo "$max_elements" | sed 's/^0*//')
    [ -n "$max_elements" ] || refuse "--max-elements must be at least 1, not $given"
fi
# Whether the count $1 is above the cap.
above_cap() {
    [ -n "$max_elements" ] && awk -v n="$1" -v cap="$max_elements" 'BEGIN { exit !(n + 0 > cap + 0) }'
}
# adapt's sizes: scaled so that the worst element gets hmin, or for the accuracy
estimate=()
[ -z "$accuracy" ] || estimate=(--recovery --accuracy "$accuracy")
# remeshing the background: sizes that may grow, for an accuracy only
if [ $remesh -eq 1 ]; then
    [ -n "$accuracy" ] || refuse "--remesh needs --accuracy <percent>"
    # aimed a tenth below the accuracy: the estimate of a new mesh scatters
    # by a few per cent about what its sizes were made for
    estimate=(--recovery --accuracy "$(awk -v a="$accuracy" 'BEGIN { printf "%.6g", 0.9 * a }')" --grow)
fi

if [ -n "$bin" ]; then
    [ -d "$bin" ] || refuse "cannot find the folder $bin of --bin"
    bin=$(cd "$bin" && pwd)
else
    # the build tree beside examples/, the installation's bin/ seen from
    # share/planefem/, or the folder of the runner installed in bin/
    for d in "$here/../build/bin" "$here/../../bin" "$here"; do
        if [ -x "$d/meshgen" ]; then bin=$(cd "$d" && pwd); break; fi
    done
fi
program() { if [ -n "$bin" ]; then echo "$bin/$1"; else command -v "$1"; fi; }
needed=(meshgen femsolve adapt psplot vtkexport)
[ -z "$geom" ] || needed+=(bgmesh)
for p in "${needed[@]}"; do
    if [ -z "$(program $p)" ] || [ ! -x "$(program $p)" ]; then
        refuse "cannot find the program $p (give --bin <dir>)"
    fi
done

if [ -n "$geom" ]; then
    [ -f "$geom" ] || refuse "cannot open $geom"
    sizes=men
else
    [ -f "$project.dat" ] || refuse "cannot open $project.dat"
    sizes=""
    for ext in men me; do
        if [ -f "$project.$ext" ]; then sizes=$ext; break; fi
    done
    [ -n "$sizes" ] || refuse "cannot open $project.men or $project.me"
fi

out=${out:-$name-cycles}
if [ -e "$out" ] || [ -L "$out" ]; then
    [ -d "$out" ] || refuse "the run folder $out is not a folder"
    # The run clears its cycle folders: a project inside one would go with them.
    case "$(cd "$(dirname "$project")" && pwd -P)/" in
        "$(cd "$out" && pwd -P)"/cycle[0-9]*/*)
            refuse "$project.dat is in a cycle folder of $out, which the run clears" ;;
    esac
fi

# The geometry file is the last argument checked: bgmesh makes the project
# in a folder of its own, moved into the run folder once it is good.
made=""
if [ -n "$geom" ]; then
    made=$(mktemp -d)
    cp "$geom" "$made/$name.geom"
    if ! (cd "$made" && "$(program bgmesh)" "$name" > bgmesh.log 2>&1 < /dev/null); then
        line=$(tail -n 1 "$made/bgmesh.log")
        rm -rf "$made"
        refuse "bgmesh $name failed: $line"
    fi
fi

# Every argument is good: the run may change files from here on.
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out"/cycle[0-9]* "$out/table.txt" "$out/$name.pvd" "$out/convergence.txt" \
    "$out/convergence.png"
if [ -n "$made" ]; then
    mv "$made"/* "$out"/
    rm -rf "$made"
    project=$out/$name
    echo "bgmesh: $(head -n 1 "$out/bgmesh.log")"
fi
have_gs=0
command -v gs > /dev/null 2>&1 && have_gs=1
have_gnuplot=0
command -v gnuplot > /dev/null 2>&1 && have_gnuplot=1

# A failed step of cycle k: its one line on standard error, status 1. The
# cycles before it keep their folders, rows, grids and convergence points.
fail() {
    echo "cycle.sh: cycle $k: $*" >&2
    exit 1
}

# Runs one program of the suite in the current folder, its console in <log>;
# a failure stops the run with the program's last line.
run() {
    local log=$1 p=$2
    shift 2
    if ! "$(program "$p")" "$@" > "$log" 2>&1 < "${answers:-/dev/null}"; then
        fail "$p $* failed in $PWD: $(tail -n 1 "$log")"
    fi
}

# One psplot page of view 1 from the console answers given, as <page>.ps,
# and its PNG rendering when Ghostscript is there.
page() {
    local page=$1
    answers=$page.answers
    cat > "$answers"
    run "psplot-$page.log" psplot
    answers=""
    mv pltf1.plt "$page.ps"
    rm -f "$page.answers" plotout.dat
    if [ $have_gs -eq 1 ]; then
        # The pages are drawn turned to landscape; the PNG is turned back.
        if ! gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -sOutputFile="$page.png" \
            -c "<</Orientation 3>> setpagedevice" -f "$page.ps" > "gs-$page.log" 2>&1 ||
            grep -q Error "gs-$page.log"; then
            fail "Ghostscript cannot render $PWD/$page.ps: $(head -n 3 "gs-$page.log")"
        fi
        rm -f "gs-$page.log"
    fi
}

now() { date +%s.%N; }

# One line of the convergence table: added to table.txt and printed.
row_format="%5s %8s %9s %10s %10s %8s %8s\n"
table_line() {
    local line
    printf -v line "$row_format" "$@"
    printf %s "$line" >> "$out/table.txt"
    printf %s "$line"
}

# The collection of the grids of cycles 1 to <last>, in the order of the cycles.
write_pvd() {
    local last=$1 j
    {
        echo '<?xml version="1.0"?>'
        echo '<VTKFile type="Collection" version="0.1" byte_order="LittleEndian">'
        echo '  <Collection>'
        for j in $(seq 1 "$last"); do
            echo "    <DataSet timestep=\"$j\" group=\"\" part=\"0\" file=\"cycle$j/${name}o.vtu\"/>"
        done
        echo '  </Collection>'
        echo '</VTKFile>'
    } > "$out/$name.pvd"
}

# The least-squares line of log nita against log nodes over the finished
# cycles with nita above 0, nita ~ nodes^slope, when two of their node counts
# differ. Fills slope (empty when none is fitted), intercept (of log nita)
# and points (how many cycles can be drawn on logarithmic axes).
fit_rate() {
    local j fit
    fit=$(for j in "${!conv_nodes[@]}"; do echo "${conv_nodes[$j]} ${conv_nita[$j]}"; done | awk '
        $1 > 0 && $2 > 0 {
            ++n; x[n] = log($1); y[n] = log($2)
            if (n == 1) first = $1; else if ($1 != first) distinct = 1
        }
        END {
            if (!distinct) { print "-", "-", n + 0; exit }
            for (i = 1; i <= n; ++i) { mx += x[i] / n; my += y[i] / n }
            for (i = 1; i <= n; ++i) { sxx += (x[i] - mx) ^ 2; sxy += (x[i] - mx) * (y[i] - my) }
            printf "%.17g %.17g %d\n", sxy / sxx, my - sxy / sxx * mx, n
        }')
    read -r slope intercept points <<< "$fit"
    [ "$slope" != - ] || slope=""
}

# <out>/convergence.txt: nodes and nita of every finished cycle, then the
# fitted slope; and its picture convergence.png, both axes logarithmic, when
# gnuplot is here (a picture it cannot draw stops the run). Fills rate, the
# fit as the closing line tells it.
write_convergence() {
    local j fit="" key=""
    fit_rate
    {
        echo "# nita (percent) of each finished cycle against its number of nodes"
        printf '%-7s %8s %12s\n' "# cycle" nodes "nita %"
        for j in "${!conv_nodes[@]}"; do
            printf '%7d %8s %12s\n' $((j + 1)) "${conv_nodes[$j]}" "${conv_nita[$j]}"
        done
        if [ -n "$slope" ]; then
            key="nita ~ nodes^$(printf %.2f "$slope")"
            echo "# slope $(printf %.4f "$slope"): $key, least squares of log nita against log nodes"
        else
            echo "# slope none: it needs two cycles of different node counts with nita above 0"
        fi
    } > "$out/convergence.txt"
    rate=${key:-"no rate fitted (fewer than two node counts with nita above 0)"}
    if [ $have_gnuplot -eq 0 ]; then
        rate+=" (no gnuplot here: no convergence.png drawn)"
        return
    fi
    if [ "$points" -eq 0 ]; then
        rate+=" (no nita above 0: no convergence.png drawn)"
        return
    fi
    [ -z "$slope" ] || fit=", exp($intercept) * x ** $slope with lines lw 2 title '$key'"
    if ! (cd "$out" && gnuplot > gnuplot.log 2>&1 <<EOF); then
if (strstrt(GPVAL_TERMINALS, "pngcairo") > 0) {
    set terminal pngcairo noenhanced size 800, 600
} else {
    set terminal png noenhanced size 800, 600
}
set output 'convergence.png'
set logscale xy
set grid
set title '${name//\'/\'\'}: nita against the number of nodes'
set xlabel 'nodes'
set ylabel 'nita (percent)'
plot 'convergence.txt' using 2:(\$3 > 0 ? \$3 : 1/0) with points pt 7 ps 1.5 title 'cycles'$fit
EOF
        fail "gnuplot cannot draw $out/convergence.png: $(head -n 3 "$out/gnuplot.log")"
    fi
    rm -f "$out/gnuplot.log"
    rate+=", drawn in convergence.png"
}

conv_nodes=() conv_nita=() reached=0 capped="" predicted=""
table_line cycle nodes elements semi-band "nita %" "time s" hmin

for k in $(seq 1 "$cycles"); do
    dir="$out/cycle$k"
    # The count adapt predicted of this cycle's sizes (none for cycle 1's,
    # which are the project's); above the cap the run ends before meshing.
    if [ -n "$predicted" ]; then
        echo "cycle $k: its sizes ask for about $predicted elements"
        if above_cap "$predicted"; then
            capped="cycle $k not run: its sizes ask for about $predicted elements, above --max-elements $max_elements"
            break
        fi
    fi
    mkdir -p "$dir"
    if [ "$k" -eq 1 ]; then
        cp "$project.dat" "$dir/$name.dat"
        cp "$project.$sizes" "$dir/$name.$sizes"
        if [ -f "$project.bnd" ]; then cp "$project.bnd" "$dir/$name.bnd"; fi
    elif [ $remesh -eq 1 ]; then
        # The project's own background again, and the mesh analysed in the
        # cycle before with the sizes adapt wrote for its elements as the
        # size mesh.
        cp "$project.dat" "$dir/$name.dat"
        if [ -f "$project.bnd" ]; then cp "$project.bnd" "$dir/$name.bnd"; fi
        cp "$out/cycle$((k - 1))/${name}o.dat" "$dir/size.dat"
        cp "$out/cycle$((k - 1))/${name}o.me" "$dir/size.me"
    else
        # The mesh analysed in the cycle before is this cycle's background
        # mesh, and the sizes adapt wrote for its elements its size field.
        cp "$out/cycle$((k - 1))/${name}o.dat" "$dir/$name.dat"
        cp "$out/cycle$((k - 1))/${name}o.me" "$dir/$name.me"
        # the boundary file, carried unchanged by meshgen, applies to every mesh
        if [ -f "$out/cycle$((k - 1))/${name}o.bnd" ]; then
            cp "$out/cycle$((k - 1))/${name}o.bnd" "$dir/$name.bnd"
        fi
    fi
    cd "$dir"
    start=$(now)
    sizes_from=()
    [ $remesh -eq 0 ] || [ "$k" -eq 1 ] || sizes_from=(--sizes size)
    run meshgen.log meshgen "$name" 1 1 ${sizes_from[@]+"${sizes_from[@]}"}
    nodes=$(sed -n 's/.*with \([0-9]*\) nodes & \([0-9]*\) elements has been generated.*/\1/p' meshgen.log)
    elements=$(sed -n 's/.*with \([0-9]*\) nodes & \([0-9]*\) elements has been generated.*/\2/p' meshgen.log)
    # A mesh above the cap is not analysed: after a finished cycle the run
    # ends there, its folder removed; cycle 1's fails.
    if above_cap "$elements"; then
        line="its mesh has $elements elements, above --max-elements $max_elements"
        [ -z "$predicted" ] || line+=" (predicted about $predicted)"
        [ "$k" -gt 1 ] || fail "$line"
        cd - > /dev/null
        rm -rf "$dir"
        capped="cycle $k not analysed: $line"
        break
    fi
    run femsolve.log femsolve "${name}o" "${solve[@]}"
    hmin=${hmins[$(( k <= ${#hmins[@]} ? k - 1 : ${#hmins[@]} - 1 ))]}
    run adapt.log adapt "${name}o" "$hmin" ${estimate[@]+"${estimate[@]}"}
    seconds=$(echo "$start $(now)" | awk '{ printf "%.2f", $2 - $1 }')

    band=$(sed -n 's/^Semi-Band-Width after = \([0-9]*\)/\1/p' femsolve.log)
    nita=$(sed -n 's/.*nita (percent) from the current mesh = \([-0-9.eE+]*\).*/\1/p' adapt.log)
    predicted=$(sed -n 's/^ next mesh: about \([0-9]*\) elements.*/\1/p' adapt.log)
    # remeshed, the next mesh is the one adapt spread the error over
    [ $remesh -eq 0 ] ||
        predicted=$(sed -n 's/^ grow: .*, about \([0-9]*\) once graded$/\1/p' adapt.log)

    # Pictures: psplot reads its fixed file names.
    cp "${name}o.dat" input.dat
    cp "${name}o.err" error.dat
    page mesh <<EOF
0
t
f
f
f
f
f
f
0
t
t
1
$name cycle $k: mesh
EOF
    page error <<EOF
0.3
t
t
f
1
f
f
f
f
0
t
t
1
$name cycle $k: element errors
EOF
    # stress.dat: sx sy sxy smax smin of every element; drawn is smax (4)
    cp "${name}o.str" stress.dat
    page stress <<EOF
0
t
f
t
f
f
f
f
0
t
4
t
1
$name cycle $k: stress smax
EOF
    rm -f input.dat error.dat stress.dat

    # The listing numbers the nodes as femsolve analysed them (renumbered
    # with gauss, meshgen's numbering otherwise): the grid takes the model
    # file femsolve wrote, <project minus its last character>_.dat, with each
    # node's number in the mesh meshgen wrote (-m), the von Mises and nodal
    # stresses and the reactions.
    run vtkexport.log vtkexport "${name}_.dat" "${name}o.vtu" \
        -s "${name}o.str" -e "${name}o.err" -l "${name}o.fem" -m "${name}o.dat"
    cd - > /dev/null

    # The cycle is done: its row, its grid in the collection, its point of
    # the convergence; a target its nita (as the row shows it) reaches ends the run.
    shown=$(printf %.4f "$nita")
    table_line "$k" "$nodes" "$elements" "$band" "$shown" "$seconds" "$hmin"
    write_pvd "$k"
    conv_nodes+=("$nodes")
    conv_nita+=("$nita")
    write_convergence
    if [ -n "$target" ] && awk -v n="$shown" -v t="$target" 'BEGIN { exit !(n + 0 <= t + 0) }'; then
        echo "target nita $target % reached at cycle $k of $cycles"
        reached=$k
        break
    fi
done

echo
echo "table:    $out/table.txt"
if [ $have_gs -eq 1 ]; then
    echo "pictures: $out/cycle<k>/mesh.ps, error.ps, stress.ps and their .png renderings"
else
    echo "pictures: $out/cycle<k>/mesh.ps, error.ps and stress.ps (no Ghostscript here for PNGs)"
fi
echo "grids:    $out/$name.pvd (one .vtu per cycle, for ParaView)"
echo "rate:     $out/convergence.txt: $rate"
if [ -n "$capped" ]; then
    echo "$capped"
elif [ -n "$target" ] && [ "$reached" -eq 0 ]; then
    echo "target nita $target % not reached: cycle $cycles ended at $shown %"
fi
