#!/usr/bin/env bash
# Two runs of CTest at once in one build (tests/fixtures/two_runs), whose tests share a temporary
# folder as the project's tests do: while a test of the first run keeps a file there, a second run
# stops before its tests, saying that another run is going on, and changes nothing of the first's,
# which then passes. After it, the next run goes on; so does one after a run that was broken off,
# its CTest killed.
#
#   bash check_two_runs.sh FOLDER_CHECK RUN_MARK
set -euo pipefail
. "$(dirname -- "$0")/checks.sh"
fixture="$(cd -- "$(dirname -- "$0")/../fixtures/two_runs" && pwd)"
own_folder "two runs"
build="$work/build"
said=$(cmake -S "$fixture" -B "$build" -DFOLDER_CHECK="$1" -DRUN_MARK="$2" 2>&1) \
  || { echo "FAILED: the build of two runs cannot be made: $said"; exit 1; }
# A run of the build's tests, its CTest the process that runs, whose test ends when the file named
# is there.
tests() {
  cd -- "$build" && TWO_RUNS_GO=$1 exec ctest --output-on-failure
}
# A run in the background, set as run, until its test keeps its file, whose writer is set as
# waiting (two minutes at the most); its test ends when the file go is there.
in_background() {
  rm -f -- "$work/go"
  tests "$work/go" > "$work/$1.log" 2>&1 &
  run=$!
  started+=("$run")
  for ((tries = 0; tries < 1200; tries++)); do
    [ ! -s "$build/tmp/waiting" ] && kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
  waiting=$(cat "$build/tmp/waiting" 2>/dev/null) || { echo "FAILED: the $1 run's test did not start: $(cat "$work/$1.log")"; exit 1; }
  started+=("$waiting")
}
# A run in the foreground, set as said, with its exit status as status; its test waits for nothing.
in_foreground() {
  status=0
  said=$(tests "$work" 2>&1) || status=$?
}

in_background first
first=$run
in_foreground
[ "$status" -ne 0 ] || fail "a second run ends well while the first goes on: $said"
grep -qF "another run of the tests in this build is going on: CTest's process $first" <<<"$said" \
  || fail "a second run does not say that the first is going on: $said"
grep -qE "Waits .*Not Run" <<<"$said" || fail "a second run runs its tests while the first goes on: $said"
[ "$(cat "$build/tmp/waiting" 2>/dev/null)" = "$waiting" ] || fail "a second run changes what the first keeps in the folder"
: > "$work/go"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "the first run, beside a second, ends with $status: $(cat "$work/first.log")"
in_foreground
[ "$status" -eq 0 ] || fail "a run after the first has ended does not pass: $said"

in_background broken
{ kill -KILL "$run" "$waiting" && wait "$run"; } 2>/dev/null || true
in_foreground
[ "$status" -eq 0 ] && ! grep -qF "another run" <<<"$said" || fail "a run after one that was broken off does not pass: $said"
[ "$failed" -ne 0 ] || echo "a second run of the tests stops while the first goes on, which passes; runs after it, and after one broken off, go on"
exit "$failed"
