#!/usr/bin/env bash
# Stamping large PDFs as whole commands next to qpdf's plain rewrite, in the same
# run: wall time and peak memory (GNU time) of `vermilin --stamp-pdf` and of
# `qpdf IN OUT` on a scan-like file of PAGES pages of about SIZE_MB in all, and on
# one page that carries ANNOTATIONS annotations. A stamp appends a revision, so
# its cost should follow the change, not the document.
#   bench/stamp_pdf_large.sh BUILD_DIR [SIZE_MB] [PAGES] [ANNOTATIONS]
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [SIZE_MB] [PAGES] [ANNOTATIONS]}
size_mb=${2:-100}
pages=${3:-1000}
annotations=${4:-30000}
vermilin="$build_dir/stamper/vermilin"
vrmgr="$build_dir/manager/vrmgr"
writer="$build_dir/bench/bench_pdf_stamping"
for program in "$vermilin" "$vrmgr" "$writer"; do
    [ -x "$program" ] || { echo "no $program (build first)" >&2; exit 2; }
done
command -v qpdf > /dev/null || { echo "no qpdf (scripts/install-deps.sh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time as /usr/bin/time" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vermil-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

printf '経理部長,KEIRI,経理部, ,山田,osprf_vrm_default.xml,16,16,'"'"'YY.MM.DD\r\n' |
    iconv -f UTF-8 -t CP932 > "$work/seals.csv"
"$vrmgr" --import "$work/seals.csv" > /dev/null 2>&1

"$writer" --write-scan-pdf "$work/scan.pdf" "$pages" $(( size_mb * 1000000 / pages ))
"$writer" --write-annotated-pdf "$work/annotated.pdf" "$annotations"

# Prints "SECONDS PEAK_KB" of one command.
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null 2> "$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    cat "$work/time"
}
stamp() {
    echo KEIRI | measure "$vermilin" --stamp-pdf "$1" --out "$work/stamped.pdf" --at 150,20 \
        --seal 経理部長 --password-stdin
}

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for input in scan annotated; do
    file="$work/$input.pdf"
    cat "$file" > /dev/null # into the page cache, so both read from memory
    bytes=$(stat -c %s "$file")
    read -r qpdf_s qpdf_kb < <(measure qpdf "$file" "$work/rewritten.pdf")
    read -r stamp_s stamp_kb < <(stamp "$file")
    awk -v what="$input" -v bytes="$bytes" -v pages="$(qpdf --show-npages "$file")" \
        -v qs="$qpdf_s" -v qk="$qpdf_kb" -v ss="$stamp_s" -v sk="$stamp_kb" 'BEGIN {
        printf "%s: %d pages, %.1f MB\n", what, pages, bytes / 1e6
        printf "  qpdf IN OUT:          %6.2f s  %7.1f MB peak\n", qs, qk / 1024
        printf "  vermilin --stamp-pdf: %6.2f s  %7.1f MB peak  (%.2f x the time, memory %.2f x the file)\n",
               ss, sk / 1024, ss / qs, sk * 1024 / bytes
    }'
done
