#!/bin/sh
# Runs a Windows program in the build's own 32-bit Wine prefix.
# Output goes through a file: Wine's helper processes (services, explorer) inherit the program's
# descriptors and outlive it, and would keep a pipe to the caller open.
here=$(cd "$(dirname "$0")/.." && pwd)
: "${WINEPREFIX:=$here/build/win32/wineprefix}"
: "${WINEDEBUG:=-all}"
# Wine takes the system language from the locale; tests get en_US unless one asks for another.
LANG=${BRENTHAX_LANG:-en_US.UTF-8}
LC_ALL=$LANG
WINEARCH=win32
export WINEPREFIX WINEDEBUG WINEARCH LANG LC_ALL
out=$(mktemp)
trap 'rm -f "$out"' EXIT
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
exit $rc
