#!/usr/bin/env bash
# Installs the optimised build into a temporary prefix, builds the README's
# example against it with find_package, and runs it in a virtual X server:
# the dialog is accepted with Enter and the program must print the values.
set -euo pipefail
cd "$(dirname "$0")/.."

# The README shows the example whole: its code block is the program.
readme_example=$(awk '/^## A short example/ {inside = 1} inside && /^```cpp/ {code = 1; next} code && /^```/ {exit} code' README.md)
if [ "$readme_example" != "$(cat examples/package/main.cpp)" ]; then
  echo "the README's example differs from examples/package/main.cpp" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build/release --prefix "$work/prefix" >/dev/null
cmake -S examples/package -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null

cat >"$work/run.sh" <<'SCRIPT'
set -u
"$1" >"$2" &
program=$!
# Until the program ends (30 s at most): find its window, give it the focus
# and press Enter, as a person would once it shows.
for _ in $(seq 1 150); do
  kill -0 "$program" 2>/dev/null || break
  window=$(xdotool search --onlyvisible --name '^Building$' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Return 2>/dev/null
  fi
  sleep 0.2
done
kill "$program" 2>/dev/null
wait "$program"
SCRIPT
unset QT_QPA_PLATFORM
xvfb-run -a bash "$work/run.sh" "$work/build/building" "$work/out.txt"
grep -qx "4 storeys, 12 dwellings, facing north" "$work/out.txt"
echo "package: the example built against the installed library ran and printed: $(cat "$work/out.txt")"
