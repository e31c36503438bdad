#!/usr/bin/env bash
# keystroke_syscalls.sh BENCH [KEYSTROKES]
# Counts the file system calls made while keys are typed into a computing formula: the
# thread that handles the keys must open, lock and sync none of the program's files; the
# history's writer thread writes in the background. The bench checks every result it types.
#
# Without strace, or where strace may not trace, nothing is checked: the script says so and
# exits 77 (CTest: skipped). scripts/test.sh, which CI runs, installs strace and sets
# QUINTOR_REQUIRE_STRACE=1: there a check that cannot run fails.
set -uo pipefail
bench=$1
keys=${2:-3000}

not_checked() {
  if [ "${QUINTOR_REQUIRE_STRACE:-}" = 1 ]; then
    echo "FAIL: $1, so the input thread's file access was NOT checked" >&2
    exit 1
  fi
  echo "NOT CHECKED: $1, so the input thread's file access was not checked (skipped)" >&2
  exit 77
}
command -v strace >/dev/null || not_checked "strace is missing (scripts/setup.sh installs it)"
strace -f -qq -e trace=none -o /dev/null true 2>/dev/null || not_checked "strace may not trace here"

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
calls=openat,open,creat,read,write,fdatasync,fsync,rename,linkat,newfstatat,statx,flock
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=$calls -o "$out" "$bench" --keystrokes "$keys" 2>"$err"
status=$?
if [ $status -ne 0 ]; then
  grep -v "^QStandardPaths\|propagateSizeHints" "$err" >&2
  echo "FAIL: the bench ended with status $status" >&2
  exit 1
fi
grep -q 'write(2, "keystrokes end' "$out" || { echo "FAIL: the trace holds no keystrokes" >&2; exit 1; }
awk -v keys="$keys" '
  NR == 1 { main = $1 }
  /write\(2, "keystrokes begin/ { on = 1; next }
  /write\(2, "keystrokes end/ { on = 0 }
  on {
    name = $2; sub(/\(.*/, "", name)
    who = ($1 == main) ? "input thread" : "writer thread"
    count[who "\t" name]++
    if ($1 == main && name ~ /^(creat|fdatasync|fsync|rename|linkat|flock)$/) bad++
    # Painting may read the time zone once; the files of the program are never opened here.
    if ($1 == main && name ~ /^open/) {
      if ($0 ~ /qv|\.lock|\.tmp/) bad++
      else { split($0, q, "\""); other[q[2]]++ }
    }
  }
  END {
    printf "system calls during %d computing keystrokes:\n", keys
    for (k in count) { split(k, p, "\t"); printf "  %-14s %-12s %6d\n", p[1], p[2], count[k] }
    for (f in other) printf "  (the toolkit on the input thread opened %s %d times)\n", f, other[f]
    if (bad) { printf "FAIL: the input thread opened, synced or renamed the program'"'"'s files %d times\n", bad; exit 1 }
    print "the input thread opens, syncs and renames none of the program'"'"'s files"
  }' "$out"
