#!/bin/sh
# Runs a Windows program in the build's own 32-bit Wine prefix.
# Output goes through a file: Wine's helper processes (services, explorer) inherit the program's
# descriptors and outlive it, and would keep a pipe to the caller open.
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/wine-env.sh"
brenthax_wine_env "$here/build/win32"
# A test's locale is its BRENTHAX_LANG (the LOCALE of brenthax_add_wine_test); en_US otherwise.
brenthax_wine_locale "${BRENTHAX_LANG:-en_US.UTF-8}"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
exit $rc
