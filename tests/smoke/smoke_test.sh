#!/usr/bin/env bash
# smoke_test.sh PROGRAM DATA_DIR SCREENSHOT_DIR
# Runs the program as a user would, on a virtual display with a window manager. Keys go
# through the X server as typed keys (xdotool without --window): events sent to a window
# directly confuse the modifier state of later runs.
set -euo pipefail
program=$1
data=$2
shots=$3

source "$(dirname "$0")/smoke_common.sh"
need_tools xvfb-run openbox xdotool import xprop xclip
mkdir -p "$shots"
cp "$data/camera.wav" "$data/quintor_alle_formeln.html" "$work/"
mkdir -p "$work/Tutorial"
cp "$data/Tutorial/tutorial_start.html" "$work/Tutorial/"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2 shots=$3
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 0.5
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits for the main window and gives its id.
main_window() {
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quintor 1\.0 $' | head -1) || return 1
  echo "$id"
}

# Finds "Prozentrechnung" with Strg+M and chooses it in the main window $1; a second
# argument names a screenshot of the search's hit.
choose_percentages() {
  local find
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool key ctrl+m
  timeout 10 xdotool search --sync --onlyvisible --name '^Suchen$' >/dev/null || fail "no find window"
  sleep 0.3
  xdotool type --delay 30 "Prozentrechnung"
  xdotool key Return
  sleep 0.5
  [ -z "${2:-}" ] || import -window root "$shots/$2"
  # The hit is selected and its list has the focus: close the find window, choose the title.
  find=$(xdotool search --onlyvisible --name '^Suchen$' | head -1)
  xdotool windowactivate --sync "$find" 2>/dev/null || true
  xdotool key Escape
  sleep 0.3
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool key space
  sleep 1.0
}

# Waits for the program started last ($pid) to end with the status $1, after $2.
expect_end() {
  wait "$pid"
  local status=$?
  [ "$status" -eq "$1" ] || fail "$2 ended with status $status instead of $1"
}

# Types the base value $1 and the percentage $2 into the chosen percentage formula.
type_percentage() {
  xdotool type --delay 40 "$1"
  xdotool key Tab
  xdotool type --delay 40 "$2"
}

# 1. Start, look, choose a formula through the search, compute it, and end with Strg+Q.
export QT_QPA_PLATFORM=xcb
"$program" >"$work/run1.log" 2>&1 &
pid=$!
id=$(main_window) || fail "no window titled 'Quintor 1.0 '"
sleep 0.8
import -window root "$shots/main_window.png"
# The three lists of page 0, whole titles and all.
import -window "$id" -crop 340x520+0+20 "$shots/lists.png"

# What the title bars ask the window manager for (the Motif hints: flags, functions,
# decorations). Some managers (openbox among them) draw their buttons whatever is asked.
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'; }
read -r _ functions decorations _ < <(motif "$id")
(( (functions & 16) == 0 && (decorations & 64) == 0 )) || fail "the main window offers to maximise ($functions $decorations)"
sizes=$(xprop -id "$id" WM_NORMAL_HINTS | grep -E "(minimum|maximum) size" | sed 's/.*size: //' | sort -u | wc -l)
[ "$sizes" -eq 1 ] || fail "the main window can change its size"
xdotool windowactivate --sync "$id" 2>/dev/null || true
for key_and_caption in "ctrl+h:Quintor Hilfe" "ctrl+l:Quintor Legende" "ctrl+o:Quintor Optionen" "ctrl+f:Quintor Info"; do
  key=${key_and_caption%%:*} caption=${key_and_caption#*:}
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  xdotool key "$key"
  win=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -1) || fail "no window $caption"
  read -r _ functions decorations _ < <(motif "$win")
  # Move only: no close, minimise or maximise; a title without the window menu.
  [ "$functions" = "0x4" ] && (( (decorations & 0x70) == 0 )) || fail "$caption asks for buttons ($functions $decorations)"
done
import -window root "$shots/secondary_windows.png"
# The info window, open last, out of the way of the lists.
xdotool windowmove "$win" 1000 740
sleep 0.3
# The Informatik list with its disabled scroll bar, on the last page of the lists.
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key ctrl+i
sleep 0.5
import -window "$id" -crop 340x520+0+20 "$shots/lists_last_page.png"
find=$(xdotool search --onlyvisible --name '^Suchen' | head -1)
[ -n "$find" ] && { xdotool windowactivate --sync "$find" 2>/dev/null || true; xdotool key Escape; }
sleep 0.3
choose_percentages "$id" search.png
type_percentage 200 5
sleep 0.5
import -window root "$shots/formula.png"
# The result as the window shows it: Tab leads from the last input to the result box, whose
# text is selected and copied as a user would copy it.
xdotool key Tab ctrl+a ctrl+c
sleep 0.3
result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
[ "$result" = "10,00" ] || fail "5 % of 200 shows '$result' instead of '10,00'"
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key ctrl+q
expect_end 1 "Strg+Q"
# Typed inputs reach the history within a second, and at the end at the latest.
grep -q "Parameter1=200" "$work/qv_log.log" || fail "the history did not take the inputs"

# 2. The desktop ends the program by SIGTERM (logging out) a moment after the last key: it
# ends as closing the window does, and the inputs typed last reach the history.
"$program" >"$work/run2.log" 2>&1 &
pid=$!
id=$(main_window) || fail "no window at the start ended by SIGTERM"
sleep 0.5
choose_percentages "$id"
type_percentage 300 7
sleep 0.3
kill -TERM $pid
expect_end 0 "SIGTERM"
grep -q "Parameter1=300" "$work/qv_log.log" || fail "the inputs typed before SIGTERM did not reach the history"

# 3. Closing the window ends with status 0; the history of the first run is still there.
"$program" >"$work/run3.log" 2>&1 &
pid=$!
id=$(main_window) || fail "no window at the third start"
sleep 0.5
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key alt+F4
expect_end 0 "closing the window"
grep -q "Prozentrechnung" "$work/qv_log.log" || fail "the history did not survive"
echo "main window passed"
SESSION

# 4. A screen narrower than 800 pixels: the error box, then status 1, with no main window.
cat > "$work/small_screen.sh" <<'SESSION'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2 shots=$3
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 0.5
cd "$work"
export QT_QPA_PLATFORM=xcb
"$program" >"$work/run4.log" 2>&1 &
pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^QV_Hauptfenster$' | head -1)
[ -n "$box" ] || { echo "FAIL: no error box on a small screen" >&2; exit 1; }
sleep 0.5
import -window root "$shots/small_screen.png"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait $pid
status=$?
[ $status -eq 1 ] || { echo "FAIL: a small screen ended with status $status instead of 1" >&2; exit 1; }
echo "small screen passed"
SESSION
chmod +x "$work/session.sh" "$work/small_screen.sh"

xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$program" "$work" "$shots"
xvfb-run -a -s "-screen 0 640x480x24" "$work/small_screen.sh" "$program" "$work" "$shots"
echo "smoke test passed"
