#!/usr/bin/env bash
# Installs on Debian 12 what is missing of what Quenbrook builds with and needs to do its whole
# job; with --tests, also what only the tests need. It never removes a package: apt-get runs with
# --no-remove, so a package that could only come in by taking an installed one away is left out,
# and said so.
#
#   bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--xdg-config DIR] [--notices FILE]
#
# --simulate shows what apt-get would do (apt-get -s) and changes nothing; --admindir reads which
# packages are installed from DIR/status instead of this machine's, so that a check can try the
# setup on a machine of another kind. --xdg-config names the system's folder of desktop settings
# (the first of XDG_CONFIG_DIRS, else /etc/xdg); a simulation writes there only when it is given,
# as the folder of the simulated machine. --notices writes what the user should know of how
# documents will open (what the setup tells on standard error as it goes) to FILE as well, one a
# line, for the command that ran it to say again once its own long output is done.
#
# The tests install AbiWord, which the desktop may then take for the application of RTF documents,
# and AbiWord does not keep a label's text on its label. So where the test command's own install
# brings AbiWord, for each type of RTF documents (application/rtf, text/rtf) that no list of
# applications (mimeapps.list) says anything of, it makes the system's default (mimeapps.list in
# that folder), where the desktop Writer is installed, what the lists chose for the other type and
# then Writer, or else removes AbiWord's association there; a user's choice still goes before
# either. The generic xdg-open (under no desktop it knows) reads default applications only,
# never a removal: where it opens RTF documents with AbiWord unasked, or nothing opens them, the
# setup says so.
set -euo pipefail

# What the program builds with, and what it needs while it runs: Qt's own translations, so that
# its file choosers and the buttons of its questions speak the interface language; xdg-utils,
# which opens documents and web addresses; desktop-file-utils, which registers the word
# processor below as the desktop's application for RTF documents.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libicu-dev libsqlite3-dev libmdb3 mdbtools-dev
              qt6-translations-l10n xdg-utils desktop-file-utils)
run_packages+=(iso-codes) # the countries' names, everyday and official, in some 150 languages
# What only the tests need: GoogleTest, and for the tests that print documents through LibreOffice
# Writer and AbiWord and read the pages back (scripts/check-pages.sh) poppler-utils, python3 and
# the fonts they measure: Arial, Times New Roman and Courier New stand in as Liberation, CJK and
# Thai names need a font that has them (DejaVu has Arabic and Hebrew, neither CJK nor Thai).
test_packages=(libgtest-dev abiword poppler-utils python3 fontconfig fonts-liberation2 fonts-dejavu-core fonts-droid-fallback
               fonts-tlwg-loma python3-icu) # python3-icu: ICU's dictionary, which tells where a Thai word ends
# The word processor that opens the documents Preview writes (and prints them to PDF, headless,
# for the tests). A LibreOffice Writer already installed, the desktop one or the one without a
# GUI, is left as it is: the two conflict, so installing one takes the other away.
writer=libreoffice-writer
writers_present=(libreoffice-writer libreoffice-writer-nogui)
# The desktop file of the desktop Writer, the only one of the two that opens documents on a desktop.
writer_desktop=libreoffice-writer.desktop
abiword_desktop=abiword.desktop
rtf_types=(application/rtf text/rtf)
# The setup check asks GIO (gio) which application the desktops built on it open RTF documents with,
# knowing the types as the shared MIME database does (text/rtf another name of application/rtf).
test_packages+=(libglib2.0-bin shared-mime-info)

tests=0
simulate=0
admindir=/var/lib/dpkg
xdg_config=
notices=
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --simulate) simulate=1 ;;
    --admindir) admindir="$2"; shift ;;
    --xdg-config) xdg_config="$2"; shift ;;
    --notices) notices="$2"; shift ;;
    *) echo "usage: bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--xdg-config DIR] [--notices FILE]" >&2
       exit 2 ;;
  esac
  shift
done
if [ -n "$notices" ]; then : > "$notices"; fi
# Tells the user what they should know of how documents will open, and keeps it for the notices.
notice() {
  echo "setup: $*" >&2
  if [ -n "$notices" ]; then echo "setup: $*" >> "$notices"; fi
}

# Which of the packages named above are installed, asked of dpkg once.
declare -A present=()
while read -r name state; do
  if [ "$state" = "install ok installed" ]; then present[$name]=1; fi
done < <(dpkg-query --admindir="$admindir" -W -f='${Package} ${Status}\n' \
           "${run_packages[@]}" "${test_packages[@]}" "${writers_present[@]}" 2>/dev/null || true)
