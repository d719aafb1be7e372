#!/bin/bash
# Saves the gallery of link buttons and link statics, and the English-help notice with its link and
# the no-help-viewer dialog with its link button in English, German and Japanese:
#   hyperlinks.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/hyperlinks.png, help-notice-<code>.png,
#                                         no-help-viewer-<code>.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

. "$(dirname "$0")/capture-gallery"

capture_gallery "$out/hyperlinks.png" "$bin/hyperlink_gallery.exe"
rc=$?

# The notices resolve their web-link topics through the registered module.
. "$root/tools/demo/capture-offer.sh"
wine regsvr32 /s "$bin/Brenthax2.dll" || rc=1
capture_program=$bin/help_notice_gallery.exe
capture_languages help-notice notice || rc=1
capture_languages no-help-viewer viewer || rc=1
exit $rc
