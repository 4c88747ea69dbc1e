#!/usr/bin/env bash
# Installs on Debian 12 what is missing of what Quenbrook builds with and needs to do its whole
# job; with --tests, also what only the tests need. It never removes a package: apt-get runs with
# --no-remove, so a package that could only come in by taking an installed one away is left out,
# and said so.
#
#   bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR]
#
# --simulate shows what apt-get would do (apt-get -s) and changes nothing; --admindir reads which
# packages are installed from DIR/status instead of this machine's, so that a check can try the
# setup on a machine of another kind.
set -euo pipefail

# What the program builds with, and what it needs while it runs: Qt's own translations, so that
# its file choosers and the buttons of its questions speak the interface language; xdg-utils,
# which opens documents and web addresses; desktop-file-utils, which registers the word
# processor below as the desktop's application for RTF documents.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libicu-dev libsqlite3-dev libmdb3 mdbtools-dev
              qt6-translations-l10n xdg-utils desktop-file-utils)
# What only the tests need: GoogleTest, and for the tests that print documents through LibreOffice
# Writer and AbiWord and read the pages back (scripts/check-pages.sh) poppler-utils, python3 and
# the fonts they measure: Arial, Times New Roman and Courier New stand in as Liberation, CJK names
# need a font that has them.
test_packages=(libgtest-dev abiword poppler-utils python3 fontconfig fonts-liberation2 fonts-dejavu-core fonts-droid-fallback)
# The word processor that opens the documents Preview writes (and prints them to PDF, headless,
# for the tests). A LibreOffice Writer already installed, the desktop one or the one without a
# GUI, is left as it is: the two conflict, so installing one takes the other away.
writer=libreoffice-writer
writers_present=(libreoffice-writer libreoffice-writer-nogui)

tests=0
simulate=0
admindir=/var/lib/dpkg
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --simulate) simulate=1 ;;
    --admindir) admindir="$2"; shift ;;
    *) echo "usage: bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR]" >&2; exit 2 ;;
  esac
  shift
done

installed() {
  [ "$(dpkg-query --admindir="$admindir" -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

packages=("${run_packages[@]}")
[ "$tests" -eq 1 ] && packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
need_writer=1
for p in "${writers_present[@]}"; do
  installed "$p" && need_writer=0
done
[ ${#missing[@]} -eq 0 ] && [ "$need_writer" -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
install() {
  if [ "$simulate" -eq 1 ]; then
    apt-get -s -o Dir::State::status="$admindir/status" --no-remove install "$@"
  else
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-remove "$@"
  fi
}

[ "$simulate" -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ] && ! install "${missing[@]}"; then
  echo "setup: apt-get could not install ${missing[*]} (see above); nothing was removed." >&2
  exit 1
fi
if [ "$need_writer" -eq 1 ] && ! install "$writer"; then
  # Most likely a LibreOffice without a GUI of another kind is installed: Writer's desktop package
  # would take it away.
  echo "setup: $writer was left out (see above), so that nothing installed is removed. Preview opens" \
       "its documents with the desktop's application for RTF documents: install a word processor" \
       "that opens them." >&2
fi
