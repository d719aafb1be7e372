#!/bin/bash
# Saves the demo host's automatic offers: the tray offer that its start brings (the screen with the
# icon and balloon) and the offer at its exit:
#   demo_host_offers.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/demo-tray.png, demo-exit.png
. "$(dirname "$0")/prologue" "$@"

. "$root/tools/demo/capture-offer.sh"
wine regsvr32 /s "$bin/Brenthax2.dll" || exit 1
rc=0
for mode in tray exit; do
  capture_offer "$out/demo-$mode.png" "--$mode" || rc=1
done
exit $rc
