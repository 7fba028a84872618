#!/usr/bin/env bash
# What an application may rely on in the optimised build: the library exports
# exactly the names of tools/vormika.exports, every public header compiles
# alone, and the library needs no Qt library of its own (only its platform
# layer does).
set -euo pipefail
cd "$(dirname "$0")/.."

library=build/release/libvormika.so
failed=0
exported=$(mktemp)
trap 'rm -f "$exported"' EXIT
nm -D --defined-only "$library" | awk '{print $3}' | sort >"$exported"
if ! diff <(sort tools/vormika.exports) "$exported" >/dev/null; then
  echo "library check: the exported names differ from tools/vormika.exports (< listed only, > exported only):" >&2
  diff <(sort tools/vormika.exports) "$exported" | grep '^[<>]' >&2 || true
  failed=1
fi
for header in $(cd include && ls vormika/*.h vormika/*/*.h); do
  if ! echo "#include \"$header\"" |
      g++ -std=c++20 -fsyntax-only -Iinclude -I. -Wall -Wextra -Wpedantic -Werror -x c++ - 2>/dev/null; then
    echo "library check: $header does not compile alone" >&2
    failed=1
  fi
done
if readelf -d "$library" | grep NEEDED | grep -qi qt; then
  echo "library check: $library itself needs Qt:" >&2
  readelf -d "$library" | grep NEEDED | grep -i qt >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "library: exports the $(wc -l <"$exported") listed names; every public header compiles alone; needs no Qt library"
exit "$failed"
