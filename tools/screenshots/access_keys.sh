#!/bin/bash
# Saves the access-key gallery with the keys each UI language gets:
#   access_keys.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/access-keys-<code>.png (ENG, DEU, JPN, CHS)
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"
. "$(dirname "$0")/capture-gallery"

# Language code of the gallery and the locale its process runs in.
languages=("ENG en_US.UTF-8" "DEU de_DE.UTF-8" "JPN ja_JP.UTF-8" "CHS zh_CN.UTF-8")

rc=0
for entry in "${languages[@]}"; do
  read -r code locale <<<"$entry"
  (brenthax_wine_locale "$locale"; capture_gallery "$out/access-keys-$code.png" "$bin/access_key_gallery.exe" \
    --language "$code") || rc=1
done
exit $rc
