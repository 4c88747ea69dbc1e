#!/usr/bin/env bash
# The check after the tests, tried on a folder of its own in TMPDIR, with the mark of a run of its
# own: of the programs that run on there, it ends and names the one that a test of its run started,
# and leaves alone a shell looking at the folder, a program that was there before (OLDPWD), one
# whose temporary folder's name begins as the folder's, the test of another run in the same build
# and, where the check runs as root, another user's program with the run's mark. Each program
# sleeps, its starter gone, as a program that a launcher started does.
#
#   bash temporary_folder_cases.sh CHECK
set -euo pipefail
check=$1
. "$(dirname -- "$0")/checks.sh"
# Were the check killed, each program it started ends on its own after five minutes, and the check
# after the tests ends it before, by its run's mark.
own_folder "folder check"
folder="$work/Ann's tmp"
run="check-$$-$RANDOM"
# When the process of that number started; nothing where it is gone or has ended.
started_at() {
  local line fields
  { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 0
  read -r -a fields <<<"${line##*) }"
  [ "${fields[0]}" = Z ] || echo "${fields[19]}"
}

QUENBROOK_TEST_RUN=$run bash "$check" empty "$folder"
mkdir "$folder/looking"
: > "$folder/left behind"
# Each program: what it is, the folder it works in, and the words of the command that starts it,
# parted by ';' (the folder's name holds a space).
programs=(
  "a program that a test of the run started|$work|env;QUENBROOK_TEST_RUN=$run;TMPDIR=$folder"
  "a shell looking at the folder|$folder/looking|env"
  "a program that was in the folder before|$work|env;OLDPWD=$folder/looking"
  "a program whose temporary folder's name begins as the folder's|$work|env;TMPDIR=$folder-other"
  "a test of another run in the same build|$work|env;QUENBROOK_TEST_RUN=$run-other;TMPDIR=$folder"
)
if [ "$(id -u)" -eq 0 ]; then
  programs+=("another user's program with the run's mark|$work|setpriv;--reuid=65534;--regid=65534;--clear-groups;env;QUENBROOK_TEST_RUN=$run")
fi
pids=() since=()
for program in "${programs[@]}"; do
  IFS='|' read -r what here command <<<"$program"
  IFS=';' read -r -a words <<<"$command"
  ( cd -- "$here" && exec "${words[@]}" sleep 300 ) >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
  pids+=("$pid")
  # Until it sleeps: the run's mark is in its environment from then on.
  for ((tries = 0; tries < 600; tries++)); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$(readlink -f "$(command -v sleep)")" ] || break
    sleep 0.1
  done
  since+=("$(started_at "$pid")")
done
disown -a

status=0
said=$(QUENBROOK_TEST_RUN=$run bash "$check" check "$folder") || status=$?
[ "$status" -eq 1 ] || fail "the check ends with $status, not 1, where a program of its run runs on: $said"
grep -qxF "the tests left this in their temporary folder $folder:" <<<"$said" && grep -qxF "./left behind" <<<"$said" \
  || fail "the check does not list what was left in the folder: $said"
named=$(sed -n 's/^  \([0-9]*\) (.*), ended now$/\1/p' <<<"$said")
[ "$named" = "${pids[0]}" ] || fail "the check names as ended ${named:-nothing}, not ${pids[0]} alone: $said"
for i in "${!programs[@]}"; do
  what=${programs[$i]%%|*}
  if [ "$i" -eq 0 ]; then
    [ -z "$(started_at "${pids[$i]}")" ] || fail "$what runs on after the check"
  else
    [ "$(started_at "${pids[$i]}")" = "${since[$i]}" ] || fail "the check ended $what"
  fi
done
[ "$failed" -ne 0 ] || echo "the check ends and names the program that a test of its run started, and leaves alone the $((${#programs[@]} - 1)) others"
exit "$failed"
