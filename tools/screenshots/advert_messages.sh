#!/bin/bash
# Saves each generic advert message as the demo host shows it, in English, German and Japanese:
# advert_messages.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/advert-<id>-<code>.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb. Registers the DLL in the build's prefix first.
. "$(dirname "$0")/prologue" "$@"

# The messages with a row of their own in the message table.
messages=(2)

. "$root/tools/demo/capture-offer.sh"
wine regsvr32 /s "$bin/Brenthax2.dll" || exit 1
rc=0
for message in "${messages[@]}"; do
  capture_languages "advert-$message" --advert "$message" || rc=1
done
exit $rc