installed() {
  [ -n "${present[$1]:-}" ]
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
brings_abiword=0
[ "$tests" -eq 1 ] && ! installed abiword && brings_abiword=1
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
      notice "$writer was left out (see above), so that nothing installed is removed. Preview opens" \
             "its documents with the desktop's application for RTF documents: install a word processor" \
             "that opens them."
    fi
  fi
fi

# Every entry for RTF documents in the lists of applications that the desktop reads (the user's,
# the administrator's, and the older ones beside the applications), one a line as
# "group<TAB>type<TAB>applications", read as GLib reads them: with CR LF line ends, blanks around
# a group's name, a key or its value, and comments.
rtf_entries() {
  local dirs=("${XDG_CONFIG_HOME:-$HOME/.config}" "$xdg_config") system_dirs data_dirs dir list
  IFS=: read -r -a system_dirs <<<"${XDG_CONFIG_DIRS:-/etc/xdg}"
  IFS=: read -r -a data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
  dirs+=("${system_dirs[@]}" "${XDG_DATA_HOME:-$HOME/.local/share}/applications")
  for dir in "${data_dirs[@]}"; do
    dirs+=("$dir/applications")
  done
  for dir in "${dirs[@]}"; do
    for list in "$dir"/mimeapps.list "$dir"/*-mimeapps.list; do
      [ -f "$list" ] || continue
      awk -v types="${rtf_types[*]}" '
        BEGIN { n = split(types, t, " "); for (i = 1; i <= n; i++) rtf[t[i]] = 1 }
        { sub(/\r$/, ""); sub(/^[ \t]+/, ""); sub(/[ \t]+$/, "") }
        /^\[[^]]*\]$/ { group = substr($0, 2, length($0) - 2); next }
        /^#/ || !/=/ { next }
        { key = $0; sub(/[ \t]*=.*/, "", key); value = $0; sub(/^[^=]*=[ \t]*/, "", value) }
        key in rtf { print group "\t" key "\t" value }' "$list"
    done
  done
}

# Whether an entry for RTF documents in one of the given groups names the given application.
rtf_names() {
  local app=$1
  shift
  rtf_entries | awk -F '\t' -v app="$app" -v groups="$*" '
    BEGIN { n = split(groups, g, ","); for (i = 1; i <= n; i++) wanted[g[i]] = 1 }
    ($1 in wanted) && index(";" $3 ";", ";" app ";") { found = 1 }
    END { exit !found }'
}

# The value of a default for a type of RTF documents that no list names: the applications that the
# lists choose for the other type, then the given one, each once. Desktops built on GIO take
# text/rtf for application/rtf, and rank every list's defaults before any list's added associations,
# so they still open both types with what the lists chose, as before; xdg-mime, which reads only
# the first default, takes that too, not what the desktop's cache names first. Of what the lists
# chose, an application a list removes is left out, and so is a name with a blank or an escape,
# which no desktop reads as given.
rtf_default() {
  rtf_entries | awk -F '\t' -v last="$1" '
    function put(app) {
      if (!(app in removed) && !(app in put_before)) { value = value app ";"; put_before[app] = 1 }
    }
    {
      n = split($3, apps, ";")
      for (i = 1; i <= n; i++) {
        if (apps[i] !~ /^[^[:space:]\\]+$/) continue
        if ($1 == "Default Applications") defaults[++nd] = apps[i]
        else if ($1 == "Added Associations") added[++na] = apps[i]
        else if ($1 == "Removed Associations") removed[apps[i]] = 1
      }
    }
    END {
      for (i = 1; i <= nd; i++) put(defaults[i])
      for (i = 1; i <= na; i++) put(added[i])
      if (!(last in put_before)) value = value last ";"
      print value
    }'
}

# The list with the given entries first in the given group, in the list's own line ends;
# everything else in it stays as it was. The group is the one that xdg-mime and GLib both take for
# it (its name from the line's start, blanks after it), else a new one at the end. Each value ends
# in ";", so that xdg-mime, which reads it up to that, reads no CR with it.
with_entries() {
  local list=$1 group=$2
  shift 2
  if [ -e "$list" ]; then cat -- "$list"; fi | awk -v group="[$group]" -v entries="$*" '
    function add(  n, e, i) { n = split(entries, e, " "); for (i = 1; i <= n; i++) print e[i] eol; added = 1 }
    { line = $0; crlf = sub(/\r$/, "", line); if (NR == 1) eol = crlf ? "\r" : "" }
    { print }
    !added && index(line, group) == 1 && substr(line, length(group) + 1) ~ /^[ \t]*$/ { add() }
    END { if (!added) { if (NR) print eol; print group eol; add() } }'
}

