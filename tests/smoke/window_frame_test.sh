#!/usr/bin/env bash
# window_frame_test.sh PROGRAM SCREENSHOT_DIR
# The main window's frame, title bar and borders included, on screens of several sizes with
# a window manager: 800 x 570 centred on a screen wider than 850, else the whole screen; the
# title bar always on the screen, where the window first appears and later. The windows it
# owns are centred by their frames over it, at their first opening as at later ones.
set -euo pipefail
program=$1
shots=$2

source "$(dirname "$0")/smoke_common.sh"
need_tools xvfb-run openbox xdotool import xprop xwininfo
mkdir -p "$shots"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2 shots=$3 screen=$4 expected=$5 owned=$6
cd "$work"
pid=
wm=
trap 'kill $pid $wm 2>/dev/null' EXIT
fail() { echo "FAIL at $screen: $*" >&2; exit 1; }
# Openbox first names itself on the screen, then settles down to its work. One that ended
# before it did is started again; what it said is kept for the failure's message.
wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 200); do
  [ -n "$wm" ] && kill -0 "$wm" 2>/dev/null || { openbox >>"$work/openbox.log" 2>&1 & wm=$!; }
  wm_named && break
  sleep 0.05
done
wm_named || fail "openbox did not start: $(tail -3 "$work/openbox.log" 2>/dev/null)"
sleep 0.5

# The frame as left, top, width and height: the client area's place and size and the
# frame's widths around it, as the window manager gives them.
frame() {
  local id=$1 x y w h
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $NF}')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
  w=$(xwininfo -id "$id" | awk '/^ *Width:/ {print $NF}')
  h=$(xwininfo -id "$id" | awk '/^ *Height:/ {print $NF}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

QT_QPA_PLATFORM=xcb "$program" >"$work/run_$screen.log" 2>&1 &
pid=$!
id=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quintor 1\.0 $' | head -1) || fail "no main window"
first=$(frame "$id")
sleep 0.8
import -window root "$shots/start_$screen.png"
settled=$(frame "$id")
[ "$first" = "$expected" ] || fail "the window appeared with the frame $first instead of $expected"
[ "$settled" = "$expected" ] || fail "the frame is $settled instead of $expected"
echo "frame at $screen: $settled"
[ "$owned" = yes ] || exit 0

# The windows the main window owns, each opened twice: the first opening appears where the
# later one does, its frame centred over the main window's.
read -r main_x main_y main_width main_height <<<"$settled"
for key_and_caption in "ctrl+h:Quintor Hilfe" "ctrl+l:Quintor Legende" "ctrl+o:Quintor Optionen" "ctrl+f:Quintor Info"; do
  key=${key_and_caption%%:*} caption=${key_and_caption#*:}
  places=()
  for opening in first later; do
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key "$key"
    win=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -1) || fail "no window $caption"
    places+=("$(frame "$win")")
    sleep 0.3
    places+=("$(frame "$win")")
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    xdotool key Escape
    timeout 10 sh -c "while xdotool search --onlyvisible --name '^$caption\$' >/dev/null; do sleep 0.05; done" ||
      fail "Escape did not close $caption"
  done
  read -r x y width height <<<"${places[0]}"
  centred="$((main_x + (main_width - width) / 2)) $((main_y + (main_height - height) / 2)) $width $height"
  for place in "${places[@]}"; do
    [ "$place" = "$centred" ] || fail "$caption at ${places[*]} instead of $centred each time"
  done
  echo "$caption at $centred"
done
SESSION
chmod +x "$work/session.sh"

# screen | frame: left top width height | the owned windows too
while IFS='|' read -r screen expected owned; do
  xvfb-run -a -s "-screen 0 ${screen}x24" "$work/session.sh" "$program" "$work" "$shots" "$screen" "$expected" "$owned"
done <<'CASES'
790x600|0 0 790 600|no
800x600|0 0 800 600|no
1024x600|112 15 800 570|no
1024x768|112 99 800 570|yes
CASES
echo "window frame passed"
