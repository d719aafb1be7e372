# Sourced by the demo and screenshot scripts, inside a running X display and wineserver of the
# environment of tools/wine-env.sh; the screenshot scripts set out (the output folder) first.
# capture_offer OUTPUT.png DEMO_ARGS...: runs the demo host, saves the offer's dialog as OUTPUT.png
# (the whole screen when no dialog came up), closes it and waits for the host. A caller may name
# another program of the same options in capture_program.
. "$(dirname "${BASH_SOURCE[0]}")/../wine-env.sh"
capture_offer() {
  local out=$1; shift
  local work; work=$(mktemp -d)
  local shown=$work/shown close=$work/close
  # In a virtual desktop: without a window manager, Wine draws the frames and captions itself there.
  wine explorer /desktop=shell,$brenthax_screen "${capture_program:-$bin/demo_host.exe}" "$@" --shown-file "$(winepath -w "$shown")" --close-file "$(winepath -w "$close")" &
  local host=$!
  local waited=0
  while [ ! -s "$shown" ] && kill -0 "$host" 2>/dev/null && [ $waited -lt 600 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  if [ -s "$shown" ]; then
    sleep 0.5   # let the controls finish painting
    local x y w h
    read -r x y w h <"$shown"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out" 2>/dev/null
  else
    import -window root "$out" 2>/dev/null
  fi
  touch "$close"
  wait "$host"
  local rc=$?
  rm -rf "$work"
  [ -f "$out" ] && echo "Screenshot: $out"
  return $rc
}

# capture_languages NAME DEMO_ARGS...: capture_offer in English, German and Japanese, each in its own
# locale, with the language code after DEMO_ARGS, as $out/NAME-<code>.png; fails when one is missing.
capture_languages() {
  local name=$1; shift
  local rc=0 entry code locale png
  for entry in "ENG en_US.UTF-8" "DEU de_DE.UTF-8" "JPN ja_JP.UTF-8"; do
    read -r code locale <<<"$entry"
    png=$out/$name-$code.png
    rm -f "$png"
    (brenthax_wine_locale "$locale"; capture_offer "$png" "$@" "$code" >/dev/null)
    [ -f "$png" ] && echo "Screenshot: $png" || rc=1
  done
  return $rc
}
