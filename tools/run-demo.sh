#!/bin/bash
# Registers the built DLL in the project's Wine prefix and runs the demo host, which shows a special
# offer: run-demo.sh BUILD [offer id] [language code]. With no display (or BRENTHAX_HEADLESS=1) it runs
# under Xvfb and saves a screenshot of the offer into build/screenshots/demo.png.
set -uo pipefail
build=$(cd "$1" && pwd); shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/wine-env.sh"
brenthax_wine_env "$build"
brenthax_wine_locale "${BRENTHAX_LANG:-${LANG:-en_US.UTF-8}}"
bin=$build/bin
shot=$root/build/screenshots/demo.png
mkdir -p "$(dirname "$shot")"

if [ "${BRENTHAX_DEMO_INNER:-}" = 1 ]; then
  wineserver -p
  wine regsvr32 /s "$bin/Brenthax2.dll"
  if [ -n "${BRENTHAX_DEMO_SHOT:-}" ]; then
    # No one to close the dialog: take the picture while it is shown, then close it.
    . "$root/tools/demo/capture-offer.sh"
    capture_offer "$shot" "$@"
    rc=$?
  else
    wine "$bin/demo_host.exe" "$@"
    rc=$?
  fi
  wineserver -k
  exit $rc
fi

if [ -n "${DISPLAY:-}" ] && [ -z "${BRENTHAX_HEADLESS:-}" ]; then
  BRENTHAX_DEMO_INNER=1 exec "$0" "$build" "$@"
fi
BRENTHAX_DEMO_INNER=1 BRENTHAX_DEMO_SHOT=1 brenthax_xvfb "$0" "$build" "$@"
