#!/bin/bash
# Saves the gallery of link buttons and link statics:
#   hyperlinks.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/hyperlinks.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

. "$(dirname "$0")/capture-gallery"

capture_gallery "$out/hyperlinks.png" "$bin/hyperlink_gallery.exe"
