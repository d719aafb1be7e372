#!/bin/bash
# Runs every libFuzzer harness of a fuzz build for a set time each and reports its executions.
#   tools/run-fuzzers.sh BUILD_DIR [HARNESS...]   (FUZZ_SECONDS per harness, default 60)
# Each harness grows a working corpus under BUILD_DIR/fuzz-work from the committed seeds; a finding
# is written to BUILD_DIR/fuzz-findings/NAME/: copy it into tests/fuzz/findings/NAME/ once mended,
# so that every later test run replays it.
set -euo pipefail

build=$(cd "$1" && pwd)
shift
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
if [ $# -eq 0 ]; then
  set -- $(cd "$root/tests/fuzz" && ls *Fuzz.cpp | sed 's/Fuzz\.cpp$//')
fi

status=0
for name in "$@"; do
  work=$build/fuzz-work/$name
  findings=$build/fuzz-findings/$name
  mkdir -p "$work" "$findings"
  seeds=("$root/tests/fuzz/corpus/$name")
  [ -d "$root/tests/fuzz/findings/$name" ] && seeds+=("$root/tests/fuzz/findings/$name")
  log=$build/fuzz-work/$name.log
  rc=0
  "$build/tests/fuzz/${name}Fuzz" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "${seeds[@]}" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ $rc -eq 0 ]; then
    echo "$name: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "$name: FINDING after ${runs:-?} executions (see $log and $findings)"
    status=1
  fi
done
exit $status
