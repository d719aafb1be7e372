#!/bin/bash
# Saves the theme button gallery in the visual style and in the classic look:
#   theme_buttons.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/theme-buttons-themed.png, theme-buttons-classic.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

rc=0
capture_gallery theme_button_gallery.exe "$out/theme-buttons-themed.png" || rc=1
capture_gallery theme_button_gallery.exe "$out/theme-buttons-classic.png" --classic || rc=1
exit $rc
