#!/bin/bash
# Saves a picture of every dialog of the module into build/screenshots/: screenshots.sh BUILD.
# Runs under Xvfb with the build's own Wine prefix and the DLL registered. Every offer of the
# offer table that has a dialog is shown by the demo host in English, German and Japanese
# (offer-<id>-<code>.png). Then each tools/screenshots/*.sh runs in the same display and
# wineserver as `script BUILD OUTPUT_DIR`, with $bin, $WINEPREFIX and capture_offer at hand.
set -uo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
bin=$build/bin
out=$root/build/screenshots
mkdir -p "$out"

if [ "${BRENTHAX_SHOTS_INNER:-}" != 1 ]; then
  BRENTHAX_SHOTS_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

# The offers with a dialog template, in the order of the offer table.
offers=(1 20 21 22 23 100 150 500)
# Language code of the module and the locale its process runs in.
languages=("ENG en_US.UTF-8" "DEU de_DE.UTF-8" "JPN ja_JP.UTF-8")

. "$root/tools/demo/capture-offer.sh"
wineserver -p
LANG=en_US.UTF-8 wine regsvr32 /s "$bin/Brenthax2.dll"
rc=0
for offer in "${offers[@]}"; do
  for entry in "${languages[@]}"; do
    read -r code locale <<<"$entry"
    LANG=$locale LC_ALL=$locale capture_offer "$out/offer-$offer-$code.png" "$offer" "$code" >/dev/null || rc=1
    [ -f "$out/offer-$offer-$code.png" ] || rc=1
  done
done
for script in "$root"/tools/screenshots/*.sh; do
  [ -e "$script" ] || continue
  export bin
  export -f capture_offer
  bash "$script" "$build" "$out" || rc=1
done
wineserver -k
ls "$out"/*.png 2>/dev/null | wc -l | xargs echo "Screenshots in $out:"
exit $rc
