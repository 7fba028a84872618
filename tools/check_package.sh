#!/usr/bin/env bash
# Installs the optimised build into a temporary prefix, builds the README's
# example against it with find_package, and runs it in a virtual X server:
# the dialog is accepted with Enter and the program must print the values.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build/release --prefix "$work/prefix" >/dev/null
cmake -S examples/package -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null

cat >"$work/run.sh" <<'SCRIPT'
set -eu
"$1" >"$2" &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Building$' | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" Return
wait "$program"
SCRIPT
unset QT_QPA_PLATFORM
xvfb-run -a bash "$work/run.sh" "$work/build/building" "$work/out.txt"
grep -qx "4 storeys, 12 dwellings, facing north" "$work/out.txt"
echo "package: the example built against the installed library ran and printed: $(cat "$work/out.txt")"
