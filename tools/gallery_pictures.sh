#!/usr/bin/env bash
# Saves a picture of the gallery's front window and of every page into
# docs/images, for the README and the documents. Needs an optimised build (make build), or the gallery named
# by GALLERY.
set -euo pipefail
cd "$(dirname "$0")/.."
gallery=${GALLERY:-build/release/gallery}
export QT_QPA_PLATFORM=offscreen
"$gallery" --screenshot docs/images/front.png
echo "docs/images/front.png"
for page in $("$gallery" --list); do
  "$gallery" --page "$page" --screenshot "docs/images/$page.png"
  echo "docs/images/$page.png"
done
