#!/bin/bash
# Saves every special offer that has a dialog, as the demo host shows it, in English, German and
# Japanese: special_offers.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/offer-<id>-<code>.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb. Registers the DLL in the build's prefix first.
. "$(dirname "$0")/prologue" "$@"

# The offers with a dialog template, in the order of the offer table.
offers=(1 20 21 22 23 100 150 500)

. "$root/tools/demo/capture-offer.sh"
wine regsvr32 /s "$bin/Brenthax2.dll" || exit 1
rc=0
for offer in "${offers[@]}"; do
  capture_languages "offer-$offer" "$offer" || rc=1
done
exit $rc
