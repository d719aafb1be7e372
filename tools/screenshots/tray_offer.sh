#!/bin/bash
# Saves the tray offer: Wine's tray with the animated icon and its balloon, and the offer dialog
# that a click on the icon opens:
#   tray_offer.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/tray-offer-balloon.png, tray-offer-dialog.png
. "$(dirname "$0")/prologue" "$@"

. "$(dirname "$0")/capture-gallery"

rc=0
capture_gallery "$out/tray-offer-balloon.png" "$bin/tray_offer_show.exe" --phase tray || rc=1
capture_gallery "$out/tray-offer-dialog.png" "$bin/tray_offer_show.exe" --phase dialog || rc=1
exit $rc
