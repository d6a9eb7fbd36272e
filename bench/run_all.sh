#!/bin/sh
# Runs every benchmark of build-bench and the whole-process start-up script, each printing its
# figures beside their goals; ends with the list of the ones that missed a goal (non-zero exit).
# The in-process ones run offscreen; bench_startup and bench_battle_cpu use the X server in DISPLAY
# for their real-window figures.
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/build-bench" || exit 2
missed=""
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for b in bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $b"
  QT_QPA_PLATFORM=offscreen ./$b >"$log" 2>&1
  rc=$?
  grep -v 'does not support raise()' "$log"
  [ "$rc" -eq 0 ] || missed="$missed ${b#bench/}"
done
echo "== bench/startup_ratio.sh"
"$root/bench/startup_ratio.sh" bench/bench_startup || missed="$missed startup_ratio.sh"
if [ -n "$missed" ]; then
  echo "Goals missed by:$missed (see docs/benchmarks.md)"
  exit 1
fi
