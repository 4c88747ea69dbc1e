#!/usr/bin/env bash
# The setup that the run and test commands share, tried with apt-get -s on machines of other
# kinds, side by side: each machine's installed packages are a status file of its own, and its
# desktop's folders (the applications that open RTF documents, the user's and the administrator's
# lists of choices) folders of its own, so the check holds whatever this machine has installed. On
# none of them does the setup remove a package; where no LibreOffice Writer is installed it
# installs the desktop one, and a Writer already installed (desktop or without GUI) it leaves as it
# is. After the test command RTF documents open as they did before it, where its own AbiWord came
# in, with the desktop Writer wherever it is installed and no one chose otherwise: as both the
# generic xdg-open (through xdg-mime) and the desktops built on GIO see it, and where a list of
# choices names them, those desktops open them as before. Where nothing, or an AbiWord no one
# chose, opens them, the setup says so, and the test and run commands say it again below their own
# output.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The check never changes this machine, even with a setup that forgets it only simulates: apt-get
# and sudo come first on the PATH as stand-ins that let a simulation through and refuse the rest.
# The same simulation on the same machine gives the same answer, and the cases run side by side
# ask many alike: each is worked out once, while those asking it again wait, and kept.
export QB_REAL_APT_GET QB_REFUSED="$work/refused" QB_ANSWERS="$work/answers" QB_APT_LISTS= QB_APT_CACHE=
QB_REAL_APT_GET=$(command -v apt-get)
mkdir "$work/bin" "$work/answers"
cat > "$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
simulated=no
status=/dev/null
for argument in "$@"; do
  case "$argument" in
    -s|--simulate|--just-print|--dry-run|--recon|--no-act) simulated=yes ;;
    Dir::State::status=*) status=${argument#*=} ;;
  esac
done
if [ "$simulated" = no ]; then
  echo "refused: apt-get $*" | tee -a "$QB_REFUSED" >&2
  exit 100
fi
answer="$QB_ANSWERS/$({ printf '%s\n' "$@"; cat "$status" 2>/dev/null; } | md5sum | cut -d ' ' -f 1)"
exec 9> "$answer.lock"
flock 9
if [ ! -e "$answer.status" ]; then
  if [ -n "$QB_APT_LISTS" ]; then
    "$QB_REAL_APT_GET" -o "Dir::State::Lists=$QB_APT_LISTS" -o "Dir::Cache::srcpkgcache=$QB_APT_CACHE" \
      -o Dir::Cache::pkgcache= "$@" > "$answer.out" 2> "$answer.err"
  else
    "$QB_REAL_APT_GET" "$@" > "$answer.out" 2> "$answer.err"
  fi
  echo $? > "$answer.status"
fi
cat "$answer.out"
cat "$answer.err" >&2
exit "$(cat "$answer.status")"
STANDIN
cat > "$work/bin/sudo" <<'STANDIN'
#!/bin/sh
[ "$1" = apt-get ] && shift && exec apt-get "$@"
echo "refused: sudo $*" | tee -a "$QB_REFUSED" >&2
exit 1
STANDIN
chmod +x "$work/bin/apt-get" "$work/bin/sudo"
export PATH="$work/bin:$PATH"

if ! command -v gio >/dev/null || [ ! -f /usr/share/mime/aliases ]; then
  echo "gio, which tells the application that desktops built on GIO open a document with, or the shared" \
       "MIME database it knows the types by is missing: run bash scripts/setup.sh --tests" >&2
  exit 1
fi
if ! apt-cache show libreoffice-writer libreoffice-writer-nogui >/dev/null 2>&1; then
  echo "apt's package lists do not know LibreOffice Writer: run apt-get update" >&2
  exit 1
fi

# apt reads its package lists afresh for every simulation where the machine keeps no cache of them
# (Debian's container images keep none, and keep the lists compressed, so that apt unpacks a list
# from its start for every package it looks up): every simulation here reads the same lists,
# unpacked once into the check's own folder, through a cache of them made once before the machines
# ask side by side. Where the lists cannot be unpacked, apt reads them as they are.
unpack_lists() {
  local list name
  mkdir "$work/lists" || return 1
  for list in /var/lib/apt/lists/*; do
    [ -f "$list" ] || continue
    name=$(basename "$list")
    case "$name" in
      *_InRelease | *_Release | *_Release.gpg | *_Packages) cp "$list" "$work/lists/" || return 1 ;;
      *_Packages.lz4 | *_Packages.gz | *_Packages.xz | *_Packages.bz2 | *_Packages.zst | *_Packages.lzma)
        /usr/lib/apt/apt-helper cat-file "$list" > "$work/lists/${name%.*}" || return 1 ;;
    esac
  done
  "$QB_REAL_APT_GET" -s -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::srcpkgcache=$work/srcpkgcache.bin" \
    -o Dir::Cache::pkgcache= -o Dir::State::status=/dev/null install apt >/dev/null 2>&1
}
apt_options=()
if unpack_lists; then
  QB_APT_LISTS="$work/lists" QB_APT_CACHE="$work/srcpkgcache.bin"
  apt_options=(-o "Dir::State::Lists=$QB_APT_LISTS" -o "Dir::Cache::srcpkgcache=$QB_APT_CACHE" -o Dir::Cache::pkgcache=)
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
  xargs apt-cache "${apt_options[@]}" show < "$dir/packages" | awk '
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

failures="$work/failures"
: > "$failures"
fail() {
  echo "FAIL: $*" >&2
  echo "$*" >> "$failures"
}

# The given command in the background, beside the others and no more at once than this machine has
# cores, under set -e as if alone; its output is kept for printing in order at the end, and how it
# ended beside it. Its process is left in "started".
logs=()
side_by_side() {
  local log="$work/log.${#logs[@]}"
  logs+=("$log")
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
  ( set +e; ( set -e; "$@" ); echo $? > "$log.status" ) > "$log" 2>&1 &
  started=$!
}

# Whether the commands started side by side with the given logs ended well.
ended_well() {
  local log
  for log in "$@"; do
    [ "$(cat "$log.status" 2>/dev/null)" = 0 ] || return 1
  done
}

# Waits for every command started side by side, prints their output in the order they started,
# and counts each that broke off.
all_done() {
  local log
  wait
  for log in "${logs[@]}"; do
    cat "$log"
    ended_well "$log" || fail "a step broke off: $(head -c 300 "$log")"
  done
}

# The desktop's folders of a machine as a command leaves its packages: the applications given,
# each opening RTF documents, named in the system's cache in the order update-desktop-database
# writes them (AbiWord before Writer), and no list of choices. The types are this machine's shared
# MIME database, linked and only read, in which text/rtf is another name of application/rtf, so
# that GIO takes the two for one as on a real desktop.
desktop() {
  local dir=$1 app cache=
  shift
  mkdir -p "$dir/usr/share/applications" "$dir/etc/xdg" "$dir/home/.config" "$dir/home/.local/share"
  ln -s /usr/share/mime "$dir/usr/share/mime"
  for app in "$@"; do
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true %%U\nMimeType=application/rtf;text/rtf;\n' \
      "$app" > "$dir/usr/share/applications/$app.desktop"
    cache+="$app.desktop;"
  done
  if [ -n "$cache" ]; then
    printf '[MIME Cache]\napplication/rtf=%s\ntext/rtf=%s\n' "$cache" "$cache" > "$dir/usr/share/applications/mimeinfo.cache"
  fi
}

# Runs a command as on the machine whose desktop folders are in the given folder, with nothing of
# this machine's desktop session showing through (GIO without the desktop's own file services).
on_machine() {
  local dir=$1
  shift
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u MATE_DESKTOP_SESSION_ID -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
    XDG_CONFIG_DIRS="$dir/etc/xdg" XDG_DATA_DIRS="$dir/usr/share" GIO_USE_VFS=local LC_ALL=C "$@"
}

# Every line of every file under a folder, after its name: what must stay as it is.
contents() {
  local file
  (cd "$1" && find . -type f | sort | while read -r file; do sed "s|^|$file: |" "$file"; done)
}

# Every file of a machine's desktop folders outside the user's home, with its lines, and every
# symbolic link, with where it leads, but for the administrator's list where it is a file: what
# the setup must leave as it is.
machine_state() {
  local file
  (cd "$1" && find . -path ./home -prune -o \( -type l -o -type f ! -path ./etc/xdg/mimeapps.list \) -print | sort |
     while read -r file; do
       if [ -L "$file" ]; then echo "$file -> $(readlink "$file")"; else sed "s|^|$file: |" "$file"; fi
     done)
}

# The application that desktops built on GIO open a document of the given type with, "none" for none.
gio_default() {
  on_machine "$1" gio mime "$2" | sed -n '1{s/^Default application for .*: //p;s/^No default applications for .*/none/p}'
}

