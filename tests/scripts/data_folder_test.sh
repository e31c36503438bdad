#!/usr/bin/env bash
# data_folder_test.sh FILL_SCRIPT [--from-a-private-folder]
# The start's filling of the user's data folder: a missing or outdated file is written, a
# file that is there already is left alone, so that a read-only folder holding the files
# does not stop the start. Run as an ordinary user, for whom read-only means read-only.
# With --from-a-private-folder the script is taken from a folder only its owner may enter,
# as from a clone in root's home (mode 700).
set -uo pipefail
fill=$1
work=$(mktemp -d)
private=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work" "$private"' EXIT
if [ "${2:-}" = --from-a-private-folder ]; then
  chmod 700 "$private"
  cp "$fill" "$private/fill_data_folder.sh"
  fill=$private/fill_data_folder.sh
fi
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$work"
fi
run() { "${as_user[@]}" "$@"; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The script runs from the test's folder, where the ordinary user may reach it: the clone
# it comes from may lie in a folder only its owner enters (root's home).
cp "$fill" "$work/fill.sh"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/fill.sh"
fill=$work/fill.sh

files=(camera.wav quintor_alle_formeln.html Tutorial/tutorial_start.html)
run mkdir -p "$work/resources/Tutorial"
for f in "${files[@]}"; do run sh -c "echo 'new $f' >'$work/resources/$f'"; done

# A data folder that holds the files as given: "same", "old" (other content) or "missing".
make_folder() {
  local folder=$1; shift
  run mkdir -p "$folder/Tutorial"
  local i=0
  for state in "$@"; do
    local f=${files[$i]}
    case $state in
      same) run cp "$work/resources/$f" "$folder/$f" ;;
      old) run sh -c "echo 'old $f' >'$folder/$f'" ;;
    esac
    [ -e "$folder/$f" ] && run touch -d '2001-01-01' "$folder/$f"
    i=$((i + 1))
  done
}
read_only() { run chmod -R a-w "$1"; }
stamp() { stat -c %Y "$1"; }

# case | files in the folder | read-only | status | files after
while IFS='|' read -r name states locked status after; do
  folder=$work/$name/quintor
  run mkdir -p "$work/$name"
  [ "$states" = "none" ] || make_folder "$folder" $states
  [ "$locked" = yes ] && read_only "$work/$name"
  run "$fill" "$work/resources" "$folder" 2>"$work/$name.err"
  got=$?
  [ "$got" -eq "$status" ] || { fail "$name: status $got instead of $status"; cat "$work/$name.err" >&2; }
  i=0
  for want in $after; do
    f=${files[$i]}
    case $want in
      new) cmp -s "$work/resources/$f" "$folder/$f" || fail "$name: $f is not the program's" ;;
      untouched) [ -e "$folder/$f" ] && [ "$(stamp "$folder/$f")" = "$(date -d 2001-01-01 +%s)" ] ||
          fail "$name: $f was written again" ;;
      old) grep -q "^old" "$folder/$f" || fail "$name: $f was replaced" ;;
      missing) [ ! -e "$folder/$f" ] || fail "$name: $f was made" ;;
    esac
    i=$((i + 1))
  done
done <<'CASES'
first_start|none|no|0|new new new
files_there|same same same|no|0|untouched untouched untouched
one_outdated|same old same|no|0|untouched new untouched
read_only_with_the_files|same same same|yes|0|untouched untouched untouched
read_only_outdated|old same same|yes|0|old untouched untouched
read_only_without_a_file|same same missing|yes|1|untouched untouched missing
CASES
[ $failed -eq 0 ] && echo "data folder passed"
exit $failed
