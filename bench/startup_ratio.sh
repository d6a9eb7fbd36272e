#!/bin/sh
# The start-up ratio measured from outside: whole runs of bench_startup's two child modes, the game's
# start-up up to its main window shown against an empty Qt Widgets program (goal: under 1.5), each
# leaving at once once its window is shown. Uses hyperfine when installed, else a timed loop.
#   bench/startup_ratio.sh [bench_startup binary]   (default: build-bench/bench/bench_startup)
#   RUNS=n sets the number of runs of each (default 20).
set -eu

goal=1.5
runs=${RUNS:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build-bench/bench/bench_startup}
settings=$(dirname "$bin")/../zanbor.dat
if [ ! -x "$bin" ] || [ ! -f "$settings" ]; then
  echo "$bin or $settings is missing: build them with 'make bench'" >&2
  exit 2
fi

dir=$(mktemp -d)  # mode 0700, so it also serves as the runtime folder
trap 'rm -rf "$dir"' EXIT
cp "$settings" "$dir/zanbor.dat"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" XDG_RUNTIME_DIR="$dir"

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N --warmup 3 --runs "$runs" --export-json "$dir/runs.json" \
    -n game "$bin --game $dir" -n empty "$bin --empty"
  # The medians, in the order of the commands.
  medians=$(grep -o '"median": *[0-9.eE+-]*' "$dir/runs.json" | sed 's/.*: *//')
  game=$(echo "$medians" | sed -n 1p)
  empty=$(echo "$medians" | sed -n 2p)
  how="hyperfine, median of $runs"
else
  echo "hyperfine is not installed (sudo apt-get install hyperfine); timing a loop with date instead"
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
  "$bin" --game "$dir" >/dev/null && "$bin" --empty >/dev/null  # warm the page cache
  game=$(median "$bin" --game "$dir")
  empty=$(median "$bin" --empty)
  how="date loop, median of $runs"
fi

awk -v g="$game" -v e="$empty" -v goal="$goal" -v how="$how" 'BEGIN {
  r = g / e
  printf "Start-up (whole process, %s): game %.1f ms, empty Qt Widgets program %.1f ms\n", how, g * 1000, e * 1000
  printf "Start-up ratio game / empty program: %.2f (goal: under %.1f)\n", r, goal
  exit !(r < goal)
}'
