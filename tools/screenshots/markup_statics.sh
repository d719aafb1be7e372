#!/bin/bash
# Saves the gallery of mark-up static controls (styles, colours, faces and sizes, links, breaks):
#   markup_statics.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/markup-statics.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

. "$(dirname "$0")/capture-gallery"

capture_gallery "$out/markup-statics.png" "$bin/markup_static_gallery.exe"
