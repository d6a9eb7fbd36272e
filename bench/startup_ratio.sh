#!/bin/sh
# The start-up ratio measured from outside: whole runs of the game's start-up up to its main window's
# first frame (bench_startup --game) against hello_window, a separate minimal Qt Widgets program that
# shows one line of text (goal: at most 1.3), each leaving at once after its first frame. Offscreen,
# and in real windows too when DISPLAY names an X server. Uses hyperfine when installed, else a timed loop.
#   bench/startup_ratio.sh [bench_startup binary]   (default: build-bench/bench/bench_startup)
#   RUNS=n sets the number of runs of each (default 20).
set -eu

goal=1.3
runs=${RUNS:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build-bench/bench/bench_startup}
reference=$(dirname "$bin")/hello_window
settings=$(dirname "$bin")/../zanbor.dat
if [ ! -x "$bin" ] || [ ! -x "$reference" ] || [ ! -f "$settings" ]; then
  echo "$bin, $reference or $settings is missing: build them with 'make bench'" >&2
  exit 2
fi

dir=$(mktemp -d)  # mode 0700, so it also serves as the runtime folder
trap 'rm -rf "$dir"' EXIT
cp "$settings" "$dir/zanbor.dat"
export XDG_RUNTIME_DIR="$dir"

# Prints both medians and the ratio for one platform; false when the goal is missed.
measure() {
  QT_QPA_PLATFORM=$1
  export QT_QPA_PLATFORM
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$dir/runs.json" \
      -n game "$bin --game $dir" -n reference "$reference" >/dev/null
    # The medians, in the order of the commands.
    medians=$(grep -o '"median": *[0-9.eE+-]*' "$dir/runs.json" | sed 's/.*: *//')
    game=$(echo "$medians" | sed -n 1p)
    ref=$(echo "$medians" | sed -n 2p)
    how="hyperfine, median of $runs"
  else
    # Median wall time of `runs` runs of the given command, in seconds.
    median() {
      i=0
      : >"$dir/times"
      while [ "$i" -lt "$runs" ]; do
        t0=$(date +%s%N)
        "$@" >/dev/null
        t1=$(date +%s%N)
        echo $((t1 - t0)) >>"$dir/times"
        i=$((i + 1))
      done
      sort -n "$dir/times" | awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; print m / 1e9 }'
    }
    "$bin" --game "$dir" >/dev/null && "$reference" >/dev/null  # warm the page cache
    game=$(median "$bin" --game "$dir")
    ref=$(median "$reference")
    how="date loop, median of $runs"
  fi
  awk -v g="$game" -v e="$ref" -v goal="$goal" -v how="$how" -v p="$1" 'BEGIN {
    r = g / e
    printf "Start-up, whole process (%s; %s): game %.1f ms, one line of text in a minimal Qt Widgets program %.1f ms\n", p, how, g * 1000, e * 1000
    printf "Start-up ratio game / minimal program, whole process (%s): %.2f (goal: at most %.1f)\n", p, r, goal
    exit !(r <= goal)
  }'
}

command -v hyperfine >/dev/null 2>&1 || echo "hyperfine is not installed (sudo apt-get install hyperfine); timing a loop with date instead"
met=0
measure offscreen 2>/dev/null || met=1
if [ -n "${DISPLAY:-}" ]; then
  measure xcb 2>/dev/null || met=1
else
  echo "No X server (DISPLAY): the start-up in real windows is not measured"
  met=1
fi
exit $met
