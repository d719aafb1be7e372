#!/bin/bash
# Runs the Windows tests through CTest under a private X display, with the prefix's wineserver kept
# alive for the whole run so that each test process starts quickly.
set -u
build=$(cd "$1" && pwd); shift
cd "$(dirname "$0")/.."
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
inner='wineserver -p; rc=0; ctest --preset win32 '"$*"' >"'$build'/ctest.log" 2>&1 || rc=$?; wineserver -k; exit $rc'
if [ -n "${BRENTHAX_USE_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then
  bash -c "$inner"
else
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$inner"
fi
rc=$?
grep -E -A40 'tests passed|tests failed|No tests' "$build/ctest.log"
exit $rc
