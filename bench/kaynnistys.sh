#!/usr/bin/env bash
# Start-up benchmark: the time until the first window is on screen and the peak
# memory at that moment, for Nöpsä and for a bare Qt window, alternating over
# several runs under Xvfb. Prints the medians and the ratios; never fails on figures.
#   bench/kaynnistys.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "${1:?build dir}")
runs=${2:-7}
nopsa=$build/src/app/nopsa
bare=$build/bench/bare_qt
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# Lists present, as on a machine where the program has run before.
default_list() { for _ in $(seq 100); do printf -- '- - - - - - - - - - - - - - - - - - - -\r\n0\r\n'; done; }

# measure EXE TITLE [ARG]: prints "milliseconds kilobytes"
measure() {
  local dir=$work/run.$RANDOM
  mkdir -p "$dir"
  cp "$1" "$dir/"
  default_list >"$dir/LaskuA.dat"
  default_list >"$dir/LaskuB.dat"
  local start end pid
  start=$(date +%s%N)
  "$dir/$(basename "$1")" ${3:+"$3"} >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/nopsa" && : >"$work/bare" && : >"$work/text"
measure "$bare" "Bare Qt" >/dev/null  # warm the caches once for each
measure "$bare" "Bare Qt text" teksti >/dev/null
measure "$nopsa" "Nöpsä 1.7" >/dev/null
for _ in $(seq "$runs"); do
  measure "$nopsa" "Nöpsä 1.7" >>"$work/nopsa"
  measure "$bare" "Bare Qt" >>"$work/bare"
  measure "$bare" "Bare Qt text" teksti >>"$work/text"
done

nt=$(cut -d' ' -f1 "$work/nopsa" | median); nm=$(cut -d' ' -f2 "$work/nopsa" | median)
bt=$(cut -d' ' -f1 "$work/bare" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
tt=$(cut -d' ' -f1 "$work/text" | median); tm=$(cut -d' ' -f2 "$work/text" | median)
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }
printf 'runs each: %s (medians)\n' "$runs"
printf '%-24s %8s %8s %14s %14s\n' "" "nopsa" "bare Qt" "bare Qt+text" "ratios"
printf '%-24s %5s ms %5s ms %11s ms   %s / %s\n' "first window on screen" "$nt" "$bt" "$tt" "$(ratio "$nt" "$bt")" "$(ratio "$nt" "$tt")"
printf '%-24s %5s kB %5s kB %11s kB   %s / %s\n' "peak memory (VmHWM)" "$nm" "$bm" "$tm" "$(ratio "$nm" "$bm")" "$(ratio "$nm" "$tm")"
