#!/bin/bash
# Saves the context-help gallery with a help note:
#   context_help.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/context-help-<code>.png (ENG, DEU, JPN) and
#   OUTPUT_DIR/context-help-sheet.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"
. "$(dirname "$0")/capture-gallery"

# Language code of the gallery and the locale its process runs in (which picks its help texts).
languages=("ENG en_US.UTF-8" "DEU de_DE.UTF-8" "JPN ja_JP.UTF-8")

rc=0
for entry in "${languages[@]}"; do
  read -r code locale <<<"$entry"
  (brenthax_wine_locale "$locale"; capture_gallery "$out/context-help-$code.png" "$bin/context_help_gallery.exe" \
    --dialog --language "$code") || rc=1
done
capture_gallery "$out/context-help-sheet.png" "$bin/context_help_gallery.exe" --sheet || rc=1
exit $rc
