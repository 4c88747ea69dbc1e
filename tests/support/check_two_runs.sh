#!/usr/bin/env bash
# Two runs of CTest at once in one build (tests/fixtures/two_runs), whose tests share a temporary
# folder as the project's tests do: while a test of the first run keeps a file there, a second run
# stops before its tests and changes nothing of the first's, which then passes. CTest's own list of
# the second run, as a plain ctest prints it, names the look for another run as failed and the
# waiting test as not run; with --output-on-failure, the failed test says that another run is going
# on, and which. After it, the next run goes on; so does one after a run that was broken off, its
# CTest killed, and one whose run file left behind names a process that is another program's now,
# which started at another time than that run's CTest.
#
#   bash check_two_runs.sh FOLDER_CHECK RUN_MARK
set -euo pipefail
. "$(dirname -- "$0")/checks.sh"
fixture="$(cd -- "$(dirname -- "$0")/../fixtures/two_runs" && pwd)"
own_folder "two runs"
build="$work/build"
# The build's tests run in its own folder: the paths given are taken from where the check starts.
said=$(cmake -S "$fixture" -B "$build" -DFOLDER_CHECK="$(realpath -- "$1")" -DRUN_MARK="$(realpath -- "$2")" 2>&1) \
  || { echo "FAILED: the build of two runs cannot be made: $said"; exit 1; }
# A run of the build's tests, its CTest the process that runs, whose test ends when the file named
# is there; the words after that are CTest's.
tests() {
  local go=$1
  shift
  cd -- "$build" && TWO_RUNS_GO=$go exec ctest "$@"
}
# A run in the background, set as run, until its test keeps its file, whose writer is set as
# waiting (two minutes at the most); its test ends when the file go is there.
in_background() {
  rm -f -- "$work/go"
  tests "$work/go" --output-on-failure > "$work/$1.log" 2>&1 &
  run=$!
  started+=("$run")
  for ((tries = 0; tries < 1200; tries++)); do
    [ ! -s "$build/tmp/waiting" ] && kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
  waiting=$(cat "$build/tmp/waiting" 2>/dev/null) || { echo "FAILED: the $1 run's test did not start: $(cat "$work/$1.log")"; exit 1; }
  started+=("$waiting")
}
# A run in the foreground with CTest's words given, set as said, with its exit status as status;
# its test waits for nothing.
in_foreground() {
  status=0
  said=$(tests "$work" "$@" 2>&1) || status=$?
}

in_background first
first=$run
# As a plain ctest prints it: the reason is in the failed test's name alone.
in_foreground
[ "$status" -ne 0 ] || fail "a second run ends well while the first goes on: $said"
grep -qE "Test +#[0-9]+: TemporaryFolder\.NoOtherRunOfTheTestsInThisBuildIsGoingOn [ .]*\*\*\*Failed" <<<"$said" \
  || fail "CTest's list of a second run does not name the look for another run as failed: $said"
grep -qE "Test +#[0-9]+: Waits [ .]*\*\*\*Not Run" <<<"$said" || fail "a second run runs its tests while the first goes on: $said"
in_foreground --output-on-failure
grep -qF "another run of the tests in this build is going on: CTest's process $first" <<<"$said" \
  || fail "a second run does not say that the first is going on: $said"
[ "$(cat "$build/tmp/waiting" 2>/dev/null)" = "$waiting" ] || fail "second runs change what the first keeps in the folder"
: > "$work/go"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "the first run, beside second ones, ends with $status: $(cat "$work/first.log")"
in_foreground --output-on-failure
[ "$status" -eq 0 ] || fail "a run after the first has ended does not pass: $said"

in_background broken
{ kill -KILL "$run" "$waiting" && wait "$run"; } 2>/dev/null || true
in_foreground --output-on-failure
[ "$status" -eq 0 ] && ! grep -qF "another run" <<<"$said" || fail "a run after one that was broken off does not pass: $said"

# The number of a CTest that has ended goes to another program in time: a run file left behind names
# a process that runs, of another program, which started after that CTest, and holds another mark.
sleep 300 &
other=$!
started+=("$other")
disown "$other"
read -r line < "/proc/$other/stat"
read -r -a fields <<<"${line##*) }"
echo "$other $((fields[19] - 1)) an-earlier-run" > "$build/tmp.run"
in_foreground --output-on-failure
[ "$status" -eq 0 ] && ! grep -qF "another run" <<<"$said" \
  || fail "a run whose run file left behind names another program, started later than that run's CTest, does not pass: $said"
[ "$failed" -ne 0 ] || echo "a second run of the tests stops while the first goes on, which passes, and CTest names why;" \
  "runs after it, after one broken off and after one whose CTest's number is another program's go on"
exit "$failed"