# The desktop's folders of a machine for a command, or for another case given: without blanks in
# their path, which xdg-mime's search of the system's cache cannot take.
desktop_of() {
  local name="$1-$2"
  echo "$work/desktops/${name//[^A-Za-z]/_}"
}

# What the setup says, each when it must, and keeps for the command that ran it to say again at
# its end: that nothing opens RTF documents, that AbiWord that no one chose opens them, that a list
# behind a symbolic link is left as it is, that Writer was left out.
notices=(nothing abiword link left)
declare -A notice_text=(
  [nothing]='no application on this machine opens RTF documents'
  [abiword]="AbiWord does not keep a label's text on its label"
  [link]='is a symbolic link, which is left as it is'
  [left]='was left out'
)

# One machine, one command: the setup's simulated run there, what it must do to the Writer, the
# application that opens RTF documents after it as xdg-mime and as GIO see it ("none": nothing
# does; two joined by a comma where application/rtf and text/rtf differ, in that order), and what
# the setup must tell (the notices above, joined by commas, or "-"). The desktop's folders are
# those of the command unless another case is named. Where a list of choices names RTF documents,
# GIO must answer after the setup as before it: the lists' choice holds.
check() {
  local name=$1 command=$2 writer=$3 rtf=$4 gio_rtf=$5 told=$6 out
  local dir
  dir=$(desktop_of "$name" "${7:-$command}")
  local kept="$dir.notices"
  local args=(--simulate --admindir "$work/$name" --xdg-config "$dir/etc/xdg" --notices "$kept")
  [ "$command" = test ] && args+=(--tests)
  local list="$dir/etc/xdg/mimeapps.list"
  local what="$name${7:+ ($7)}, $command command"
  echo "== the $command command on a machine with $name${7:+ ($7)}"
  local home_before admin_before state_before list_before=
  home_before=$(contents "$dir/home")
  admin_before=$(contents "$dir/etc/xdg")
  state_before=$(machine_state "$dir")
  if [ -f "$list" ] && [ ! -L "$list" ]; then
    list_before="$(stat -c '%i %a' "$list") $(md5sum < "$list")"
  fi
  local type answer want gio_want chosen=no
  local -A before=()
  grep -qsE '^[[:space:]]*(application|text)/rtf[[:space:]]*=' "$dir/home/.config/mimeapps.list" "$list" && chosen=yes
  if [ "$chosen" = yes ]; then
    for type in application/rtf text/rtf; do
      before[$type]=$(gio_default "$dir" "$type")
    done
  fi
  if ! out=$(on_machine "$dir" bash "$setup" "${args[@]}" 2>&1); then
    fail "$what: the setup failed"
  fi
  grep -E '^E: |^setup: |^refused: |newly installed' <<<"$out" || true
  if grep -q '^Remv ' <<<"$out"; then
    fail "$what: a package would be removed"
  fi
  # apt-get refuses what would remove a package; only Writer where it conflicts may meet that.
  if [ "$writer" != leaves-out ] && grep -q 'need to be removed' <<<"$out"; then
    fail "$what: apt-get refused what would remove a package"
  fi
  local installs=no
  grep -qE '^Inst libreoffice-writer(-nogui)? ' <<<"$out" && installs=yes
  case "$writer" in
    installs) [ "$installs" = yes ] || fail "$what: LibreOffice Writer is not installed" ;;
    keeps) [ "$installs" = no ] || fail "$what: an installed Writer is replaced" ;;
    leaves-out) [ "$installs" = no ] || fail "$what: Writer would take an installed package away" ;;
  esac
  for type in application/rtf text/rtf; do
    if [ "$type" = application/rtf ]; then
      want=${rtf%%,*} gio_want=${gio_rtf%%,*}
    else
      want=${rtf##*,} gio_want=${gio_rtf##*,}
    fi
    answer=$(on_machine "$dir" xdg-mime query default "$type")
    echo "   $type opens with ${answer:-nothing}"
    [ "${answer:-none}" = "$want" ] || fail "$what: $type opens with ${answer:-nothing}, not $want"
    answer=$(gio_default "$dir" "$type")
    echo "   $type opens with $answer on a desktop built on GIO${before[$type]:+ (with the lists as they were: ${before[$type]})}"
    [ "$answer" = "$gio_want" ] || fail "$what: $type opens with $answer on a desktop built on GIO, not $gio_want"
    [ "$chosen" = no ] || [ "$answer" = "${before[$type]}" ] \
      || fail "$what: the lists chose for RTF documents, but $type opens with $answer on a desktop built on GIO, not ${before[$type]} as before"
  done
  local notice said
  for notice in "${notices[@]}"; do
    said=no
    grep -qF -- "${notice_text[$notice]}" <<<"$out" && said=yes
    if [ "$said" = yes ]; then
      [[ ",$told," == *",$notice,"* ]] || fail "$what: the setup says \"${notice_text[$notice]}\""
    else
      [[ ",$told," != *",$notice,"* ]] || fail "$what: the setup does not say \"${notice_text[$notice]}\""
    fi
    if grep -qF -- "${notice_text[$notice]}" "$kept" 2>/dev/null; then
      [ "$said" = yes ] || fail "$what: the setup keeps \"${notice_text[$notice]}\" for saying again, unsaid"
    else
      [ "$said" = no ] || fail "$what: the setup does not keep \"${notice_text[$notice]}\" for saying again"
    fi
  done
  [ "$(contents "$dir/home")" = "$home_before" ] || fail "$what: the user's settings changed"
  [ "$(machine_state "$dir")" = "$state_before" ] \
    || fail "$what: more than the administrator's list changed: $(diff <(echo "$state_before") <(machine_state "$dir") | head -4 | tr '\n' ' ')"
  local line
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    grep -qxF -- "${line#*: }" "$list" \
      || fail "$what: the administrator's list lost \"${line#*: }\""
  done <<<"$admin_before"
  if [ -f "$list" ] && [ ! -L "$list" ]; then
    local twice
    twice=$(sed -n 's/\r$//; s/^[ \t]*\(\[[^]]*\]\)[ \t]*$/\1/p' "$list" | sort | uniq -d)
    [ -z "$twice" ] || fail "$what: the administrator's list has $twice twice"
    if [ -z "$list_before" ]; then
      [ "$(stat -c %a "$list")" = 644 ] || fail "$what: the administrator's new list is not for every user to read"
    elif [ "${list_before#* * }" != "$(md5sum < "$list")" ]; then
      # A list rewritten where it stands is met half written by a reader, and changes with it
      # every other name of the old file.
      [ "${list_before%% *}" != "$(stat -c %i "$list")" ] \
        || fail "$what: the administrator's list was rewritten where it stands, not replaced"
      local mode=${list_before#* }
      [ "${mode%% *}" = "$(stat -c %a "$list")" ] || fail "$what: the administrator's list lost its mode"
    fi
  fi
}

# The test and run commands say again what the setup keeps for them, below their own long output:
# the test command last of all, its tests failed or passed, the run command as the program starts.
# They run in a copy of the scripts' folder beside a setup that only keeps a notice, and a build,
# tests and a program of stand-ins.
callers() {
  local copy="$work/callers" out notice="setup: a notice kept for the end"
  mkdir -p "$copy/scripts" "$copy/bin" "$copy/build/bin"
  cp "$(dirname "$setup")/test.sh" "$(dirname "$setup")/run.sh" "$copy/scripts/"
  cat > "$copy/scripts/setup.sh" <<'STANDIN'
#!/bin/sh
while [ $# -gt 0 ]; do
  [ "$1" = --notices ] && echo "setup: a notice kept for the end" > "$2"
  shift
done
echo "setup: done"
STANDIN
  cat > "$copy/bin/cmake" <<'STANDIN'
#!/bin/sh
echo "cmake $*"
while [ $# -gt 0 ]; do
  [ "$1" = -B ] && mkdir -p "$2"
  shift
done
STANDIN
  cat > "$copy/bin/ctest" <<'STANDIN'
#!/bin/sh
echo "50% tests passed, 1 tests failed out of 2"
exit 8
STANDIN
  printf '#!/bin/sh\necho "the program starts"\n' > "$copy/build/bin/quenbrook"
  chmod +x "$copy/bin/cmake" "$copy/bin/ctest" "$copy/build/bin/quenbrook"
  if out=$(PATH="$copy/bin:$PATH" TMPDIR="$copy" bash "$copy/scripts/test.sh" 2>&1); then
    fail "the test command ends well where its tests fail"
  fi
  grep -q '^50% tests passed' <<<"$out" || fail "the test command ran no tests: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
  [ "$(tail -n 1 <<<"$out")" = "$notice" ] \
    || fail "the test command does not end on what the setup kept for its end: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
  out=$(PATH="$copy/bin:$PATH" TMPDIR="$copy" bash "$copy/scripts/run.sh" 2>&1) || fail "the run command failed"
  [ "$(tail -n 2 <<<"$out")" = "$notice"$'\n'"the program starts" ] \
    || fail "the run command does not say what the setup kept as the program starts: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
}

machine "nothing of LibreOffice"

desktop "$(desktop_of "nothing of LibreOffice" run)" libreoffice-writer
desktop "$(desktop_of "the desktop Writer" run)" libreoffice-writer
desktop "$(desktop_of "the no-GUI Writer" run)"
desktop "$(desktop_of "the no-GUI Calc and no Writer" run)"
desktop "$(desktop_of "nothing of LibreOffice" test)" abiword libreoffice-writer
desktop "$(desktop_of "the desktop Writer" test)" abiword libreoffice-writer
desktop "$(desktop_of "the desktop Writer and AbiWord" test)" abiword libreoffice-writer
desktop "$(desktop_of "the no-GUI Writer" test)" abiword
# The administrator's list of other choices, which the setup adds to and keeps, with its mode.
printf '[Added Associations]\ntext/html=vim.desktop;\n\n[Default Applications]\ntext/plain=vim.desktop\n' \
  > "$(desktop_of "nothing of LibreOffice" test)/etc/xdg/mimeapps.list"
chmod 640 "$(desktop_of "nothing of LibreOffice" test)/etc/xdg/mimeapps.list"

# Lists of choices as the desktop reads them and the setup has to, each a case of the test command
# beside the desktop Writer.
cases=("AbiWord the user's choice" "AbiWord the user's choice in CR LF" "AbiWord the user's added association"
       "a list in CR LF with a blank after a group's name" "the list behind a symbolic link"
       "the list behind a dangling symbolic link" "the user's added association for text/rtf only")
for case in "${cases[@]}"; do
  desktop "$(desktop_of "the desktop Writer" "$case")" abiword libreoffice-writer
done
printf '[Default Applications]\napplication/rtf=abiword.desktop\n' \
  > "$(desktop_of "the desktop Writer" "AbiWord the user's choice")/home/.config/mimeapps.list"
printf '[Default Applications]\r\napplication/rtf=abiword.desktop\r\ntext/rtf=abiword.desktop\r\n' \
  > "$(desktop_of "the desktop Writer" "AbiWord the user's choice in CR LF")/home/.config/mimeapps.list"
printf '[Added Associations]\napplication/rtf=abiword.desktop;\ntext/rtf=abiword.desktop;\n' \
  > "$(desktop_of "the desktop Writer" "AbiWord the user's added association")/home/.config/mimeapps.list"
printf '[Added Associations]\r\ntext/html=vim.desktop;\r\n\r\n[Default Applications] \r\ntext/plain=vim.desktop\r\n' \
  > "$(desktop_of "the desktop Writer" "a list in CR LF with a blank after a group's name")/etc/xdg/mimeapps.list"
dir=$(desktop_of "the desktop Writer" "the user's added association for text/rtf only")
printf '[Desktop Entry]\nType=Application\nName=vim\nExec=true %%F\nMimeType=text/plain;\n' \
  > "$dir/usr/share/applications/vim.desktop"
printf '[Added Associations]\ntext/rtf=vim.desktop;\n' > "$dir/home/.config/mimeapps.list"
dir=$(desktop_of "the desktop Writer" "the list behind a symbolic link")
mkdir "$dir/dotfiles"
printf '[Default Applications]\ntext/plain=vim.desktop\n' > "$dir/dotfiles/mimeapps.list"
ln -s ../../dotfiles/mimeapps.list "$dir/etc/xdg/mimeapps.list"
dir=$(desktop_of "the desktop Writer" "the list behind a dangling symbolic link")
mkdir "$dir/dotfiles"
ln -s ../../dotfiles/mimeapps.list "$dir/etc/xdg/mimeapps.list"

# The machine without packages needs nothing made, and its cases take longest: they start first,
# beside the making of the others.
callers
side_by_side check "nothing of LibreOffice" run installs libreoffice-writer.desktop libreoffice-writer.desktop -
side_by_side check "nothing of LibreOffice" test installs libreoffice-writer.desktop libreoffice-writer.desktop -
machines=()
side_by_side machine "the desktop Writer" libreoffice-writer
machines+=("$started")
side_by_side machine "the desktop Writer and AbiWord" libreoffice-writer abiword
machines+=("$started")
side_by_side machine "the no-GUI Writer" libreoffice-writer-nogui
machines+=("$started")
side_by_side machine "the no-GUI Calc and no Writer" libreoffice-calc-nogui
machines+=("$started")
wait "${machines[@]}" || true
if ! ended_well "${logs[@]:2}"; then
  all_done
  exit 1
fi

side_by_side check "the desktop Writer" run keeps libreoffice-writer.desktop libreoffice-writer.desktop -
side_by_side check "the no-GUI Writer" run keeps none none nothing
side_by_side check "the no-GUI Calc and no Writer" run leaves-out none none nothing,left
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop libreoffice-writer.desktop -
# AbiWord there before the test command: it stays the application no one chose, and the user is told.
side_by_side check "the desktop Writer and AbiWord" test keeps abiword.desktop abiword.desktop abiword
# Nothing opened RTF documents before the test command's AbiWord, and nothing does on a desktop
# built on GIO after it; the generic xdg-open takes AbiWord, and the user is told.
side_by_side check "the no-GUI Writer" test keeps abiword.desktop none abiword
# The user chose AbiWord for application/rtf only: GIO takes text/rtf for the same type, and the
# default written for text/rtf names the user's AbiWord first, so that xdg-mime takes it too.
side_by_side check "the desktop Writer" test keeps abiword.desktop abiword.desktop - "AbiWord the user's choice"
side_by_side check "the desktop Writer" test keeps abiword.desktop abiword.desktop - "AbiWord the user's choice in CR LF"
side_by_side check "the desktop Writer" test keeps abiword.desktop abiword.desktop - "AbiWord the user's added association"
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop libreoffice-writer.desktop - \
  "a list in CR LF with a blank after a group's name"
# text/rtf is the user's, application/rtf no one's: the default written for application/rtf names
# the user's vim first, then Writer, so GIO, which takes text/rtf for application/rtf and any
# default before any added association, still opens both with vim, and xdg-mime application/rtf
# with vim, not AbiWord. xdg-mime reads no added association, so text/rtf there goes to the first
# the desktop's cache names, AbiWord.
side_by_side check "the desktop Writer" test keeps vim.desktop,abiword.desktop vim.desktop - \
  "the user's added association for text/rtf only"
side_by_side check "the desktop Writer" test keeps abiword.desktop abiword.desktop link,abiword "the list behind a symbolic link"
side_by_side check "the desktop Writer" test keeps abiword.desktop abiword.desktop link,abiword \
  "the list behind a dangling symbolic link"
all_done

if [ -s "$work/refused" ]; then
  fail "the setup tried to change this machine: $(tr '\n' ';' < "$work/refused")"
fi
[ -s "$failures" ] && exit 1
echo "the setup removes nothing on any of these machines and leaves RTF documents opening as they did, with" \
     "the desktop Writer wherever it is installed and no one chose otherwise"
