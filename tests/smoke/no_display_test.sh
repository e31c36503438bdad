#!/usr/bin/env bash
# no_display_test.sh PROGRAM
# A start without a graphical display ends with one line that says so and status 1; other
# failures of the toolkit stay its own, and the offscreen platform still starts.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# case | environment | status | what standard error holds
while IFS='|' read -r name environment status expected; do
  # The shell's own word on a program that aborts stays out of the output.
  (timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "$program" >"$name.out" 2>"$name.err"; exit $?) 2>/dev/null
  got=$?
  [ "$got" -eq "$status" ] || fail "$name: status $got instead of $status"
  case $expected in
    one-line:*)
      [ "$(wc -l <"$name.err")" -eq 1 ] && grep -q "${expected#one-line:}" "$name.err" ||
        { fail "$name: standard error is not the one line '${expected#one-line:}'"; cat "$name.err" >&2; } ;;
    holds:*)
      grep -q "${expected#holds:}" "$name.err" || { fail "$name: standard error lacks '${expected#holds:}'"; cat "$name.err" >&2; } ;;
    lacks:*)
      grep -q "${expected#lacks:}" "$name.err" && { fail "$name: standard error holds '${expected#lacks:}'"; cat "$name.err" >&2; } ;;
  esac
done <<'CASES'
no_display_variable||1|one-line:keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)
display_not_there|DISPLAY=:4093|1|one-line:keine grafische Anzeige gefunden (DISPLAY=:4093 lässt sich nicht öffnen)
unknown_platform|QT_QPA_PLATFORM=no-such-platform|134|holds:Could not find the Qt platform plugin
offscreen_starts|QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp timeout -s TERM 3|124|lacks:grafische Anzeige
CASES
[ $failed -eq 0 ] && echo "start without a display passed"
exit $failed
