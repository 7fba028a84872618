#!/usr/bin/env bash
# The gallery in a real X server, worked from the keyboard alone: the front
# window opens the edit form with the space bar on its button, the form's
# first field is retyped, Tab moves to the storeys, a number out of range is
# refused with a message, the corrected number is accepted with Enter, the
# front window comes back and Escape leaves it; the variables printed
# afterwards must hold what was typed.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'SCRIPT'
set -u
"$1" >"$2" &
program=$!
fail() { echo "window check: $*" >&2; kill "$program" 2>/dev/null; exit 1; }
# Waits (10 s at most) for a visible window of the program whose name
# matches $1, other than the windows given after it.
wait_window() {
  local name=$1
  shift
  for _ in $(seq 1 50); do
    for w in $(xdotool search --onlyvisible --pid "$program" --name "$name" 2>/dev/null); do
      case " $* " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    sleep 0.2
  done
  return 1
}
front=$(wait_window '^vormika gallery$') || fail "the front window never showed"
xdotool windowfocus --sync "$front"
# Focus starts on the first page's button.
xdotool key space
form=$(wait_window '^Edit forms$' "$front") || fail "the edit form never opened from the front window"
xdotool windowfocus --sync "$form"
# Focus starts in the first field, the name of the works.
xdotool key ctrl+a
xdotool type --delay 10 "Torre Norte"
# Reference, date, storeys.
xdotool key Tab Tab Tab ctrl+a
xdotool type --delay 10 "99"
xdotool key Return
message=$(wait_window '.' "$front" "$form") || fail "the refused number showed no message"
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
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --pid "$program" --name '.' 2>/dev/null | grep -qx "$form" || break
  sleep 0.2
done
xdotool search --onlyvisible --pid "$program" --name '.' 2>/dev/null | grep -qx "$form" && fail "Enter did not accept the form"
xdotool windowfocus --sync "$front"
xdotool key Escape
for _ in $(seq 1 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
kill -0 "$program" 2>/dev/null && fail "Escape did not leave the front window"
wait "$program"
SCRIPT

unset QT_QPA_PLATFORM
xvfb-run -a bash "$work/run.sh" ./build/release/gallery "$work/out.txt"
grep -q '^nombre  *Torre Norte$' "$work/out.txt" || { cat "$work/out.txt"; echo "window check: the name typed was not written" >&2; exit 1; }
grep -q '^plantas  *12$' "$work/out.txt" || { cat "$work/out.txt"; echo "window check: the storeys typed were not written" >&2; exit 1; }
echo "window: the front window and its edit form were worked from the keyboard in a real window"
