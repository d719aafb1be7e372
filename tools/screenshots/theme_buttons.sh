#!/bin/bash
# Saves the theme button gallery in the visual style and in the classic look:
#   theme_buttons.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/theme-buttons-themed.png, theme-buttons-classic.png
# OUTPUT_DIR defaults to build/screenshots. Runs in the caller's X display and wineserver, or starts
# its own under Xvfb.
. "$(dirname "$0")/prologue" "$@"

rc=0
for look in themed classic; do
  work=$(mktemp -d)
  shown=$work/shown close=$work/close png=$out/theme-buttons-$look.png
  rm -f "$png"
  args=(--shown-file "$(winepath -w "$shown")" --close-file "$(winepath -w "$close")")
  [ "$look" = classic ] && args+=(--classic)
  wine "$bin/theme_button_gallery.exe" "${args[@]}" &
  gallery=$!
  waited=0
  while [ ! -s "$shown" ] && kill -0 "$gallery" 2>/dev/null && [ $waited -lt 600 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  if [ -s "$shown" ]; then
    sleep 0.5   # let the last paints land
    read -r x y w h <"$shown"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$png" 2>/dev/null || rc=1
  else
    rc=1
  fi
  touch "$close"
  wait "$gallery" || rc=1
  rm -rf "$work"
  [ -f "$png" ] && echo "Screenshot: $png" || rc=1
done
exit $rc
