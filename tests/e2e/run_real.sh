#!/bin/bash
# The real program in a real (virtual) X display: it starts in a folder of its own, shows the main
# window and the welcome screen and ends on SIGTERM with its settings file untouched; started where
# no settings file is, it shows the error box and no window of its own.
#   run_real.sh <zanbor> <zanbor.dat>
# Exit 77 (skipped) without xvfb-run. The error box's exit code 1 is checked in-process
# (tests/settings/settings_file_test.cpp), since nobody clicks the box here.
set -u

if [ "${1:-}" = "--inside" ]; then
  work=$2
  unset QT_QPA_PLATFORM  # the X display, not offscreen
  export ASAN_OPTIONS=detect_leaks=0
  failures=0
  fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
  have_xwininfo=0
  command -v xwininfo > /dev/null && have_xwininfo=1
  [ $have_xwininfo = 1 ] || echo "note: xwininfo (x11-utils) missing: window checks skipped"

  # Whether a window of that name is mapped on the display.
  viewable() { xwininfo -name "$1" 2> /dev/null | grep -q "IsViewable"; }
  # Waits up to 30 s for a window; false when it does not come or the process ends first.
  await_window() {
    local name=$1 pid=$2
    for _ in $(seq 150); do
      viewable "$name" && return 0
      kill -0 "$pid" 2> /dev/null || return 1
      sleep 0.2
    done
    return 1
  }
  # Sends SIGTERM and waits up to 10 s for the end; false when the process lives on.
  stop() {
    local pid=$1
    kill -TERM "$pid" 2> /dev/null
    for _ in $(seq 50); do
      kill -0 "$pid" 2> /dev/null || { wait "$pid" 2> /dev/null; return 0; }
      sleep 0.2
    done
    kill -KILL "$pid" 2> /dev/null
    return 1
  }

  # With its settings file.
  cd "$work/with" || exit 1
  ./zanbor > out.txt 2>&1 &
  pid=$!
  if [ $have_xwininfo = 1 ]; then
    await_window "Zanbor Menu" $pid || fail "the main window did not show"
    viewable " Welcome in Zanbor v1.4" || fail "the welcome screen did not show over the main window"
  fi
  sleep 3
  kill -0 $pid 2> /dev/null || fail "the program ended by itself: $(cat out.txt)"
  stop $pid || fail "the program did not end on SIGTERM"
  cmp -s zanbor.dat ../zanbor.dat.orig || fail "a killed run changed the settings file"

  # Without it: the error box, before any window of the program.
  cd "$work/without" || exit 1
  ./zanbor > out.txt 2>&1 &
  pid=$!
  if [ $have_xwininfo = 1 ]; then
    await_window "Application Error" $pid || fail "no error box for a missing settings file"
    viewable "Zanbor Menu" && fail "the main window showed without a settings file"
  fi
  sleep 1
  kill -0 $pid 2> /dev/null || fail "the program did not wait at its error box: $(cat out.txt)"
  stop $pid || fail "the program did not end on SIGTERM at its error box"
  ls | grep -qi '^zanbor\.dat$' && fail "a settings file appeared"

  [ $failures = 0 ] && echo "real program: all checks passed"
  exit $((failures > 0))
fi

exe=${1:?usage: run_real.sh <zanbor> <zanbor.dat>}
dat=${2:?usage: run_real.sh <zanbor> <zanbor.dat>}
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run missing (package xvfb): skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zanbor-real-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/with" "$work/without"
cp "$exe" "$work/with/zanbor"
cp "$exe" "$work/without/zanbor"
cp "$dat" "$work/with/zanbor.dat"
cp "$dat" "$work/zanbor.dat.orig"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$work"
