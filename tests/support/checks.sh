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
