# Sourced by the checks of the tests' own scripts and builds: a check's failures, each said as it is
# found (the check ends with exit "$failed"), and a folder of its own.
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# own_folder NAME: a folder of the check's own in TMPDIR, named NAME and a few letters, set as work.
# However the check ends, a signal too, each program it started (their numbers in started) is ended
# and the folder removed.
own_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
  started=()
  trap 'for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf -- "$work"' EXIT
  trap 'exit 1' INT TERM HUP
}
# What /proc tells of a process: its name, its state, its parent, its session and when it started,
# set as name, state, parent, session and started (the name may hold anything, brackets and blanks
# too); false where the process is gone.
process_of() {
  local line fields
  { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 1
  name=${line#*(}
  name=${name%) *}
  read -r -a fields <<<"${line##*) }"
  state=${fields[0]}
  parent=${fields[1]}
  session=${fields[3]}
  started=${fields[19]}
}
# end_session LEADER: every process of the session that LEADER leads ended by KILL, as a power cut
# ends them, those in process groups of their own (a build tool's compilers) too.
end_session() {
  local process name state parent session started
  for process in /proc/[0-9]*; do
    ! process_of "${process#/proc/}" || [ "$session" != "$1" ] || kill -KILL "${process#/proc/}" 2>/dev/null || true
  done
}
