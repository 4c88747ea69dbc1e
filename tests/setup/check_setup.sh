#!/usr/bin/env bash
# The setup that the run and test commands share, tried with apt-get -s on machines of other
# kinds: each machine's installed packages are a status file of its own, so the check holds
# whatever this machine has installed. On none of them does the setup remove a package; where no
# LibreOffice Writer is installed it installs the desktop one, and a Writer already installed
# (desktop or without GUI) it leaves as it is.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! apt-cache show libreoffice-writer libreoffice-writer-nogui >/dev/null 2>&1; then
  echo "apt's package lists do not know LibreOffice Writer: run apt-get update" >&2
  exit 1
fi

# A machine with the given packages installed, and what they need: what apt-get would install on
# an empty machine, in those versions, marked installed (without the archive's fields, which dpkg
# refuses in a status file, and with a description where the package lists hold none).
machine() {
  local dir="$work/$1"
  shift
  mkdir -p "$dir"
  : > "$dir/status"
  [ $# -eq 0 ] && return 0
  apt-get -s -o Dir::State::status="$dir/status" install "$@" \
    | awk '/^Inst /{ v = $3; sub(/^\(/, "", v); print $2 "=" v }' > "$dir/packages"
  xargs apt-cache show < "$dir/packages" | awk '
    BEGIN { RS = ""; FS = "\n" }
    {
      name = $1; sub(/^Package: /, "", name)
      if (seen[name]++) next
      described = 0
      for (i = 1; i <= NF; i++) {
        if ($i !~ /^[ \t]/) skip = $i ~ /^(Filename|Size|MD5sum|SHA1|SHA256|SHA512|Description-md5|Tag):/
        if (!skip) print $i
        if ($i ~ /^Description:/) described = 1
        if (i == 1) print "Status: install ok installed"
      }
      if (!described) print "Description: " name
      print ""
    }' > "$dir/status"
  for p in "$@"; do
    [ "$(dpkg-query --admindir="$dir" -W -f='${Status}' "$p")" = "install ok installed" ]
  done
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# One machine, one command: the setup's simulated run there, and what it must do to the Writer.
check() {
  local name=$1 command=$2 writer=$3 out
  local args=(--simulate --admindir "$work/$name")
  [ "$command" = test ] && args+=(--tests)
  echo "== the $command command on a machine with $name"
  if ! out=$(bash "$setup" "${args[@]}" 2>&1); then
    fail "$name, $command command: the setup failed"
  fi
  grep -E '^E: |^setup: |newly installed' <<<"$out" || true
  if grep -q '^Remv ' <<<"$out"; then
    fail "$name, $command command: a package would be removed"
  fi
  # apt-get refuses what would remove a package; only Writer where it conflicts may meet that.
  if [ "$writer" != leaves-out ] && grep -q 'need to be removed' <<<"$out"; then
    fail "$name, $command command: apt-get refused what would remove a package"
  fi
  local installs=no
  grep -qE '^Inst libreoffice-writer(-nogui)? ' <<<"$out" && installs=yes
  case "$writer" in
    installs) [ "$installs" = yes ] || fail "$name, $command command: LibreOffice Writer is not installed" ;;
    keeps) [ "$installs" = no ] || fail "$name, $command command: an installed Writer is replaced" ;;
    leaves-out)
      [ "$installs" = no ] || fail "$name, $command command: Writer would take an installed package away"
      grep -q 'left out' <<<"$out" || fail "$name, $command command: the user is not told Writer was left out" ;;
  esac
}

machine "nothing of LibreOffice"
machine "the desktop Writer" libreoffice-writer
machine "the no-GUI Writer" libreoffice-writer-nogui
machine "the no-GUI Calc and no Writer" libreoffice-calc-nogui

check "nothing of LibreOffice" run installs
check "the desktop Writer" run keeps
check "the no-GUI Writer" run keeps
check "the no-GUI Calc and no Writer" run leaves-out
check "nothing of LibreOffice" test installs
check "the no-GUI Writer" test keeps

[ "$failures" -eq 0 ] || exit 1
echo "the setup removes nothing on any of these machines"