# Puts what the command after the list writes in place of the list: written beside it and moved
# over it, so that no reader meets it half written and no other name of the old file changes, with
# the old one's mode and owner. Where the command fails, the list stays as it was.
replace_list() {
  local list=$1 dir tmp as=()
  shift
  dir=$(dirname "$list")
  if ! mkdir -p "$dir" 2>/dev/null || [ ! -w "$dir" ] || { [ -e "$list" ] && [ ! -O "$list" ]; }; then
    [ "$simulate" -eq 0 ] || return 1
    as=("${sudo_cmd[@]}")
    "${as[@]}" mkdir -p "$dir" || return 1
  fi
  tmp=$("${as[@]}" mktemp "$dir/.mimeapps.list.XXXXXX") || return 1
  if "$@" | "${as[@]}" tee "$tmp" >/dev/null &&
     if [ -e "$list" ]; then
       "${as[@]}" chmod --reference="$list" "$tmp" && "${as[@]}" chown --reference="$list" "$tmp"
     else
       "${as[@]}" chmod 644 "$tmp"
     fi &&
     "${as[@]}" mv -f "$tmp" "$list"; then
    return 0
  fi
  "${as[@]}" rm -f "$tmp"
  return 1
}

given_xdg_config=$xdg_config
if [ -z "$xdg_config" ]; then
  IFS=: read -r xdg_config _ <<<"${XDG_CONFIG_DIRS:-/etc/xdg}"
  [ -n "$xdg_config" ] || xdg_config=/etc/xdg
fi
list="$xdg_config/mimeapps.list"
# A type of RTF documents that a list says anything of is left to that list's choice, even where
# the list says nothing of the other type.
said_types=$(rtf_entries | cut -f 2)
unsaid_types=()
for type in "${rtf_types[@]}"; do
  grep -qxF -- "$type" <<<"$said_types" || unsaid_types+=("$type")
done
if [ "$brings_abiword" -eq 1 ] && [ ${#unsaid_types[@]} -gt 0 ]; then
  entries=()
  documents="RTF documents (${unsaid_types[*]})"
  if [ "$desktop_writer" -eq 1 ]; then
    group="Default Applications"
    value=$(rtf_default "$writer_desktop")
    for type in "${unsaid_types[@]}"; do entries+=("$type=$value"); done
    apps=${value%;}
    apps=${apps//;/, else }
    done_what="$apps is now the application for $documents"
    undone="$apps was not made the application for $documents"
    would="would make $apps the application for $documents"
  else
    group="Removed Associations"
    for type in "${unsaid_types[@]}"; do entries+=("$type=$abiword_desktop;"); done
    done_what="AbiWord's association with $documents is removed"
    undone="AbiWord's association with $documents was not removed"
    would="would remove AbiWord's association with $documents"
  fi
  if [ "$simulate" -eq 1 ] && [ -z "$given_xdg_config" ]; then
    echo "setup: $would in $list"
  elif [ -L "$list" ]; then
    notice "$list is a symbolic link, which is left as it is with the file it leads to, so $undone."
  elif replace_list "$list" with_entries "$list" "$group" "${entries[@]}"; then
    echo "setup: $done_what in $list"
  else
    echo "setup: $list could not be written, so $undone." >&2
    exit 1
  fi
fi

# Preview hands its documents to xdg-open: where that opens them with nothing, or with AbiWord that
# no one chose for them, the user should know now.
opener=$(xdg-mime query default application/rtf 2>/dev/null || true)
if [ "$desktop_writer" -eq 0 ] && [ -z "$opener" ]; then
  notice "no application on this machine opens RTF documents, so Preview cannot open the documents" \
         "it writes; it says where each one is. A word processor with a desktop opens them: LibreOffice" \
         "Writer (package $writer) prints each label in its place."
elif [ "$opener" = "$abiword_desktop" ] && ! rtf_names "$abiword_desktop" "Default Applications,Added Associations"; then
  if rtf_names "$abiword_desktop" "Removed Associations"; then
    said="AbiWord's association with RTF documents is removed for the desktops built on GIO (GNOME"
    said+=" among them), which open them as before, but xdg-open under no such desktop reads no removal"
    said+=" and opens them in AbiWord"
  else
    said="AbiWord, which no one chose for RTF documents, opens them on this machine, Preview's documents too"
  fi
  notice "$said (xdg-mime query default application/rtf answers $abiword_desktop). AbiWord does not" \
         "keep a label's text on its label: LibreOffice Writer with a desktop (package $writer) prints each" \
         "label in its place."
fi
