#!/bin/bash
# Runs the Windows tests through CTest under a private X display, with the prefix's wineserver kept
# alive for the whole run so that each test process starts quickly.
set -u
build=$(cd "$1" && pwd); shift
cd "$(dirname "$0")/.."
. tools/wine-env.sh
brenthax_wine_env "$build"
# No window manager runs under Xvfb, and Wine waits two seconds for one each time a managed window
# is hidden or destroyed: the test programs' windows are left unmanaged (still real and mapped).
reg=$build/unmanaged-tests.reg
{ printf 'REGEDIT4\n'
  for exe in "$build"/bin/*.exe; do
    printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s\\X11 Driver]\n"Managed"="N"\n' "$(basename "$exe")"
  done; } >"$reg"
# The ctest arguments reach the inner shell as its own arguments, unchanged.
inner='wineserver -p; wine regedit /S "'$reg'" >/dev/null 2>&1; rc=0; ctest --preset win32 "$@" >"'$build'/ctest.log" 2>&1 || rc=$?; wineserver -k; exit $rc'
if [ -n "${BRENTHAX_USE_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then
  bash -c "$inner" run-wine-tests "$@"
else
  brenthax_xvfb bash -c "$inner" run-wine-tests "$@"
fi
rc=$?
grep -E -A40 'tests passed|tests failed|No tests' "$build/ctest.log"
exit $rc
