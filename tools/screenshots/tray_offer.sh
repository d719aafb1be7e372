#!/bin/bash
# Saves the tray offer: Wine's tray with the animated icon and its balloon, and the offer dialog
# that a click on the icon opens:
#   tray_offer.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/tray-offer-balloon.png, tray-offer-dialog.png
. "$(dirname "$0")/prologue" "$@"

rc=0
for phase in balloon dialog; do
  work=$(mktemp -d)
  shown=$work/shown close=$work/close png=$out/tray-offer-$phase.png
  rm -f "$png"
  arg=$phase; [ "$phase" = balloon ] && arg=tray
  wine "$bin/tray_offer_show.exe" --phase "$arg" --shown-file "$(winepath -w "$shown")" \
    --close-file "$(winepath -w "$close")" &
  shoot_shown $! "$shown" "$close" "$png" || rc=1
  rm -rf "$work"
  [ -f "$png" ] && echo "Screenshot: $png" || rc=1
done
exit $rc
