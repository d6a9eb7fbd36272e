#!/bin/bash
# The real program in a virtual X display, driven only by real key presses and mouse clicks sent
# through the X server (XTest, with xdotool), as a person at the keyboard would: nothing here
# activates or focuses a window. What happened is read from X (which window has the keyboard
# focus, which windows are shown) and from the settings file the program writes at its end.
#   run_keyboard.sh <zanbor> <zanbor.dat> <folder of the help files> [openbox]
# With "openbox" the same runs happen under that window manager, else under none (a bare display).
# Exit 77 (skipped) without Xvfb or xdotool (or openbox when asked for).
set -u

exe=${1:?usage: run_keyboard.sh <zanbor> <zanbor.dat> <help folder> [openbox]}
dat=${2:?}
helpdir=${3:?}
wm=${4:-}
for tool in Xvfb xdotool xwininfo ${wm:+openbox}; do
  command -v "$tool" > /dev/null || { echo "$tool missing: skipped"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zanbor-keys-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, so that parallel runs never meet. Its lock file keeps the others off it:
# xvfb-run -a takes the first number without one, and a server started with -displayfd makes none
# (the newcomer then replaces its socket, and nobody can reach it any more).
ours() {
  kill -0 "$xvfb" 2> /dev/null && [ "$(tr -d ' \n' < "/tmp/.X$1-lock" 2> /dev/null)" = "$xvfb" ] &&
    xwininfo -root -display ":$1" > /dev/null 2>&1
}
number=$((300 + RANDOM % 600)) display=
for _ in $(seq 20); do
  Xvfb ":$number" -screen 0 1600x1200x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do
    ours "$number" && { display=$number; break; }
    kill -0 "$xvfb" 2> /dev/null || break  # the number was taken
    sleep 0.05
  done
  [ -n "$display" ] && break
  kill "$xvfb" 2> /dev/null
  wait "$xvfb" 2> /dev/null
  number=$((number + 1))
done
[ -n "$display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
pids+=($xvfb)
export DISPLAY=":$display"
unset QT_QPA_PLATFORM  # the X display, not offscreen
export ASAN_OPTIONS=detect_leaks=0

if [ "$wm" = openbox ]; then
  openbox --sm-disable > /dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break; sleep 0.05; done
fi

failures=0
fail() { echo "FAIL${wm:+ ($wm)}: $*"; failures=$((failures + 1)); }

focused() { xdotool getwindowfocus getwindowname 2> /dev/null; }
shown() { xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1; }
# Waits up to $2 seconds (5 by default) for a condition; false when it does not come.
await() {
  local what=$1 limit=${2:-5}
  for _ in $(seq $((limit * 20))); do
    eval "$what" && return 0
    kill -0 "$app" 2> /dev/null || { echo "the program ended: $(tail -n 20 out.txt)"; return 1; }
    sleep 0.05
  done
  return 1
}
await_focus() { await "[ \"\$(focused)\" = \"$1\" ]" "${2:-5}" || fail "$3 (focus on '$(focused)')"; }
await_gone() { await "! shown \"$1\"" || fail "$2"; }
# Something that must not happen: watched for a second.
never() { ! await "$1" 1 || fail "$2"; }
key() { xdotool key --delay 40 "$@"; }

X=0 Y=0
MENU="Zanbor Menu"
WELCOME=" Welcome in Zanbor v1.4"
LEVEL_LEFT=" The computer plays on the left side, you play on the right side"
BOX="Zanbor"  # the title of the message boxes
HELP="Zanbor Help"

# A fresh folder with the program, its help files and a settings file (its first bytes replaced by
# $2, the language); waits for the welcome screen, whose caption is $3 (English by default).
start() {
  local folder=$work/run$1
  mkdir -p "$folder"
  cp "$exe" "$folder/zanbor"
  cp "$helpdir"/*.HLP "$folder/"
  cp "$dat" "$folder/zanbor.dat"
  [ -n "${2:-}" ] && printf "$2" | dd of="$folder/zanbor.dat" bs=1 seek=0 conv=notrunc status=none
  cd "$folder" || exit 1
  ./zanbor > out.txt 2>&1 &
  app=$!
  pids+=($app)
  # Created shown, it hides when the main window comes and shows again over it. A key pressed
  # already at its first showing must reach it too, but a click on the main window then is over
  # before the welcome screen comes back: with $4 = steady it is looked at until it stays, as a
  # person would.
  local over="shown \"$MENU\" && [ \"\$(focused)\" = \"${3:-$WELCOME}\" ]" steady=0 needed=1
  [ "${4:-}" = steady ] && needed=8
  for _ in $(seq 400); do
    if eval "$over"; then steady=$((steady + 1)); else steady=0; fi
    [ $steady = $needed ] && return
    kill -0 "$app" 2> /dev/null || break
    sleep 0.05
  done
  fail "the welcome screen did not come up active over the main window (focus on '$(focused)')"
}
finish() {
  kill "$app" 2> /dev/null
  # A program that does not end within ten seconds is a failure, not a hang of the suite.
  for _ in $(seq 200); do kill -0 "$app" 2> /dev/null || break; sleep 0.05; done
  kill -0 "$app" 2> /dev/null && { fail "the program did not end when asked"; kill -9 "$app" 2> /dev/null; }
  wait "$app" 2> /dev/null
  local rc=$?
  # Its number is free again once it is waited for: the clean-up must not end whoever gets it.
  local p kept=()
  for p in "${pids[@]}"; do [ "$p" = "$app" ] || kept+=("$p"); done
  pids=("${kept[@]}")
  return $rc
}

# 1. The welcome screen, message boxes and the level dialog give the activation back; Alt+H on the
#    main menu opens only the high-score table; F10 opens the menu bar; a disabled main window
#    takes no click while the options dialog is open.
start 1
key alt+p
await_gone "$WELCOME" "Alt+P did not leave the welcome screen"
await_focus "$MENU" 5 "the main window is not active after the welcome screen"
key alt+x
await_focus "$BOX" 5 "Alt+X after the welcome screen asked nothing"
key Escape
await_focus "$MENU" 5 "the main window is not active after the message box"
key alt+x
await_focus "$BOX" 5 "Alt+X after a message box asked nothing"
key Escape
await_focus "$MENU" 5 "the main window is not active after the second message box"
key alt+1
await_focus "$LEVEL_LEFT" 5 "Alt+1 did not open the level dialog"
key Escape
await_gone "$LEVEL_LEFT" "Escape did not close the level dialog"
await_focus "$MENU" 5 "the main window is not active after the level dialog"
key alt+x
await_focus "$BOX" 5 "Alt+X after the level dialog asked nothing"
key Escape
await_focus "$MENU" 5 "the main window is not active after the third message box"
key alt+h
await_focus " High Scores Zanbor" 5 "Alt+H did not open the high-score table"
never "shown \"$HELP\"" "Alt+H opened help as well"
key Escape
await_focus "$MENU" 5 "the main window is not active after the high-score table"
key F10 Right Return  # the menu bar: Play, then Options
await_focus "Zanbor - Options" 5 "F10, Right and Enter did not open the options"
# The top of the computer-on-the-left picture shows above the options dialog.
eval "$(xdotool search --name "^$MENU\$" getwindowgeometry --shell | grep -E '^[XY]=')"
xdotool mousemove $((X + 516)) $((Y + 301)) click 1
never "shown \"$LEVEL_LEFT\"" "a click on the disabled main window opened the level dialog"
[ "$(focused)" = "Zanbor - Options" ] || fail "the options dialog lost the activation to a click on the main window"
key Escape
await_focus "$MENU" 5 "the main window is not active after the options dialog"
xdotool mousemove $((X + 516)) $((Y + 301)) click 1
await_focus "$LEVEL_LEFT" 5 "a click on the enabled main window's play picture did nothing"
finish

# 2. A click on the main window takes the activation, so the welcome screen hides; a lone Alt opens
#    the menu bar; Tab follows the level dialog's stored order; help is centred over the dialog and
#    closes with Escape.
start 2 '' '' steady
eval "$(xdotool search --name "^$MENU\$" getwindowgeometry --shell | grep -E '^[XY]=')"
xdotool mousemove $((X + 40)) $((Y + 300)) click 1
await_gone "$WELCOME" "a click on the main window did not hide the welcome screen"
await_focus "$MENU" 5 "the main window is not active after a click on it"
key alt
key Down Return  # Play, Computer left
await_focus "$LEVEL_LEFT" 5 "Alt, Down and Enter did not start the play command"
# Level, rows, columns (each emptied first: the last entries are offered again), then Cancel, the
# hidden Ok and Help.
key BackSpace BackSpace 5 Tab BackSpace BackSpace 1 2 Tab BackSpace BackSpace 4 Tab Tab Tab space
await_focus "$HELP" 5 "the sixth control in tab order is not the Help button"
HX=0 HY=0 HWIDTH=0 HHEIGHT=0 LX=0 LY=0 LWIDTH=0 LHEIGHT=0
eval "$(xdotool search --name "^$HELP\$" getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^/H/')"
eval "$(xdotool search --name "^$LEVEL_LEFT\$" getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^/L/')"
dx=$(((HX + HWIDTH / 2) - (LX + LWIDTH / 2)))
dy=$(((HY + HHEIGHT / 2) - (LY + LHEIGHT / 2)))
[ ${dx#-} -le 30 ] && [ ${dy#-} -le 30 ] || fail "help is not centred over the level dialog (off by $dx, $dy)"
key Escape
await_gone "$HELP" "Escape did not close help"
await_focus "$LEVEL_LEFT" 5 "the level dialog is not active after help"
key shift+Tab space  # back to the hidden Ok: the three entries start the game
await_gone "$LEVEL_LEFT" "the entries typed through the tab order did not start the game"
await_focus "$BOX" 10 "the battle screen is not active"  # its caption is the program's name
finish

# 3. In Dutch the standard buttons speak Dutch: Alt+J answers "Ja"; the program then writes its
#    settings and ends.
start 3 '\x03' " Welkom in Zanbor v1.4"
key alt+v  # "Ga &verder"
await_focus "$MENU" 5 "the main window is not active after the welcome screen"
key alt+s  # the menu's "&Stop"
await_focus "$BOX" 5 "Alt+S asked nothing"
key alt+y
never "! shown \"$BOX\"" "Alt+Y answered the Dutch question"
key alt+j
for _ in $(seq 200); do kill -0 "$app" 2> /dev/null || break; sleep 0.05; done
kill -0 "$app" 2> /dev/null && fail "Alt+J (Ja) did not end the program"
finish
rc=$?
[ $rc = 0 ] || fail "the program ended with $rc: $(cat out.txt)"
[ "$(od -An -tu1 -N1 zanbor.dat | tr -d ' ')" = 3 ] || fail "the settings file lost the language"
cd "$work" || exit 1

[ $failures = 0 ] && echo "keyboard and activation${wm:+ under $wm}: all checks passed"
exit $((failures > 0))
