#!/usr/bin/env bash
# The checker window next to `trailscan --check` on the same generated stamp log,
# in the same run: wall time and peak resident memory of each whole process
# (/usr/bin/time -v), the median of RUNS runs taken in turns, and the ratios
# against what the window may cost: 1.5 times the command's wall time, twice the
# log's size in memory; beside them the window's check alone, from Check to the
# last line shown. Then one run of the window that copies every line
# (Ctrl+A, Ctrl+C) after the check.
#   bench/logcheck_window_vs_command.sh BUILD_DIR [SIZE_MB] [RUNS]
# The window is the real dialog, offscreen, scrolled to the end while it checks
# (bench_logcheck_window --dialog).
set -euo pipefail

build_dir=${1:?usage: $0 BUILD_DIR [SIZE_MB] [RUNS]}
size_mb=${2:-100}
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
trailscan="$build_dir/logcheck/trailscan"
window="$build_dir/bench/bench_logcheck_window"
[ -x "$trailscan" ] || { echo "no trailscan in $build_dir/logcheck (build first)" >&2; exit 2; }
[ -x "$window" ] || { echo "no bench_logcheck_window in $build_dir/bench (build first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time as /usr/bin/time" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vermil-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The window keeps its last path in a profile: a home of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

log="$work/big.log"
"$here/generate_stamp_log.sh" "$log" "$size_mb"
bytes=$(stat -c %s "$log")
lines=$(wc -l < "$log")
cat "$log" > /dev/null # into the page cache, so both read from memory
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)

# One run under /usr/bin/time -v: prints "SECONDS KIB". Exit status 1 of
# --check only means NG lines were found.
measure() {
    /usr/bin/time -v -o "$work/time" "$@" > "$work/out" 2> /dev/null || true
    awk -F': ' '
        /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0
                                   for (i = 1; i <= n; ++i) s = s * 60 + t[i] }
        /Maximum resident set size/ { kib = $2 }
        END { printf "%.3f %d\n", s, kib }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$work/command" && : > "$work/window" && : > "$work/check"
for _ in $(seq "$runs"); do
    measure "$trailscan" --check "$log" >> "$work/command"
    measure "$window" --dialog "$log" >> "$work/window"
    # The window's own figure: from Check to the last line shown, without its start-up.
    awk '{ print $1; exit }' "$work/out" >> "$work/check"
done
command_s=$(cut -d ' ' -f 1 "$work/command" | median)
window_s=$(cut -d ' ' -f 1 "$work/window" | median)
command_kib=$(cut -d ' ' -f 2 "$work/command" | sort -n | tail -n 1)
window_kib=$(cut -d ' ' -f 2 "$work/window" | sort -n | tail -n 1)
check_s=$(median < "$work/check")
"$window" --dialog --copy-all "$log" 2> /dev/null > "$work/copy" || true

printf 'log: %d bytes, %d lines; %s cores, load %s before, %s after\n' "$bytes" "$lines" \
    "$(nproc)" "$load_before" "$(cut -d ' ' -f 1-3 /proc/loadavg)"
printf 'runs of each: %d (wall: median, peak memory: highest)\n' "$runs"
awk -v cs="$command_s" -v ws="$window_s" -v ck="$command_kib" -v wk="$window_kib" \
    -v b="$bytes" -v ch="$check_s" 'BEGIN {
    printf "trailscan --check:  %6.3f s wall  %7.1f MB peak RSS\n", cs, ck * 1024 / 1e6
    printf "checker window:     %6.3f s wall  %7.1f MB peak RSS\n", ws, wk * 1024 / 1e6
    printf "window / command wall time: %.2f (at most 1.50)\n", ws / cs
    printf "the window'"'"'s check alone:  %6.3f s, %.2f of the command'"'"'s wall time\n", ch, ch / cs
    printf "window peak RSS / log size: %.2f (at most 2.00)\n", wk * 1024 / b
}'
printf 'the window itself:  %s\n' "$(head -n 1 "$work/copy")"
printf 'then Ctrl+A, Ctrl+C: %s\n' "$(sed -n 2p "$work/copy")"
