#!/usr/bin/env bash
# Installs on Debian 12 what is missing of what Quenbrook builds with and needs to do its whole
# job; with --tests, also what only the tests need. It never removes a package: apt-get runs with
# --no-remove, so a package that could only come in by taking an installed one away is left out,
# and said so.
#
#   bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--xdg-config DIR]
#
# --simulate shows what apt-get would do (apt-get -s) and changes nothing; --admindir reads which
# packages are installed from DIR/status instead of this machine's, so that a check can try the
# setup on a machine of another kind. --xdg-config names the system's folder of desktop settings
# (the first of XDG_CONFIG_DIRS, else /etc/xdg); a simulation writes there only when it is given,
# as the folder of the simulated machine.
#
# The tests install AbiWord, which the desktop may then take for the application of RTF documents,
# and AbiWord does not keep a label's text on its label. So where the desktop Writer is installed
# and neither the user nor the administrator chose an application for RTF documents, the test
# command makes Writer the system's default (mimeapps.list in that folder), which any choice of a
# user still overrides. Where no application opens RTF documents, the setup says so.
set -euo pipefail

# What the program builds with, and what it needs while it runs: Qt's own translations, so that
# its file choosers and the buttons of its questions speak the interface language; xdg-utils,
# which opens documents and web addresses; desktop-file-utils, which registers the word
# processor below as the desktop's application for RTF documents.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libicu-dev libsqlite3-dev libmdb3 mdbtools-dev
              qt6-translations-l10n xdg-utils desktop-file-utils)
# What only the tests need: GoogleTest, and for the tests that print documents through LibreOffice
# Writer and AbiWord and read the pages back (scripts/check-pages.sh) poppler-utils, python3 and
# the fonts they measure: Arial, Times New Roman and Courier New stand in as Liberation, CJK and
# Thai names need a font that has them (DejaVu has Arabic and Hebrew, neither CJK nor Thai).
test_packages=(libgtest-dev abiword poppler-utils python3 fontconfig fonts-liberation2 fonts-dejavu-core fonts-droid-fallback
               fonts-tlwg-loma)
# The word processor that opens the documents Preview writes (and prints them to PDF, headless,
# for the tests). A LibreOffice Writer already installed, the desktop one or the one without a
# GUI, is left as it is: the two conflict, so installing one takes the other away.
writer=libreoffice-writer
writers_present=(libreoffice-writer libreoffice-writer-nogui)
# The desktop file of the desktop Writer, the only one of the two that opens documents on a desktop.
writer_desktop=libreoffice-writer.desktop
rtf_types=(application/rtf text/rtf)

tests=0
simulate=0
admindir=/var/lib/dpkg
xdg_config=
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --simulate) simulate=1 ;;
    --admindir) admindir="$2"; shift ;;
    --xdg-config) xdg_config="$2"; shift ;;
    *) echo "usage: bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--xdg-config DIR]" >&2; exit 2 ;;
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

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
install() {
  if [ "$simulate" -eq 1 ]; then
    apt-get -s -o Dir::State::status="$admindir/status" --no-remove install "$@"
  else
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-remove "$@"
  fi
}

desktop_writer=0
installed "$writer" && desktop_writer=1
if [ ${#missing[@]} -gt 0 ] || [ "$need_writer" -eq 1 ]; then
  [ "$simulate" -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
  if [ ${#missing[@]} -gt 0 ] && ! install "${missing[@]}"; then
    echo "setup: apt-get could not install ${missing[*]} (see above); nothing was removed." >&2
    exit 1
  fi
  if [ "$need_writer" -eq 1 ]; then
    if install "$writer"; then
      desktop_writer=1
    else
      # Most likely a LibreOffice without a GUI of another kind is installed: Writer's desktop
      # package would take it away.
      echo "setup: $writer was left out (see above), so that nothing installed is removed. Preview opens" \
           "its documents with the desktop's application for RTF documents: install a word processor" \
           "that opens them." >&2
    fi
  fi
fi

# Whether a user's or the administrator's list of default applications already names one for RTF
# documents, in any of the folders where the desktop looks for that choice.
rtf_chosen() {
  local dirs=("${XDG_CONFIG_HOME:-$HOME/.config}" "$xdg_config") system_dirs dir list
  IFS=: read -r -a system_dirs <<<"${XDG_CONFIG_DIRS:-/etc/xdg}"
  dirs+=("${system_dirs[@]}" "${XDG_DATA_HOME:-$HOME/.local/share}/applications")
  for dir in "${dirs[@]}"; do
    for list in "$dir"/mimeapps.list "$dir"/*-mimeapps.list; do
      [ -f "$list" ] || continue
      awk '/^\[/ { defaults = ($0 == "[Default Applications]") }
           defaults && /^(application|text)\/rtf=/ { found = 1 }
           END { exit !found }' "$list" && return 0
    done
  done
  return 1
}

# The list with Writer added to its default applications; everything else in it stays as it was.
with_writer_default() {
  { [ -f "$1" ] && cat "$1"; true; } | awk -v app="$writer_desktop" -v types="${rtf_types[*]}" '
    function add(  n, t, i) { n = split(types, t, " "); for (i = 1; i <= n; i++) print t[i] "=" app; added = 1 }
    { print }
    $0 == "[Default Applications]" && !added { add() }
    END { if (!added) { if (NR) print ""; print "[Default Applications]"; add() } }'
}

given_xdg_config=$xdg_config
if [ -z "$xdg_config" ]; then
  IFS=: read -r xdg_config _ <<<"${XDG_CONFIG_DIRS:-/etc/xdg}"
  [ -n "$xdg_config" ] || xdg_config=/etc/xdg
fi
if [ "$tests" -eq 1 ] && [ "$desktop_writer" -eq 1 ] && ! rtf_chosen; then
  list="$xdg_config/mimeapps.list"
  if [ "$simulate" -eq 1 ] && [ -z "$given_xdg_config" ]; then
    echo "setup: would make $writer_desktop the application for RTF documents in $list"
  else
    content=$(with_writer_default "$list")
    if [ -w "$list" ] || { [ ! -e "$list" ] && mkdir -p "$xdg_config" 2>/dev/null && [ -w "$xdg_config" ]; }; then
      printf '%s\n' "$content" > "$list"
    elif [ "$simulate" -eq 0 ]; then
      "${sudo_cmd[@]}" mkdir -p "$xdg_config"
      printf '%s\n' "$content" | "${sudo_cmd[@]}" tee "$list" >/dev/null
    else
      echo "setup: $list cannot be written" >&2
      exit 1
    fi
    echo "setup: $writer_desktop is now the application for RTF documents ($list)"
  fi
fi

# Preview hands its documents to the desktop; where nothing takes them, the user should know now.
if [ "$desktop_writer" -eq 0 ] && [ -z "$(xdg-mime query default application/rtf 2>/dev/null || true)" ]; then
  echo "setup: no application on this machine opens RTF documents, so Preview cannot open the documents" \
       "it writes; it says where each one is. A word processor with a desktop opens them: LibreOffice" \
       "Writer (package $writer) prints each label in its place." >&2
fi
