#!/usr/bin/env bash
# Runs adaptive cycles on a project: meshgen -> femsolve (renumbered, Gaussian
# elimination) -> adapt -> meshgen on the new element sizes -> ... Each cycle
# keeps its files in its own folder, with PostScript pages of the mesh and of
# the element errors (PNG renderings when Ghostscript is installed) and a
# .vtu grid; prints the convergence table at the end.
set -euo pipefail

usage() {
    cat <<EOF
usage: cycle.sh [--bin <dir>] [--out <dir>] <project> <cycles> <hmin>

  <project>  the project without extension: <project>.dat, the background
             mesh, and <project>.men, the wanted size at each of its nodes
             (or <project>.me, a size for each of its elements); a
             <project>.bnd, when there is one, goes to every cycle
  <cycles>   how many cycles to run
  <hmin>     the smallest element size adapt asks of each next mesh: one
             size, or a comma-separated list, one per cycle (the last repeats)
  --bin      where meshgen, femsolve, adapt, psplot and vtkexport are
             (default: the build tree's or the installation's bin/, else PATH)
  --out      the folder of the run (default: <project name>-cycles here)

Writes <out>/cycle<k>/ for every cycle k, <out>/table.txt and <out>/<name>.pvd.
EOF
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=""
out=""
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --bin) bin=${2:?--bin needs a folder}; shift 2 ;;
        --out) out=${2:?--out needs a folder}; shift 2 ;;
        *) break ;;
    esac
done
if [ $# -ne 3 ]; then usage >&2; exit 1; fi
project=$1 cycles=$2
IFS=, read -r -a hmins <<< "$3"
[ ${#hmins[@]} -gt 0 ] || { echo "cycle.sh: <hmin> is empty" >&2; exit 1; }
name=$(basename "$project")
case "$cycles" in ''|*[!0-9]*) echo "cycle.sh: <cycles> must be a whole number, not $cycles" >&2; exit 1 ;; esac

if [ -n "$bin" ]; then
    bin=$(cd "$bin" && pwd)
else
    for d in "$here/../build/bin" "$here/../../bin"; do
        if [ -x "$d/meshgen" ]; then bin=$(cd "$d" && pwd); break; fi
    done
fi
program() { if [ -n "$bin" ]; then echo "$bin/$1"; else command -v "$1"; fi; }
for p in meshgen femsolve adapt psplot vtkexport; do
    if [ -z "$(program $p)" ] || [ ! -x "$(program $p)" ]; then
        echo "cycle.sh: cannot find the program $p (give --bin <dir>)" >&2
        exit 1
    fi
done

[ -f "$project.dat" ] || { echo "cycle.sh: cannot open $project.dat" >&2; exit 1; }
sizes=""
for ext in men me; do
    if [ -f "$project.$ext" ]; then sizes=$ext; break; fi
done
[ -n "$sizes" ] || { echo "cycle.sh: cannot open $project.men or $project.me" >&2; exit 1; }

out=${out:-$name-cycles}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out"/cycle[0-9]* "$out/table.txt" "$out/$name.pvd"
have_gs=0
command -v gs > /dev/null 2>&1 && have_gs=1

# Runs one program of the suite in the current folder, its console in <log>;
# a failure stops the run with the program's last line.
run() {
    local log=$1 p=$2
    shift 2
    if ! "$(program "$p")" "$@" > "$log" 2>&1 < "${answers:-/dev/null}"; then
        echo "cycle.sh: $p $* failed in $PWD: $(tail -n 1 "$log")" >&2
        exit 1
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
            echo "cycle.sh: Ghostscript cannot render $PWD/$page.ps: $(head -n 3 "gs-$page.log")" >&2
            exit 1
        fi
        rm -f "gs-$page.log"
    fi
}

now() { date +%s.%N; }

row_format="%5s %8s %9s %10s %10s %8s %8s\n"
{
    printf "$row_format" cycle nodes elements semi-band "nita %" "time s" hmin
} > "$out/table.txt"

for k in $(seq 1 "$cycles"); do
    dir="$out/cycle$k"
    mkdir -p "$dir"
    if [ "$k" -eq 1 ]; then
        cp "$project.dat" "$dir/$name.dat"
        cp "$project.$sizes" "$dir/$name.$sizes"
        if [ -f "$project.bnd" ]; then cp "$project.bnd" "$dir/$name.bnd"; fi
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
    run meshgen.log meshgen "$name" 1 1
    run femsolve.log femsolve "${name}o" 1 1
    hmin=${hmins[$(( k <= ${#hmins[@]} ? k - 1 : ${#hmins[@]} - 1 ))]}
    run adapt.log adapt "${name}o" "$hmin"
    seconds=$(echo "$start $(now)" | awk '{ printf "%.2f", $2 - $1 }')

    nodes=$(sed -n 's/.*with \([0-9]*\) nodes & \([0-9]*\) elements has been generated.*/\1/p' meshgen.log)
    elements=$(sed -n 's/.*with \([0-9]*\) nodes & \([0-9]*\) elements has been generated.*/\2/p' meshgen.log)
    band=$(sed -n 's/^Semi-Band-Width after = \([0-9]*\)/\1/p' femsolve.log)
    nita=$(sed -n 's/.*nita (percent) from the current mesh = \([-0-9.eE+]*\).*/\1/p' adapt.log)
    printf "$row_format" "$k" "$nodes" "$elements" "$band" "$(printf %.4f "$nita")" "$seconds" \
        "$hmin" >> "$out/table.txt"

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
    rm -f input.dat error.dat

    # The listing numbers the nodes as femsolve renumbered them: the grid
    # takes the model file femsolve wrote, <project minus its last character>_.dat.
    run vtkexport.log vtkexport "${name}_.dat" "${name}o.vtu" \
        -s "${name}o.str" -e "${name}o.err" -l "${name}o.fem"
    cd - > /dev/null
done

{
    echo '<?xml version="1.0"?>'
    echo '<VTKFile type="Collection" version="0.1" byte_order="LittleEndian">'
    echo '  <Collection>'
    for k in $(seq 1 "$cycles"); do
        echo "    <DataSet timestep=\"$k\" group=\"\" part=\"0\" file=\"cycle$k/${name}o.vtu\"/>"
    done
    echo '  </Collection>'
    echo '</VTKFile>'
} > "$out/$name.pvd"

cat "$out/table.txt"
echo
echo "table:    $out/table.txt"
if [ $have_gs -eq 1 ]; then
    echo "pictures: $out/cycle<k>/mesh.ps, error.ps and their .png renderings"
else
    echo "pictures: $out/cycle<k>/mesh.ps and error.ps (no Ghostscript here for PNGs)"
fi
echo "grids:    $out/$name.pvd (one .vtu per cycle, for ParaView)"
