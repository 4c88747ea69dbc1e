#!/usr/bin/env bash
# One start of the commands at a time in a clone, tried with the commands' steps (scripts/owner.sh)
# on the small project, in a folder of its own in FOLDER. Two starts of the run command at once
# after a change of the sources: the second waits for the first's build, saying so in one line,
# then builds on it, and both end with the program of the sources, the first never failing. Two
# runs of the test command at once: the second ends at once, saying that a run goes on, and leaves
# the first's build as it is, which then ends well; a start of the run command beside the first's
# tests builds without waiting for them. The first's compiler of main.cpp, and the first's tests,
# stand in steps that wait for a file, so that the second starts while the first is at them.
#
#   bash check_one_start.sh FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
scripts="$(cd -- "$(dirname -- "$0")/../../scripts" && pwd)"
small_project_folder "$1" "one start"
clone="$work/quenbrook"
cp -R "$small_project" "$clone"
cp -R "$scripts" "$clone/scripts"
export GO="$work/go"
# The compiler's launcher: where HOLD names the object it is to make, it says so (a line in
# GO.waiting), and waits for GO.
cat > "$compiling/launcher" <<'LAUNCHER'
#!/bin/bash
if [ -n "${HOLD:-}" ] && [[ " $* " == *" -o "*"$HOLD "* ]]; then
  echo "$$" >> "$GO.waiting"
  until [ -e "$GO" ]; do sleep 0.05; done
fi
exec "$@"
LAUNCHER
chmod +x "$compiling/launcher"
cat > "$work/run steps.sh" <<STEPS
set -euo pipefail
cd -P -- "\$1"
. scripts/owner.sh
prepare check build
trap release EXIT
build_clone check . build program -DCMAKE_CXX_COMPILER_LAUNCHER=$compiling/launcher
status=0
build/program || status=\$?
echo "the program says \$status"
STEPS
# The test command's steps; its tests end when GO is there, and say whether their build is whole.
cat > "$work/test steps.sh" <<'STEPS'
set -euo pipefail
cd -P -- "$1"
. scripts/owner.sh
one_test_run
prepare check build-test .cache
test_folder build-test
exec 8<&-
echo "the tests begin"
until [ -e "$GO" ]; do sleep 0.05; done
[ -e "$awkward/quenbrook/CMakeLists.txt" ] && echo "the tests end with their build whole"
STEPS
# start NAME STEPS: the steps started in the background, their output in NAME.log, their number
# in NAME.
declare -A runs=()
start() {
  bash "$work/$2 steps.sh" "$clone" > "$work/$1.log" 2>&1 &
  runs[$1]=$!
  started+=("$!")
}
# until_so NAME CONDITION...: waits until the condition holds, or NAME has ended; false where it
# never holds, after ten minutes at the most (a backstop against a hang).
until_so() {
  local name=$1 waited=$SECONDS
  shift
  until "$@"; do
    kill -0 "${runs[$name]}" 2>/dev/null && [ $((SECONDS - waited)) -lt 600 ] || return 1
    sleep 0.05
  done
}
# said NAME WORDS: whether NAME's output holds WORDS.
said() {
  grep -qF -- "$2" "$work/$1.log"
}
# ended NAME: NAME's exit status, once it has ended, in status.
ended() {
  status=0
  wait "${runs[$1]}" || status=$?
}

start built run
ended built
[ "$status" -eq 0 ] || { echo "FAILED: the small project does not build: $(tail -n 5 "$work/built.log")"; exit 1; }
echo 'int main() { return 7; }' > "$clone/main.cpp"
export HOLD=main.cpp.o
start first run
# Whether the second start says that it waits, or compiles beside the first.
waits_or_compiles() {
  said second "this one waits for it to end" || [ "$(wc -l < "$GO.waiting")" -gt 1 ]
}
if until_so first test -e "$GO.waiting"; then
  start second run
  until_so second waits_or_compiles && said second "this one waits for it to end" \
    || fail "a second start of the run command does not wait for the first's build: $(tail -n 5 "$work/second.log")"
else
  fail "the first start of the run command does not compile main.cpp: $(tail -n 5 "$work/first.log")"
fi
: > "$GO"
for run in first second; do
  [ -n "${runs[$run]:-}" ] || continue
  ended "$run"
  [ "$status" -eq 0 ] && grep -qx "the program says 7" "$work/$run.log" \
    || fail "the $run of two starts of the run command at once ends with $status, not with the program of the sources: $(tail -n 5 "$work/$run.log")"
done
[ "$(grep -c "waits for it to end" "$work/second.log")" -eq 1 ] && ! grep -q "waits for it to end" "$work/first.log" \
  || fail "the second start of the run command does not say in one line that it waits: $(cat "$work/second.log")"

unset HOLD
rm -f -- "$GO" "$GO.waiting"
start tests test
if until_so tests said tests "the tests begin"; then
  before=$(find "$clone/build-test" -printf '%p %s %T@\n' | sort)
  # A checkout or a pull between the two replaces the scripts' files.
  cp -p "$clone/scripts/test.sh" "$work/test.sh" && mv -f "$work/test.sh" "$clone/scripts/test.sh"
  start again test
  if until_so again said again "the tests begin"; then
    fail "a second run of the test command goes on to its tests beside the first's"
    kill -KILL "${runs[again]}" 2>/dev/null || true
  fi
  ended again
  [ "$status" -eq 1 ] && grep -qF "test.sh: a run of the test command goes on in this clone" "$work/again.log" \
    || fail "a second run of the test command does not end at once, saying that a run goes on: $status $(cat "$work/again.log")"
  [ "$(find "$clone/build-test" -printf '%p %s %T@\n' | sort)" = "$before" ] \
    || fail "a second run of the test command changes the first's build"
  start beside run
  ended beside
  [ "$status" -eq 0 ] && ! grep -q "waits for it to end" "$work/beside.log" \
    || fail "a start of the run command waits for the test command's tests, or fails beside them: $status $(tail -n 5 "$work/beside.log")"
else
  fail "the test command's steps do not reach their tests: $(tail -n 5 "$work/tests.log")"
fi
: > "$GO"
ended tests
[ "$status" -eq 0 ] && grep -qx "the tests end with their build whole" "$work/tests.log" \
  || fail "the first of two runs of the test command does not end well: $status $(tail -n 5 "$work/tests.log")"
[ "$failed" -ne 0 ] || echo "a second start of the run command waits for the first's build, a second run of the test command ends at once, and the first of each ends well"
exit "$failed"
