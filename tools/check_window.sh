#!/usr/bin/env bash
# The gallery in a real X server, worked from the keyboard alone: the edit
# form's first field is retyped, Tab moves to the storeys, a number out of
# range is refused with a message, the corrected number is accepted with
# Enter, and the variables printed afterwards must hold what was typed.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'SCRIPT'
set -u
"$1" --page editforms >"$2" &
program=$!
fail() { echo "window check: $*" >&2; kill "$program" 2>/dev/null; exit 1; }
# Waits (10 s at most) for a visible window of the program other than $2,
# whose name matches $1.
wait_window() {
  for _ in $(seq 1 50); do
    for w in $(xdotool search --onlyvisible --pid "$program" --name "$1" 2>/dev/null); do
      [ "$w" != "${2:-}" ] && { echo "$w"; return 0; }
    done
    sleep 0.2
  done
  return 1
}
form=$(wait_window '^Edit forms$') || fail "the gallery's window never showed"
xdotool windowfocus --sync "$form"
# Focus starts in the first field, the name of the works.
xdotool key ctrl+a
xdotool type --delay 10 "Torre Norte"
# Reference, date, storeys.
xdotool key Tab Tab Tab ctrl+a
xdotool type --delay 10 "99"
xdotool key Return
message=$(wait_window '.' "$form") || fail "the refused number showed no message"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --pid "$program" --name '.' 2>/dev/null | grep -qx "$message" || break
  sleep 0.2
done
xdotool windowfocus --sync "$form"
xdotool key ctrl+a
xdotool type --delay 10 "12"
xdotool key Return
for _ in $(seq 1 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
kill -0 "$program" 2>/dev/null && fail "Enter did not accept the form"
wait "$program"
SCRIPT

unset QT_QPA_PLATFORM
xvfb-run -a bash "$work/run.sh" ./build/release/gallery "$work/out.txt"
grep -q '^nombre  *Torre Norte$' "$work/out.txt" || { cat "$work/out.txt"; echo "window check: the name typed was not written" >&2; exit 1; }
grep -q '^plantas  *12$' "$work/out.txt" || { cat "$work/out.txt"; echo "window check: the storeys typed were not written" >&2; exit 1; }
echo "window: the edit form was worked from the keyboard in a real window"
