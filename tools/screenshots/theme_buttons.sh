#!/bin/bash
# Saves the theme button gallery in the visual style and in the classic look:
#   theme_buttons.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/theme-buttons-themed.png, theme-buttons-classic.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

. "$(dirname "$0")/capture-gallery"

rc=0
for look in themed classic; do
  args=()
  [ "$look" = classic ] && args+=(--classic)
  capture_gallery "$out/theme-buttons-$look.png" "$bin/theme_button_gallery.exe" \
    "${args[@]}" || rc=1
done
exit $rc
