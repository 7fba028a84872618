#!/usr/bin/env bash
# Runs every fuzz target for the given seconds, a few at a time: make fuzz.
# Each starts from its seed corpus (tests/fuzz/corpus/<name>) and the inputs
# earlier runs found (build/fuzz/corpus/<name>, where new ones go); a crash,
# a leak or a broken promise leaves its input in build/fuzz/findings and
# fails the run. Usage: run.sh [seconds] [targets at once]
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
jobs=${2:-4}
bin=build/fuzz/tests/fuzz
mkdir -p build/fuzz/findings build/fuzz/logs

corre() {
  local t=$1 extra=()
  # The text-file editor refuses files of 60000 bytes or more: let inputs
  # grow past that.
  [ "$t" = edfictxt ] && extra=(-max_len=65536)
  mkdir -p "build/fuzz/corpus/$t"
  # Qt's caches and the sanitizers' quarantine grow over a long run; a leak
  # is caught input by input all the same.
  if QT_QPA_PLATFORM=offscreen "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
      -print_final_stats=1 \
      "${extra[@]}" -artifact_prefix="build/fuzz/findings/$t-" "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
      >"build/fuzz/logs/$t.log" 2>&1; then
    resultado=clean
  else
    resultado=FAILED
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/logs/$t.log")
  printf '%-22s %10s executions  %s\n' "$t" "${runs:-?}" "$resultado"
  [ "$resultado" = clean ]
}
export -f corre
export seconds bin

ls tests/fuzz/corpus | xargs -P "$jobs" -I{} bash -c 'corre {}' || {
  echo "fuzzing found something: see build/fuzz/logs and build/fuzz/findings" >&2
  exit 1
}
