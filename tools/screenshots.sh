#!/bin/bash
# Saves pictures of the module's windows into build/screenshots/: screenshots.sh BUILD.
# Runs every tools/screenshots/*.sh as `script BUILD OUTPUT_DIR` under one Xvfb display and
# wineserver of the build's own prefix.
set -uo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/wine-env.sh"
brenthax_wine_env "$build"
out=$root/build/screenshots
mkdir -p "$out"

if [ "${BRENTHAX_SHOTS_INNER:-}" != 1 ]; then
  BRENTHAX_SHOTS_INNER=1 brenthax_xvfb "$0" "$build"
  exit
fi

wineserver -p
rc=0
for script in "$root"/tools/screenshots/*.sh; do
  [ -e "$script" ] || continue
  bash "$script" "$build" "$out" || rc=1
done
wineserver -k
ls "$out"/*.png 2>/dev/null | wc -l | xargs echo "Screenshots in $out:"
exit $rc
