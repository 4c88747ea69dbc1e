#!/usr/bin/env bash
# The setup that the run and test commands share, tried with apt-get -s on machines of other
# kinds, side by side: each machine's installed packages are a status file of its own, and its
# desktop's folders (the applications that open RTF documents, the user's and the administrator's
# lists of choices) folders of its own, so the check holds whatever this machine has installed. On
# none of them does the setup remove a package; where no LibreOffice Writer is installed it
# installs the desktop one, and a Writer already installed (desktop or without GUI) it leaves as it
# is. The test command brings AbiWord's libraries and data, unpacks the abiword package for the
# tests where no AbiWord is installed (and desktop-file-utils where it is not), and installs no
# package that makes AbiWord an application of the desktop: it writes no list of choices, installs
# no desktop-file-utils, whose trigger would rewrite the desktop's cache of applications, and RTF documents open after it as they did
# before, as both the generic xdg-open (through xdg-mime) and the desktops built on GIO see it.
# Where nothing, or AbiWord, opens them, the setup says so, and the test and run commands say it
# again below their own output. apt-get installs unattended, through sudo as a user who is not
# root, and the check holds from a shell opened with sudo as well. The Writer the setup installs
# opens on Wayland alone; where the user's cannot, and the session has no X, the setup says so.
# The run command, without a graphical session it can reach, says so before it sets up or builds
# anything. Every program the tests run is there on a minimal Debian 12 after the test command,
# which adds no session to a login screen. Run as root in a user's clone, the commands install as
# root and do all else as the user; the user's own run names what a run as root left in its way,
# with the command that removes it, and both commands refuse a clone whose path the build cannot
# take, before anything.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh"
work=$(mktemp -d)
# Unix sockets, whose path holds 108 bytes, and what a user other than root must reach, are in a
# folder of the short /tmp: the temporary folder may lie as deep as the clone.
short=$(mktemp -d /tmp/quenbrook-check.XXXXXX)
# The user's clone that the commands run in as root, then as that user, in folders named as people
# name them.
owned="$short/Ann's \$HOME – Prüfung"
trap 'rm -rf "$work" "$short"' EXIT

# The check never changes this machine, even with a setup that forgets it only simulates: apt-get,
# apt-cache and sudo come first on the PATH as stand-ins that let a simulation through and refuse
# the rest. The same simulation on the same machine gives the same answer, and the cases run side
# by side ask many alike: each is worked out once, while those asking it again wait, and kept. The
# stand-ins read where things are from a file beside them, since sudo passes on few variables.
mkdir "$work/bin" "$work/answers" "$work/user"
# Each value as one word of sh, which reads the file: single-quoted as the commands quote a path
# (bash's %q writes letters beyond ASCII as $'\NNN' in a POSIX locale, which sh does not read).
. "$(dirname "$setup")/owner.sh"
printf 'QB_REAL_APT_GET=%s QB_REAL_APT_CACHE=%s QB_REFUSED=%s QB_ANSWERS=%s QB_APT_LISTS= QB_APT_CACHE=\n' \
  "$(quoted "$(command -v apt-get)")" "$(quoted "$(command -v apt-cache)")" "$(quoted "$work/refused")" \
  "$(quoted "$work/answers")" > "$work/bin/settings"
. "$work/bin/settings"
# An install tells whether it came through sudo, by what the sudo below sets (SUDO_USER and the like
# tell nothing: a shell opened with sudo passes them on to all it runs), and whether
# DEBIAN_FRONTEND=noninteractive reached it, unattended.
cat > "$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
. "$(dirname "$0")/settings"
simulated=no
installs=no
status=/dev/null
for argument in "$@"; do
  case "$argument" in
    -s|--simulate|--just-print|--dry-run|--recon|--no-act) simulated=yes ;;
    Dir::State::status=*) status=${argument#*=} ;;
    install) installs=yes ;;
  esac
done
if [ "$simulated" = no ]; then
  echo "refused: apt-get $*" | tee -a "$QB_REFUSED" >&2
  exit 100
fi
if [ "$installs" = yes ]; then
  echo "apt-get stand-in: install ${QB_THROUGH_SUDO:+through sudo }with DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >&2
fi
answer="$QB_ANSWERS/$({ basename "$0"; printf '%s\n' "$@"; cat "$status" 2>/dev/null; } | md5sum | cut -d ' ' -f 1)"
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
# sudo runs apt-get, alone or after env with variables to set, and nothing else. It resets the
# environment as sudo's env_reset does: of what is set before it, it keeps the terminal, the
# display and the language, and drops the rest (DEBIAN_FRONTEND among them); its PATH is sudo's
# secure_path, with the stand-ins first. It sets what sudo sets, and a mark of its own.
cat > "$work/bin/sudo" <<'STANDIN'
#!/bin/bash
. "$(dirname "$0")/settings"
command=("$@")
i=0
if [ "${command[0]-}" = env ]; then
  i=1
  while [[ "${command[i]-}" =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do i=$((i + 1)); done
fi
if [ "${command[i]-}" != apt-get ]; then
  echo "refused: sudo $*" | tee -a "$QB_REFUSED" >&2
  exit 1
fi
kept=()
for variable in TERM DISPLAY XAUTHORITY LANG LANGUAGE LC_ALL TZ; do
  [ -z "${!variable+set}" ] || kept+=("$variable=${!variable}")
done
exec env -i "${kept[@]}" PATH="$(dirname "$0"):/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin" \
  HOME=/root USER=root LOGNAME=root SHELL=/bin/bash SUDO_USER="${USER:-user}" SUDO_COMMAND="$*" QB_THROUGH_SUDO=yes "$@"
STANDIN
# apt-cache only reads: it asks the same lists, and its answers are kept alike.
sed 's/QB_REAL_APT_GET/QB_REAL_APT_CACHE/g; s/simulated=no$/simulated=yes/' "$work/bin/apt-get" > "$work/bin/apt-cache"
# The setup runs as a user who is not root (uid QB_UID, 1000 unless set), as a newcomer does: id
# answers so on the setup's PATH alone.
cat > "$work/user/id" <<STANDIN
#!/bin/sh
[ "\$*" = -u ] && echo "\${QB_UID:-1000}" && exit 0
exec $(command -v id) "\$@"
STANDIN
chmod +x "$work/bin/apt-get" "$work/bin/apt-cache" "$work/bin/sudo" "$work/user/id"
export PATH="$work/bin:$PATH"

# gio tells the application that desktops built on GIO open a document with, knowing the types by
# the shared MIME database; xdg-mime tells the one xdg-open takes.
. "$(dirname "$0")/../programs.sh"
while read -r program _; do
  if ! program_path "$program" >/dev/null; then
    program_missing "$program" >&2
    exit 1
  fi
done < <(programs_run_by check-setup)
if [ ! -f /usr/share/mime/aliases ]; then
  echo "the shared MIME database, by which gio knows the types, is missing: run bash scripts/setup.sh --tests" >&2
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
  printf 'QB_APT_LISTS=%s QB_APT_CACHE=%s\n' "$(quoted "$QB_APT_LISTS")" "$(quoted "$QB_APT_CACHE")" >> "$work/bin/settings"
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
  "$QB_REAL_APT_GET" -s "${apt_options[@]}" -o Dir::State::status="$dir/status" install "$@" \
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

# The desktop's folders of a machine, with the applications given added, each opening RTF
# documents (Writer, as its desktop file does, before others where no cache names one), and no list
# of choices but those a case adds. desktop-file-utils' trigger, where it "runs" (the second word;
# "none" where it does not), writes the system's cache, which names every such application in the
# order update-desktop-database writes them (AbiWord before Writer); a machine without
# desktop-file-utils has no cache. The types are this machine's shared MIME database, linked and
# only read, in which text/rtf is another name of application/rtf, so that GIO takes the two for
# one as on a real desktop.
desktop() {
  local dir=$1 trigger=$2 app
  shift 2
  mkdir -p "$dir/usr/share/applications" "$dir/etc/xdg" "$dir/home/.config" "$dir/home/.local/share"
  [ -e "$dir/usr/share/mime" ] || ln -s /usr/share/mime "$dir/usr/share/mime"
  for app in "$@"; do
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true %%U\nMimeType=application/rtf;text/rtf;\n' \
      "$app" > "$dir/usr/share/applications/$app.desktop"
    [ "$app" != libreoffice-writer ] || echo 'InitialPreference=5' >> "$dir/usr/share/applications/$app.desktop"
  done
  [ "$trigger" = runs ] || return 0
  local cache=
  for app in "$dir"/usr/share/applications/*.desktop; do
    [ -e "$app" ] || continue
    grep -q '^MimeType=application/rtf;' "$app" && cache+="$(basename "$app");"
  done
  {
    echo '[MIME Cache]'
    [ -z "$cache" ] || printf 'application/rtf=%s\ntext/rtf=%s\n' "$cache" "$cache"
  } > "$dir/usr/share/applications/mimeinfo.cache"
}

# Runs a command as on the machine whose desktop folders are in the given folder, with nothing of
# this machine's desktop session showing through (GIO without the desktop's own file services),
# nor a DEBIAN_FRONTEND set here: a newcomer's session has none, and the setup must give it. What a
# shell opened with sudo set, where the check runs in one, stays out too: a case that runs the
# setup in such a shell hands it what the shell passes on itself.
on_machine() {
  local dir=$1
  shift
  env -u DEBIAN_FRONTEND -u SUDO_USER -u SUDO_UID -u SUDO_GID -u SUDO_COMMAND -u QB_THROUGH_SUDO \
    -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    -u MATE_DESKTOP_SESSION_ID -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
    XDG_CONFIG_DIRS="$dir/etc/xdg" XDG_DATA_DIRS="$dir/usr/share" GIO_USE_VFS=local LC_ALL=C "$@"
}

# Every file and symbolic link under a folder, with its kind, mode, where it leads and what it
# holds: what the setup must leave as it is.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}

# The application that each type of RTF documents opens with on a machine, as xdg-mime and as the
# desktops built on GIO see it ("none": nothing does): four words, in that order for
# application/rtf and text/rtf.
openers() {
  local type answer
  for type in application/rtf text/rtf; do
    answer=$(on_machine "$1" xdg-mime query default "$type")
    echo "${answer:-none}"
    on_machine "$1" gio mime "$type" | sed -n '1{s/^Default application for .*: //p;s/^No default applications for .*/none/p}'
  done | paste -s -d ' '
}

# The desktop's folders of a machine for a command, or for another case given: without blanks in
# their path, which xdg-mime's search of the system's cache cannot take, so in the short folder of
# /tmp (the temporary folder's name may hold blanks, as the tests' does).
desktop_of() {
  local name="$1-$2"
  echo "$short/desktops/${name//[^A-Za-z]/_}"
}

# What the setup says, each when it must, and keeps for the command that ran it to say again at
# its end: that nothing opens RTF documents, that AbiWord opens them, and then either the step that
# makes the Writer installed the user's choice or Writer's package to install, that Writer was
# left out, and that the Writer installed cannot open a window in a session without X.
notices=(nothing abiword choose install left wayland)
declare -A notice_text=(
  [nothing]='no application on this machine opens RTF documents'
  [abiword]="AbiWord does not keep a label's text on its label"
  [choose]='run: xdg-mime default libreoffice-writer.desktop application/rtf text/rtf'
  [install]='LibreOffice Writer with a desktop (package libreoffice-writer)'
  [left]='was left out'
  [wayland]="LibreOffice's GTK 3 plugin opens them on Wayland: sudo apt-get install libreoffice-gtk3"
)
# Of Debian's AbiWord, only the abiword package carries its desktop file, abiword.desktop, which
# makes it an application that opens RTF documents; desktop-file-utils, whose desktop-file-validate
# the tests run, has the trigger that rewrites the desktop's cache of applications. The test
# command unpacks each for the tests where it is not installed, and says so, in a simulation too,
# and installs what it runs with.
declare -A unpacked_needs=([abiword]="libabiword-3.0 abiword-common" [desktop-file-utils]="libglib2.0-0"
                          [weston]="libweston-10-0")

# One machine, one command: the setup's simulated run there, what it must do to the Writer, the
# application that opens RTF documents after it as xdg-mime and as GIO see it ("none": nothing
# does; two joined by a comma where application/rtf and text/rtf differ, in that order), and what
# the setup must tell (the notices above, joined by commas, or "-"). The desktop's folders are
# those of the command unless another case is named; after the setup they hold the desktop files
# of the packages it installs, and the cache as desktop-file-utils' trigger writes it where the
# machine has or gets that package, and must hold everything else as it was. Where the setup
# installs no Writer, RTF documents must open as before it. The setup runs as a user who is not
# root unless QB_UID is 0, and apt-get installs unattended, through sudo where not root. QB_SHELL
# names what the shell the setup runs in has set, as env's words (what a shell opened with sudo
# passes on, for one). QB_WITHOUT_X=1 tells the setup that the session has no X display. A Writer
# the setup installs comes with the plugin that opens its windows on Wayland; one installed
# already is the user's, and keeps the plugins it has.
check() {
  local name=$1 command=$2 writer=$3 rtf=$4 gio_rtf=$5 told=$6 out
  local dir
  dir=$(desktop_of "$name" "${7:-$command}")
  local kept="$dir.notices"
  local args=(--simulate --admindir "$work/$name" --notices "$kept")
  [ "$command" = test ] && args+=(--tests)
  [ "${QB_WITHOUT_X:-0}" = 0 ] || args+=(--without-x)
  local what="$name${7:+ ($7)}, $command command" as=
  [ "${QB_UID:-1000}" != 0 ] || as=" as root"
  what+=$as
  echo "== the $command command$as on a machine with $name${7:+ ($7)}"
  local before state_before
  before=$(openers "$dir")
  state_before=$(snapshot "$dir")
  local shell=()
  read -r -a shell <<<"${QB_SHELL:-}"
  if ! out=$(on_machine "$dir" env PATH="$work/user:$PATH" QB_UID="${QB_UID:-1000}" "${shell[@]}" bash "$setup" "${args[@]}" 2>&1); then
    fail "$what: the setup failed"
  fi
  grep -E '^E: |^setup: |^refused: ' <<<"$out" || true
  local through="through sudo " calls
  [ "${QB_UID:-1000}" != 0 ] || through=
  calls=$(grep '^apt-get stand-in: install' <<<"$out" || true)
  [ -n "$calls" ] || fail "$what: the setup ran no apt-get install"
  if grep -qvxF "apt-get stand-in: install ${through}with DEBIAN_FRONTEND=noninteractive" <<<"$calls"; then
    fail "$what: apt-get does not install ${through}unattended: $(sort -u <<<"$calls" | tr '\n' ';')"
  fi
  [ "$(snapshot "$dir")" = "$state_before" ] \
    || fail "$what: the desktop's folders changed: $(diff <(echo "$state_before") <(snapshot "$dir") | head -4 | tr '\n' ' ')"
  if grep -q 'mimeapps\.list' <<<"$out"; then
    fail "$what: the setup would write a list of applications: $(grep -m 1 'mimeapps\.list' <<<"$out")"
  fi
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
    installs)
      [ "$installs" = yes ] || fail "$what: LibreOffice Writer is not installed"
      grep -q '^Inst libreoffice-gtk3 ' <<<"$out" || fail "$what: Writer comes without the plugin that opens it on Wayland"
      ;;
    keeps) [ "$installs" = no ] || fail "$what: an installed Writer is replaced" ;;
    leaves-out) [ "$installs" = no ] || fail "$what: Writer would take an installed package away" ;;
  esac
  if [ "$writer" != installs ] && grep -q '^Inst libreoffice-gtk3 ' <<<"$out"; then
    fail "$what: a plugin is added to the user's LibreOffice"
  fi
  if grep -q '^Inst abiword ' <<<"$out"; then
    fail "$what: the abiword package would be installed, and with it abiword.desktop"
  fi
  local has_trigger=no
  [ "$(dpkg-query --admindir="$work/$name" -W -f='${Status}' desktop-file-utils 2>/dev/null)" = "install ok installed" ] &&
    has_trigger=yes
  if grep -q '^Inst desktop-file-utils ' <<<"$out"; then
    fail "$what: desktop-file-utils would be installed, whose trigger writes the desktop's cache of applications"
    has_trigger=new
  fi
  local package has p
  for package in "${!unpacked_needs[@]}"; do
    has=no
    [ "$(dpkg-query --admindir="$work/$name" -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] && has=yes
    if [ "$command" = test ] && [ "$has" = no ]; then
      grep -qF -- "would unpack the $package package" <<<"$out" || fail "$what: the setup does not unpack $package for the tests"
      for p in ${unpacked_needs[$package]}; do
        [ "$(dpkg-query --admindir="$work/$name" -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] ||
          grep -q "^Inst $p " <<<"$out" || fail "$what: $p, which the tests' $package runs with, is not installed"
      done
    elif grep -qF -- "would unpack the $package package" <<<"$out"; then
      fail "$what: the setup unpacks $package for the tests, where none run or $package is installed"
    fi
  done
  # The desktop files of the packages the setup installs, as their install leaves them.
  local apps=()
  grep -q '^Inst libreoffice-writer ' <<<"$out" && apps+=(libreoffice-writer)
  grep -q '^Inst abiword ' <<<"$out" && apps+=(abiword)
  local trigger=none
  { [ "$has_trigger" = yes ] && [ ${#apps[@]} -gt 0 ]; } || [ "$has_trigger" = new ] && trigger=runs
  desktop "$dir" "$trigger" "${apps[@]}"
  local after want
  after=$(openers "$dir")
  want="${rtf%%,*} ${gio_rtf%%,*} ${rtf##*,} ${gio_rtf##*,}"
  echo "   application/rtf, text/rtf open with (xdg-mime, GIO): before $before, after $after"
  [ "$after" = "$want" ] || fail "$what: RTF documents open with $after (xdg-mime, GIO), not $want"
  [ "$installs" = yes ] || [ "$after" = "$before" ] || fail "$what: RTF documents opened with $before before the setup, and with $after after it"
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
}

# The test and run commands say again what the setup keeps for them, below their own long output:
# the test command last of all, its tests failed or passed, the run command as the program starts,
# in a graphical session (X11 or Wayland) whose display it can reach, one of those set being
# enough; without one, or where no display set can be reached (a local one whose socket is
# missing, or on whose socket no server answers, or whose path is longer than a socket's may be),
# the run command says so, and why, in a line of its own alone, and sets up and builds nothing.
# Where it can reach Wayland and not X, the program starts without the DISPLAY left over, and the
# setup is told that the session has no X. They run in a copy of the scripts' folder beside a
# setup that only keeps a notice (and, for the tests, unpacks a package), and a build, tests and a
# program of stand-ins; the program's stand-in writes into the demo folder as the program does.
callers() {
  local copy="$short/callers" out notice="setup: a notice kept for the end"
  mkdir -p "$copy/scripts" "$copy/bin"
  cp "$(dirname "$setup")/test.sh" "$(dirname "$setup")/run.sh" "$(dirname "$setup")/owner.sh" \
    "$(dirname "$0")/../support/stand_in_package.sh" "$copy/scripts/"
  cat > "$copy/scripts/setup.sh" <<'STANDIN'
#!/bin/bash
. "$(dirname "$0")/owner.sh"
without_x=
if [[ " $* " == *" --install-only "* ]]; then
  echo "setup: installed as $(id -u)"
  exit 0
fi
while [ $# -gt 0 ]; do
  [ "$1" = --notices ] && echo "setup: a notice kept for the end" > "$2"
  if [ "$1" = --tests ]; then
    unpack_package "$clone_folder/.cache" abiword bash "$(dirname "$0")/stand_in_package.sh" abiword 1
  fi
  [ "$1" = --without-x ] && without_x=", told the session has no X"
  shift
done
echo "setup: done$without_x"
STANDIN
  # CMake's stand-in builds on a build, as CMake does, only with the generator it was made with, in
  # the folder it was made in, where it keeps both (the folder as typed) in the build's cache, with the
  # project's name.
  cat > "$copy/bin/cmake" <<'STANDIN'
#!/bin/bash
echo "cmake $*"
source= build= generator=
while [ $# -gt 0 ]; do
  case "$1" in
  -S) source=$2 ;;
  -B) build=$2 ;;
  -G) generator=$2 ;;
  --build)
    if [ ! -e "$2/bin/quenbrook" ]; then
      mkdir -p "$2/bin" && cp "$(dirname "$0")/quenbrook" "$2/bin/quenbrook"
    fi
    ;;
  esac
  shift
done
[ -n "$build" ] || exit 0
cache="$build/CMakeCache.txt"
if [ -e "$cache" ]; then
  if ! grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$cache"; then
    echo "CMake Error: Error: generator : $generator Does not match the generator used previously" >&2
    exit 1
  fi
  made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  if ! [ "$made_in" -ef "$build" ]; then
    echo "CMake Error: The current CMakeCache.txt directory $build/CMakeCache.txt is different than the directory $made_in where CMakeCache.txt was created." >&2
    exit 1
  fi
fi
mkdir -p "$build" && : > "$build/Makefile"
printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_GENERATOR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_PROJECT_NAME:STATIC=Quenbrook\n' \
  "$(cd "$build" && pwd)" "$generator" "$(cd "$source" && pwd)" > "$cache"
STANDIN
  cat > "$copy/bin/ctest" <<'STANDIN'
#!/bin/sh
# Told to, it removes what the test command keeps in its temporary folder (the notices).
[ -z "${QB_NOTICES_GONE:-}" ] || rm -f "$TMPDIR"/tmp.*
echo "50% tests passed, 1 tests failed out of 2"
exit 8
STANDIN
  cat > "$copy/bin/quenbrook" <<'STANDIN'
#!/bin/sh
database="$QUENBROOK_DATA/Database/quenbrook.orudata"
mkdir -p "$QUENBROOK_DATA/Database" && { [ -e "$database" ] || : > "$database"; } || exit 1
# Told to, it writes whose it runs as, and whether it holds a start's lock, in the file named.
if [ -n "${QB_PROGRAM_SAYS:-}" ]; then
  { echo "runs as $(id -u) with HOME=$HOME"; [ ! -e /proc/$$/fd/8 ] && [ ! -e /proc/$$/fd/9 ] || echo "holds a start's lock"; } \
    > "$QB_PROGRAM_SAYS"
fi
echo "the program starts${DISPLAY+ with DISPLAY=$DISPLAY}"
STANDIN
  chmod +x "$copy/bin/cmake" "$copy/bin/ctest" "$copy/bin/quenbrook"
  local session=(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$copy/bin:$PATH" TMPDIR="$copy")
  if out=$("${session[@]}" bash "$copy/scripts/test.sh" 2>&1); then
    fail "the test command ends well where its tests fail"
  fi
  grep -q '^50% tests passed' <<<"$out" || fail "the test command ran no tests: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
  [ "$(tail -n 1 <<<"$out")" = "$notice" ] \
    || fail "the test command does not end on what the setup kept for its end: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
  # Nothing it leaves in the clone leads back into it, for what follows links to walk round.
  local loops
  loops=$(find -L "$copy" 2>&1 >/dev/null | grep -i 'loop' || true)
  [ -z "$loops" ] || fail "the test command leaves in the clone what leads back into it: ${loops:0:300}"
  # From a clone whose path holds what the build cannot take (a '#', or a ']' with no '[' before
  # it), both commands say so, naming the character and where it stands, before they set up or
  # build anything; the test command refuses a ':' as well, which parts the lists of folders its
  # tests hand on, and the run command takes it, building there with Ninja.
  local odd command position
  for odd in "C# Projekte|#|test run" "Etiketten b]x|]|test run" "a:b|:|test"; do
    local folder="$short/${odd%%|*}/quenbrook" character=${odd#*|}
    local refusing=${character#*|}
    character=${character%%|*}
    mkdir -p "$folder"
    cp -a "$copy/scripts" "$folder/"
    position=${folder%%"$character"*}
    position=$((${#position} + 1))
    for command in test run; do
      if out=$("${session[@]}" DISPLAY=localhost:10.0 bash "$folder/scripts/$command.sh" 2>&1); then
        [[ " $refusing " != *" $command "* ]] \
          || fail "the $command command ends well in a clone whose path holds a '$character': $(tr '\n' ' ' <<<"$out" | head -c 300)"
        [ "$command" != run ] || grep -qF -- "-G Ninja " <<<"$out" \
          || fail "the run command does not build with Ninja in a clone whose path holds a '$character': $(grep '^cmake ' <<<"$out" | tr '\n' ' ')"
        continue
      fi
      if [[ " $refusing " != *" $command "* ]]; then
        fail "the $command command fails in a clone whose path holds a '$character': $(tr '\n' ' ' <<<"$out" | head -c 300)"
        continue
      fi
      grep -qF -- "holds '$character', character $position of its path" <<<"$out" \
        || fail "the $command command does not say where the '$character' stands in the clone's path: $(tr '\n' ' ' <<<"$out" | head -c 300)"
      if grep -qE '^(setup: done|cmake )' <<<"$out"; then
        fail "the $command command sets up or builds in a clone whose path holds a '$character': $(tr '\n' ' ' <<<"$out" | head -c 300)"
      fi
    done
  done
  # The commands build with Ninja where Ninja reads every path of the compilers' and moc's lists of
  # headers whole, and with Make elsewhere; a clone's path as typed and its real one (parted by ';'
  # here) are asked alike.
  local case paths
  for case in "/home/ann/quenbrook|Ninja" "/home/Zoë/Hochzeit – Etiketten (100% a=b,c+d~e@f!g_h.i)|Ninja" \
              "/home/ann/Ann's Projects|Unix Makefiles" "/home/ann/\$HOME|Unix Makefiles" "/home/ann/A & B|Unix Makefiles" \
              "/home/ann/a*b|Unix Makefiles" "/home/ann/a:b|Ninja" "/home/ann/a{b}|Ninja" "/home/ann/a?b|Unix Makefiles" \
              "/home/ann/quenbrook;/home/ann/Ann's Projects|Unix Makefiles"; do
    IFS=';' read -r -a paths <<<"${case%%|*}"
    [ "$(build_generator "${paths[@]}")" = "${case#*|}" ] \
      || fail "a clone at ${case%%|*} is not built with ${case#*|}'s generator but with $(build_generator "${paths[@]}")'s"
  done
  cmake_agrees
  # The sessions the run command is started in: what is set (env's words), and for those whose
  # displays can be reached, the X display the program gets ("-": none), or for those whose
  # displays cannot be reached, why, as the run command must say it (each reason parted by ";").
  # The X displays' sockets are in a folder of the check's own, where :0 has a server listening,
  # :5 a file that is no socket, :7 the socket of a server that ended (bound, then closed), :8 one
  # bound by a server that does not listen, and :99 nothing; so are the Wayland compositors', where
  # wayland-0 has one listening, wayland-7 one that ended and wayland-8 one that does not listen,
  # and one listens at a path of 124 bytes, which no client can reach: a socket is bound in its
  # folder, by a path relative to it. A process holds them for the check's time; it ends when told,
  # or when the check ends.
  local far="$copy/runtime/"
  far+="$(printf '%*s' $((124 - ${#far} - 10)) '' | tr ' ' x)/wayland-0"
  mkdir -p "$copy/x11" "$copy/runtime" "$(dirname "$far")"
  coproc servers {
    python3 -c 'import os, socket, sys
held = []
for path in sys.argv[1:]:
    server = socket.socket(socket.AF_UNIX)
    os.chdir(os.path.dirname(path))
    server.bind(os.path.basename(path))
    if path.endswith("7"):
        server.close()
        continue
    if not path.endswith("8"):
        server.listen()
    held.append(server)
print("listening", flush=True)
sys.stdin.read()' "$copy/x11/X0" "$copy/x11/X7" "$copy/x11/X8" "$copy/runtime/wayland-0" "$copy/runtime/wayland-7" \
      "$copy/runtime/wayland-8" "$far"
  }
  local holder=$servers_PID listening
  read -r -u "${servers[0]}" listening || fail "the display servers of the check did not start"
  : > "$copy/x11/X5"
  session+=(QUENBROOK_X11_SOCKETS="$copy/x11" XDG_RUNTIME_DIR="$copy/runtime")
  local reachable=(
    "DISPLAY=:0|:0" "DISPLAY=unix:0.0|unix:0.0" "DISPLAY=:0.1|:0.1" "WAYLAND_DISPLAY=wayland-0|-"
    "WAYLAND_DISPLAY=$copy/runtime/wayland-0|-" "DISPLAY=localhost:10.0|localhost:10.0"
    "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0|:0" "DISPLAY=:0 WAYLAND_DISPLAY=wayland-9|:0"
    "DISPLAY=:99 WAYLAND_DISPLAY=wayland-0|-" "DISPLAY=:7 WAYLAND_DISPLAY=wayland-0|-"
    "DISPLAY=:0 WAYLAND_DISPLAY=wayland-8|:0" "DISPLAY=:0 WAYLAND_DISPLAY=$far|:0"
  )
  local unreachable=(
    "DISPLAY=:99|its socket $copy/x11/X99 does not exist"
    "DISPLAY=unix:5.0|$copy/x11/X5 is not a socket"
    "DISPLAY=:7|nothing answers on its socket $copy/x11/X7 (Connection refused)"
    "DISPLAY=:8.0|nothing answers on its socket $copy/x11/X8 (Connection refused)"
    "WAYLAND_DISPLAY=wayland-9|its socket $copy/runtime/wayland-9 does not exist"
    "WAYLAND_DISPLAY=$copy/x11/X5|$copy/x11/X5 is not a socket"
    "WAYLAND_DISPLAY=wayland-7|nothing answers on its socket $copy/runtime/wayland-7 (Connection refused)"
    "WAYLAND_DISPLAY=$copy/runtime/wayland-8|nothing answers on its socket $copy/runtime/wayland-8 (Connection refused)"
    "WAYLAND_DISPLAY=$far|the socket $far, whose path of 124 bytes is longer than a socket's path may be (107 bytes)"
    "XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-0|a socket in XDG_RUNTIME_DIR, which is not set"
    "DISPLAY=:99 WAYLAND_DISPLAY=wayland-9|its socket $copy/x11/X99 does not exist;its socket $copy/runtime/wayland-9 does not exist"
    "DISPLAY=:7 WAYLAND_DISPLAY=wayland-8|nothing answers on its socket $copy/x11/X7;nothing answers on its socket $copy/runtime/wayland-8"
  )
  local set words why reason word display started told
  for set in "${reachable[@]}"; do
    display=${set#*|} set=${set%%|*}
    read -r -a words <<<"$set"
    out=$("${session[@]}" "${words[@]}" bash "$copy/scripts/run.sh" 2>&1) || fail "the run command failed with $set: $(head -c 300 <<<"$out")"
    started="the program starts"
    told="setup: done"
    if [ "$display" = - ]; then
      told+=", told the session has no X"
    else
      started+=" with DISPLAY=$display"
    fi
    [ "$(tail -n 2 <<<"$out")" = "$notice"$'\n'"$started" ] \
      || fail "the run command with $set does not say what the setup kept as the program starts, started as \"$started\": $(tail -n 2 <<<"$out" | tr '\n' ' ')"
    grep -qxF -- "$told" <<<"$out" || fail "the run command with $set does not run the setup as \"$told\": $(tr '\n' ' ' <<<"$out" | head -c 300)"
  done
  # A build made before with another generator (Make's, in a clone whose plain path lets the run
  # command build with Ninja) is made anew, and its demo folder, with the user's demo settings,
  # stays; the program and what it runs with are built, not the tools and benchmarks.
  rm -rf "$copy/build"
  mkdir -p "$copy/build/CMakeFiles" "$copy/build/demo"
  echo "CMAKE_GENERATOR:INTERNAL=Unix Makefiles" > "$copy/build/CMakeCache.txt"
  echo mine > "$copy/build/demo/registry.ini"
  out=$("${session[@]}" DISPLAY=:0 bash "$copy/scripts/run.sh" 2>&1) \
    || fail "the run command fails where the build was made with another generator: $(tr '\n' ' ' <<<"$out" | head -c 300)"
  grep -qxF "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF" <<<"$out" \
    && grep -qxF "cmake --build build --parallel $(nproc) --target qb_program_and_demo" <<<"$out" \
    || fail "the run command in $copy does not build the program alone with Ninja: $(grep '^cmake ' <<<"$out" | tr '\n' ' ')"
  [ "$(cat "$copy/build/demo/registry.ini")" = mine ] \
    || fail "the run command does not keep the demo folder of a build made with another generator"
  [ ! -e "$copy/build/CMakeFiles" ] && grep -qxF "CMAKE_GENERATOR:INTERNAL=Ninja" "$copy/build/CMakeCache.txt" \
    || fail "the run command keeps what another generator made in its build: $(ls "$copy/build" | tr '\n' ' ')"
  moved "$copy" "${session[@]}" DISPLAY=:0
  for set in "|" "${unreachable[@]}"; do
    why=${set#*|} set=${set%%|*}
    read -r -a words <<<"$set"
    if out=$("${session[@]}" "${words[@]}" bash "$copy/scripts/run.sh" 2>&1); then
      fail "the run command ends well without a graphical session it can reach${set:+ ($set)}"
    fi
    grep -q 'needs a graphical session (DISPLAY or WAYLAND_DISPLAY' <<<"$out" \
      || fail "the run command does not say that it needs a graphical session${set:+ ($set)}: $(head -c 300 <<<"$out")"
    [ "$(wc -l <<<"$out")" -eq 1 ] || fail "the run command${set:+ with $set} says more than why it ends: $(head -c 300 <<<"$out")"
    for word in "${words[@]}"; do
      [[ "$word" == *DISPLAY=?* ]] || continue
      grep -qF -- "$word names" <<<"$out" || fail "the run command does not say what $word names: $(head -c 300 <<<"$out")"
    done
    while IFS= read -r -d ';' reason; do
      grep -qF -- "$reason" <<<"$out" || fail "the run command with $set does not say \"$reason\": $(head -c 300 <<<"$out")"
    done <<<"${why:+$why;}"
    if grep -qE '^(setup: done|cmake |the program starts)' <<<"$out"; then
      fail "the run command sets up, builds or starts without a graphical session it can reach${set:+ ($set)}: $(tr '\n' ' ' <<<"$out" | head -c 300)"
    fi
  done
  linked_folders "$copy" "${session[@]}"
  owned_clone "$copy" "${session[@]}"
  kill "$holder"
  wait "$holder" 2>/dev/null || true
}

# The folders the commands fill may be symbolic links. Where one leads to a folder of the user's, or
# to one whose path the build cannot take, either command says so before it sets up or builds
# anything, and the folder stays as it was; where it leads to an empty folder, the commands fill
# that, the link kept, and fill it again at their next run. Run as root in a user's clone, all that
# the test command made in such folders is the user's, whose next run goes on. Where build and
# build-test lead to one folder, the test command leaves the run command's build there, and its
# demo folder, as they were.
linked_folders() {
  local callers=$1 linked="$short/linked" user=1000 out case command path before left
  local clone="$linked/quenbrook" mine="$linked/Briefe" hashed="$linked/Etiketten #2" folder why
  shift
  mkdir -p "$clone" "$mine/Fotos" "$linked/disk2/build" "$linked/disk2/tests" "$linked/disk2/cache" "$hashed"
  cp -a "$callers/scripts" "$clone/"
  printf 'project(Quenbrook NONE)\n' > "$clone/CMakeLists.txt"
  echo 'Liebe Anna' > "$mine/Einladung.txt"
  # A folder of the user's, and an empty one whose path the build cannot take.
  local at_hash=${hashed%%#*}
  for case in "run|build|$mine|which holds what the run command has not marked as its own: Einladung.txt, Fotos. " \
              "test|build-test|$mine|which holds what the test command has not marked as its own: Einladung.txt, Fotos. " \
              "test|.cache|$mine|which holds what the test command has not marked as its own: Einladung.txt, Fotos. " \
              "run|build|$hashed|whose path holds '#', character $((${#at_hash} + 1)) of its path, which this command cannot take in a path. " \
              "test|build-test|$hashed|whose path holds '#', character $((${#at_hash} + 1)) of its path, which this command cannot take in a path. "; do
    IFS='|' read -r command path folder why <<<"$case"
    ln -s "$folder" "$clone/$path"
    before=$(snapshot "$folder")
    if out=$("$@" DISPLAY=localhost:10.0 bash "$clone/scripts/$command.sh" 2>&1); then
      fail "the $command command ends well where $path leads to $folder"
    fi
    grep -qF "$command.sh: $path is a symbolic link to $folder, $why" <<<"$out" \
      || fail "the $command command does not say \"$path is a symbolic link to $folder, $why\": $(tr '\n' ' ' <<<"$out" | head -c 400)"
    if grep -qE '^(setup: done|cmake )' <<<"$out"; then
      fail "the $command command sets up or builds where $path leads to $folder"
    fi
    [ "$(snapshot "$folder")" = "$before" ] || fail "the $command command changes the folder that $path leads to, $folder"
    rm -- "$clone/$path"
  done
  ln -s "$linked/disk2/build" "$clone/build"
  ln -s "$linked/disk2/tests" "$clone/build-test"
  ln -s "$linked/disk2/cache" "$clone/.cache"
  local steps=(run test run test)
  [ "$(id -u)" -ne 0 ] || steps+=(root-test user-test)
  for command in "${steps[@]}"; do
    local as=()
    if [ "$command" = root-test ]; then
      chmod 755 "$short"
      chown -R -h "$user:$user" "$linked"
    elif [ "$command" = user-test ]; then
      as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
    fi
    out=$("${as[@]}" "$@" TMPDIR="$linked" DISPLAY=localhost:10.0 bash "$clone/scripts/${command#*-}.sh" 2>&1) || true
    grep -qE '^(50% tests passed|the program starts)' <<<"$out" \
      || fail "the ${command#*-} command ($command) where its folders are links to folders of its own does not go on: $(tr '\n' ' ' <<<"$out" | head -c 400)"
  done
  [ -L "$clone/build" ] && [ -L "$clone/build-test" ] && [ -L "$clone/.cache" ] || fail "the commands do not keep the links to their folders"
  [ -x "$linked/disk2/build/bin/quenbrook" ] && [ -d "$linked/disk2/tests/$test_build_name/build" ] &&
    [ -e "$linked/disk2/cache/abiword/version" ] || fail "the commands do not fill the folders their links lead to: $(cd "$linked/disk2" && find . | head -c 300)"
  [ -e "$linked/disk2/tests/$test_build_name/quenbrook/.cache/abiword/version" ] && [ ! -L "$linked/disk2/tests/$test_build_name/quenbrook/.cache" ] \
    || fail "the test command's copy of the clone does not hold the packages unpacked behind the link .cache"
  if [ "$(id -u)" -eq 0 ]; then
    left=$(find "$linked" ! -user "$user" -printf '%P ')
    [ -z "$left" ] || fail "the test command as root in a user's clone leaves in the folders its links lead to what is not the user's: ${left:0:300}"
  fi
  # The run command's build, with the demo folder that its program wrote, is not the test command's
  # to fill, where build-test leads there too: it says so, and the demo folder stays as it was.
  [ -e "$linked/disk2/build/demo/data/Database/quenbrook.orudata" ] || fail "the run command's program writes no demo folder in the folder build leads to"
  rm -- "$clone/build-test"
  ln -s "$linked/disk2/build" "$clone/build-test"
  before=$(snapshot "$linked/disk2/build")
  if out=$("$@" TMPDIR="$linked" bash "$clone/scripts/test.sh" 2>&1); then
    fail "the test command ends well where build-test leads to the run command's build"
  fi
  grep -qF "test.sh: build-test is a symbolic link to $linked/disk2/build, which is the run command's build (so its mark" <<<"$out" \
    || fail "the test command does not say that build-test leads to the run command's build: $(tr '\n' ' ' <<<"$out" | head -c 400)"
  ! grep -qE '^(setup: done|cmake )' <<<"$out" || fail "the test command sets up or builds where build-test leads to the run command's build"
  [ "$(snapshot "$linked/disk2/build")" = "$before" ] || fail "the test command changes the run command's build that build-test leads to"
}

# The run command makes a build anew where CMake would refuse to build on it, and only there, asked
# of CMake itself with a project of its own, in a clone moved and renamed as users move theirs. Each
# step moves the folder named first to the second (with no first, copies the clone to the second),
# then asks of the clone at the third, with the generator named, what the run command says of its
# build, and whether CMake builds on it, as the last expects (kept) or not (anew). Where CMake
# refuses, the build is made as the run command makes it anew, which CMake then takes.
cmake_agrees() {
  local moves="$short/cmake moves" step from to clone generator expected why refusal
  local steps=(
    "||Projects/quenbrook|Ninja|kept"
    "||Link/quenbrook|Ninja|kept"
    "Projects|Archive|Archive/quenbrook|Ninja|anew"
    "Archive/quenbrook|Archive/labels|Archive/labels|Ninja|anew"
    "||Archive/labels|Unix Makefiles|anew"
    "Archive|Ann's Archive|Ann's Archive/labels|Unix Makefiles|anew"
    "Ann's Archive|Projects|Projects/labels|Unix Makefiles|anew"
    "||Link/labels|Unix Makefiles|kept"
    "|Copy/labels|Copy/labels|Unix Makefiles|anew"
  )
  mkdir -p "$moves/Projects/quenbrook/build/demo" "$moves/Copy"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(Moves NONE)\n' > "$moves/Projects/quenbrook/CMakeLists.txt"
  ln -s Projects "$moves/Link"
  (cd "$moves/Projects/quenbrook" && cmake -S . -B build -G Ninja >/dev/null 2>&1) || fail "CMake cannot make a build of a project without languages"
  for step in "${steps[@]}"; do
    IFS='|' read -r from to clone generator expected <<<"$step"
    if [ -n "$from" ]; then
      mv "$moves/$from" "$moves/$to"
    elif [ -n "$to" ]; then
      # A copy, the clone it was copied from still there.
      cp -a "$moves/Projects/labels" "$moves/$to"
    fi
    why=$(cd "$moves/$clone" && stale_build . build "$generator")
    if refusal=$(cd "$moves/$clone" && cmake -S . -B build -G "$generator" 2>&1 >/dev/null); then
      [ "$expected" = kept ] || fail "CMake builds on the build of the clone at $clone with $generator, after $from was moved to $to"
      [ -z "$why" ] || fail "the run command makes anew the build of the clone at $clone with $generator, on which CMake builds: it $why"
      continue
    fi
    [ "$expected" = anew ] || fail "CMake refuses the build of the clone at $clone with $generator: $(head -c 300 <<<"$refusal")"
    [ -n "$why" ] || fail "the run command builds on the build of the clone at $clone with $generator, which CMake refuses: $(head -c 300 <<<"$refusal")"
    (cd "$moves/$clone" && make_anew check . build "$generator" 2>/dev/null &&
       cmake -S . -B build -G "$generator" >/dev/null 2>&1) \
      || fail "CMake does not take the build of the clone at $clone made anew as the run command makes it"
    [ -d "$moves/$clone/build/demo" ] || fail "the build of the clone at $clone made anew as the run command makes it has lost its demo folder"
  done
}

# A clone moved or renamed, or whose folder above was, either way, in folders where the run command
# builds with Ninja and in folders where it builds with Make: the run command makes anew the build
# that CMake would not build on any more, says so in a line of its own, keeps the demo folder byte
# for byte as it was, and starts the program. A clone reached through a symbolic link is the clone
# the build was made for, which it builds on. Each step moves the folder named first to the second,
# and runs the command in the clone at the third, expecting it to say why it makes the build anew
# (nothing: it builds on it).
moved() {
  local callers=$1 moves="$short/moves" out step from to clone why demo said story at=Projects/quenbrook
  shift
  local steps=(
    "Projects|Archive|Archive/quenbrook|was made for the clone in $moves/Projects/quenbrook"
    "Archive|Projects|Projects/quenbrook|was made for the clone in $moves/Archive/quenbrook"
    "Projects/quenbrook|Projects/labels|Projects/labels|was made for the clone in $moves/Projects/quenbrook"
    "Projects|Ann's Projects|Ann's Projects/labels|was made with another generator and for the clone in $moves/Projects/labels"
    "Ann's Projects|Ann's Archive & more|Ann's Archive & more/labels|was made for the clone in $moves/Ann's Projects/labels"
    "Ann's Archive & more|Ann's Projects|Ann's Projects/labels|was made for the clone in $moves/Ann's Archive & more/labels"
    "Ann's Projects/labels|Ann's Projects/labels (old)|Ann's Projects/labels (old)|was made for the clone in $moves/Ann's Projects/labels"
    "||Link/labels (old)|"
    "||Ann's Projects/labels (old)|"
  )
  mkdir -p "$moves/Projects/quenbrook"
  cp -a "$callers/scripts" "$moves/Projects/quenbrook/"
  ln -s "Ann's Projects" "$moves/Link"
  out=$("$@" bash "$moves/Projects/quenbrook/scripts/run.sh" 2>&1) \
    || fail "the run command fails in a new clone: $(tr '\n' ' ' <<<"$out" | head -c 300)"
  mkdir -p "$moves/Projects/quenbrook/build/demo/data/Reports"
  printf 'my lists\r\n' > "$moves/Projects/quenbrook/build/demo/data/Database/quenbrook.orudata"
  printf '{\\rtf1 Labels}' > "$moves/Projects/quenbrook/build/demo/data/Reports/Labels_2026-12-14_091500.rtf"
  printf '[Software]\nmine=1\n' > "$moves/Projects/quenbrook/build/demo/registry.ini"
  # Every file and folder of a clone's demo folder, each file with its bytes' sum.
  demo_of() {
    (cd "$moves/$1/build/demo" && find . -printf '%p %s %y\n' -type f -exec md5sum {} + | sort)
  }
  demo=$(demo_of Projects/quenbrook)
  for step in "${steps[@]}"; do
    IFS='|' read -r from to clone why <<<"$step"
    : > "$moves/$at/build/CMakeFiles.kept"
    if [ -n "$from" ]; then
      mv "$moves/$from" "$moves/$to"
      story="the clone at $clone, after $from was moved to $to,"
    else
      story="the clone at $clone, after a run at $at,"
    fi
    at=$clone
    if ! out=$("$@" bash "$moves/$clone/scripts/run.sh" 2>&1); then
      fail "the run command fails in $story: $(tr '\n' ' ' <<<"$out" | head -c 400)"
      continue
    fi
    said=$(grep '^run.sh: the build in build ' <<<"$out" || true)
    if [ -n "$why" ]; then
      [ "$said" = "run.sh: the build in build $why: it is made anew, build/demo kept as it is." ] \
        || fail "the run command in $story does not say that the build $why: ${said:-nothing}"
      [ ! -e "$moves/$clone/build/CMakeFiles.kept" ] || fail "the run command in $story keeps the build made for another folder"
    else
      [ -z "$said" ] || fail "the run command in $story says: $said"
      [ -e "$moves/$clone/build/CMakeFiles.kept" ] || fail "the run command in $story makes its build anew"
    fi
    [ "$(tail -n 1 <<<"$out")" = "the program starts with DISPLAY=:0" ] \
      || fail "the program does not start in $story: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
    [ "$(demo_of "$clone")" = "$demo" ] \
      || fail "the run command in $story changes the demo folder"
  done
}

# Run as root in a clone that belongs to a user (through sudo, or in a shell opened with it), the
# test and run commands install as root and do all else as the user: nothing they make there is
# root's, the program runs as the user, with the user's home, and holds no lock of a start, and the
# user's own runs then go on. Each runs as root, as sudo starts it, then as that user (uid and
# group 1000, a desktop's first user), in a copy of the callers' clone that is the user's. Only
# root can try this.
owned_clone() {
  local callers=$1 user=1000 out command left says home
  shift
  if [ "$(id -u)" -ne 0 ]; then
    echo "== the commands as root in a user's clone: not tried (the check does not run as root)"
    return 0
  fi
  echo "== the test and run commands as root in a user's clone, then as that user"
  mkdir -p "$owned/tmp"
  cp -a "$callers/scripts" "$owned/"
  chown -R "$user:$user" "$owned"
  chmod 755 "$short" "$callers" "$callers/bin"
  says="$owned/tmp/the program says"
  home=$(getent passwd "$user" | cut -d : -f 6) || home=/nonexistent
  local run_as_user=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
  local sudo=(env HOME=/root USER=root LOGNAME=root SUDO_UID="$user" SUDO_GID="$user" SUDO_USER=user "SUDO_COMMAND=/usr/bin/bash")
  for command in test run; do
    out=$("${sudo[@]}" "$@" TMPDIR="$owned/tmp" DISPLAY=localhost:10.0 QB_PROGRAM_SAYS="$says" bash "$owned/scripts/$command.sh" 2>&1) || true
    left=$(find "$owned" ! -user "$user" -printf '%P ')
    [ -z "$left" ] || fail "the $command command as root in a user's clone makes what is not the user's: ${left:0:300}"
    grep -qx "setup: installed as 0" <<<"$out" && grep -qE '^(50% tests passed|the program starts)' <<<"$out" \
      || fail "the $command command as root in a user's clone does not install as root and go on: $(tr '\n' ' ' <<<"$out" | head -c 300)"
    if [ "$command" = run ]; then
      [ "$(cat "$says" 2>/dev/null)" = "runs as $user with HOME=$home" ] \
        || fail "the program that the run command as root starts in a user's clone does not run as the user alone: $(cat "$says" 2>/dev/null)"
    fi
    out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" DISPLAY=localhost:10.0 bash "$owned/scripts/$command.sh" 2>&1) || true
    grep -qE '^(50% tests passed|the program starts)' <<<"$out" \
      || fail "the $command command of the user, after one as root in their clone, does not go on: $(tr '\n' ' ' <<<"$out" | head -c 300)"
  done
  as_user_after_root "$callers" "$@"
  through_links "$callers" "$@"
}

# What a run as root left in the user's clone stands in the way of the user's next run of either
# command, which names all of it that the command would replace or write into (the test command:
# its build and the cache of unpacked packages; the run command: its build), with the one command
# that removes it, before it sets up or builds anything. After that command, the user's run goes on.
# A read-only folder of the user's own in the build (a test ended midway leaves one) is no obstacle:
# the test command makes it writable, removes it and goes on.
as_user_after_root() {
  local callers=$1 user=1000 out command path removal
  shift
  local run_as_user=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
  rm -rf "$owned/build-test" "$owned/.cache" "$owned/build"
  mkdir -p "$owned/build-test/tmp" "$owned/.cache/weston" "$owned/build/bin"
  local -A left=([test]="$owned/build-test|$owned/.cache" [run]="$owned/build")
  for command in test run; do
    out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" DISPLAY=localhost:10.0 bash "$owned/scripts/$command.sh" 2>&1) &&
      fail "the $command command of the user ends well where a run as root left its build root's"
    while IFS= read -r -d '|' path; do
      grep -qxF -- "  $path" <<<"$out" \
        || fail "the $command command of the user does not name $path, root's, as what stands in its way: $(tr '\n' ' ' <<<"$out" | head -c 400)"
    done <<<"${left[$command]}|"
    if grep -qE '^(setup: done|cmake )' <<<"$out"; then
      fail "the $command command of the user sets up or builds where a run as root left what it cannot replace: $(tr '\n' ' ' <<<"$out" | head -c 300)"
    fi
    removal=$(sed -n 's/^  sudo \(rm -rf -- .*\)/\1/p' <<<"$out")
    if [ -z "$removal" ]; then
      fail "the $command command of the user gives no command that removes what stands in its way: $(tr '\n' ' ' <<<"$out" | head -c 300)"
      continue
    fi
    bash -c "$removal"
    out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" DISPLAY=localhost:10.0 bash "$owned/scripts/$command.sh" 2>&1) || true
    grep -qE '^(50% tests passed|the program starts)' <<<"$out" \
      || fail "the $command command of the user does not go on after the command it gave ($removal): $(tr '\n' ' ' <<<"$out" | head -c 300)"
  done
  mkdir -p "$owned/build-test/tmp/read-only/inner"
  : > "$owned/build-test/tmp/read-only/inner/file"
  chown -R "$user:$user" "$owned/build-test"
  chmod 500 "$owned/build-test/tmp/read-only/inner" "$owned/build-test/tmp/read-only"
  out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" bash "$owned/scripts/test.sh" 2>&1) || true
  grep -q '^50% tests passed' <<<"$out" \
    || fail "the test command of the user does not go on where its build holds a read-only folder of the user's own: $(tr '\n' ' ' <<<"$out" | head -c 300)"
  [ ! -e "$owned/build-test/tmp/read-only" ] || fail "the test command of the user leaves the read-only folder of its old build"
  # Root's files behind a folder of the user's own that cannot be read (mode 000) are named too,
  # with the command that removes them, before the setup; the user's folder is the user's to open.
  rm -rf "$owned/build-test"
  mkdir -p "$owned/build-test/locked/roots/sub"
  : > "$owned/build-test/locked/roots/sub/file"
  chown -R "$user:$user" "$owned/build-test"
  chown -R 0:0 "$owned/build-test/locked/roots"
  chmod 000 "$owned/build-test/locked"
  out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" bash "$owned/scripts/test.sh" 2>&1) &&
    fail "the test command of the user ends well where root's files lie behind a folder of the user's that cannot be read"
  grep -qxF -- "  $owned/build-test/locked/roots" <<<"$out" \
    || fail "the test command of the user does not name root's folder behind a folder of the user's that cannot be read: $(tr '\n' ' ' <<<"$out" | head -c 400)"
  if grep -qE '^(setup: done|cmake )' <<<"$out"; then
    fail "the test command of the user sets up or builds where root's files lie behind a folder of the user's that cannot be read"
  fi
  removal=$(sed -n 's/^  sudo \(rm -rf -- .*\)/\1/p' <<<"$out")
  if [ -n "$removal" ]; then
    bash -c "$removal"
    out=$("${run_as_user[@]}" "$@" TMPDIR="$owned/tmp" bash "$owned/scripts/test.sh" 2>&1) || true
    grep -q '^50% tests passed' <<<"$out" \
      || fail "the test command of the user does not go on after the command it gave ($removal): $(tr '\n' ' ' <<<"$out" | head -c 300)"
  else
    fail "the test command of the user gives no command that removes root's files behind its unreadable folder: $(tr '\n' ' ' <<<"$out" | head -c 300)"
  fi
}

# The clone is its real folder: in a user's clone reached through a link of root's, root's run
# makes nothing of root's, and root's own clone, reached through a link of a user's, stays root's.
# A command of the end that fails (the notices it says again are gone before the end) does not
# change how the command ends.
through_links() {
  local callers=$1 roots="$short/roots" user=1000 out left status
  shift
  ln -s "$owned" "$short/root's link"
  out=$("$@" TMPDIR="$owned/tmp" bash "$short/root's link/scripts/test.sh" 2>&1) || true
  left=$(find "$owned" ! -user "$user" -printf '%P ')
  [ -z "$left" ] || fail "the test command as root in a user's clone reached through a link of root's makes what is not the user's: ${left:0:300}"
  mkdir -p "$roots/tmp"
  cp -a "$callers/scripts" "$roots/"
  chown -R 0:0 "$roots"
  ln -s "$roots" "$short/user's link"
  chown -h "$user:$user" "$short/user's link"
  out=$("$@" TMPDIR="$roots/tmp" bash "$short/user's link/scripts/test.sh" 2>&1) || true
  left=$(find "$roots" ! -user 0 -printf '%P ')
  [ -z "$left" ] || fail "the test command as root in root's clone reached through a link of a user's makes what is not root's: ${left:0:300}"
  status=0
  out=$("$@" QB_NOTICES_GONE=1 TMPDIR="$owned/tmp" bash "$owned/scripts/test.sh" 2>&1) || status=$?
  [ "$status" -eq 8 ] \
    || fail "the test command as root, whose tests failed (8), ends with $status where its notices were gone before its end: $(tail -n 2 <<<"$out" | tr '\n' ' ')"
}

# A minimal Debian 12, as debootstrap makes it: the packages that apt's lists mark Essential or of
# priority required.
minimal="a minimal Debian 12"
minimal_machine() {
  machine "$minimal" $(apt-cache "${apt_options[@]}" dumpavail |
    awk 'BEGIN { RS = ""; FS = "\n" }
         /(^|\n)(Essential: yes|Priority: required)(\n|$)/ { sub(/^Package: /, "", $1); print $1 }' | sort -u)
}

# Every program the tests run (tests/programs.txt), as found here, comes on a minimal Debian 12 with
# the test command: the package that ships it, as dpkg tells of where it is found or where its links
# lead (/bin and /usr/bin alike, which Debian 12 merges), or that it is unpacked from, is on that
# machine, or the test command installs it or unpacks it for the tests there. It is looked for where
# packages put programs, so that one of the user's own first on the PATH (a python3 of pyenv's, for
# example), which no fresh machine has, hides nothing. A program not found here fails too: the check
# cannot tell where it would come from.
brought() {
  local dir out
  dir=$(desktop_of "$minimal" test)
  if ! out=$(on_machine "$dir" env PATH="$work/user:$PATH" bash "$setup" --tests --simulate --admindir "$work/$minimal" 2>&1); then
    fail "the test command on $minimal: the setup failed: $(tail -n 3 <<<"$out" | tr '\n' ' ')"
    return 0
  fi
  local there
  there=" $(dpkg-query --admindir="$work/$minimal" -W -f='${Package} ') $(awk '/^Inst / { printf "%s ", $2 }' <<<"$out")"
  there+="$(sed -n 's/^setup: would unpack the \([^ ]*\) package .*/\1/p' <<<"$out" | tr '\n' ' ')"
  local program path candidates=() file listed=()
  local -A found=() owners=()
  while read -r program _; do
    if ! path=$(PATH=/usr/sbin:/usr/bin:/sbin:/bin program_path "$program"); then
      fail "$(program_missing "$program"); the tests run it"
      continue
    fi
    listed+=("$program")
    found[$program]=$path
    if [ "$path" = "$(program_unpacked "$program")" ]; then
      owners[$program]=$(basename "$(dirname "$(dirname "$(dirname "$path")")")")
      continue
    fi
    for file in "$path" "$(readlink -f "$path")"; do
      candidates+=("$file")
      case "$file" in
        /usr/bin/* | /usr/sbin/*) candidates+=("${file#/usr}") ;;
        /bin/* | /sbin/*) candidates+=("/usr$file") ;;
      esac
    done
  done < <(programs_run_by)
  local line packages
  local -A shipped=()
  while IFS= read -r line; do
    [[ "$line" != diversion* ]] || continue
    packages=${line%%: /*}
    shipped[/${line#*: /}]+=" $(sed 's/:[^,]*//g; s/,/ /g' <<<"$packages")"
  done < <(LC_ALL=C dpkg-query -S "${candidates[@]}" 2>/dev/null || true)
  local summary=() package brings
  for program in "${listed[@]}"; do
    path=${found[$program]}
    if [ -z "${owners[$program]:-}" ]; then
      for file in "$path" "$(readlink -f "$path")"; do
        owners[$program]+="${shipped[$file]:-}${shipped[${file#/usr}]:-}${shipped[/usr$file]:-}"
      done
      owners[$program]=$(tr ' ' '\n' <<<"${owners[$program]}" | sort -u | paste -s -d ' ' | sed 's/^ //')
    fi
    if [ -z "${owners[$program]}" ]; then
      fail "$program, which the tests run, is $path here, which no package ships: whether a minimal Debian 12 has it after the test command is unknown"
      continue
    fi
    brings=no
    for package in ${owners[$program]}; do
      [[ "$there" != *" $package "* ]] || brings=yes
    done
    summary+=("$program (${owners[$program]// /, })")
    [ "$brings" = yes ] || fail "$program, which the tests run, would not be on $minimal after the test command: its package here," \
                                "${owners[$program]// /, } ($path), neither is there nor comes with it or is unpacked by it"
  done
  echo "== the test command on $minimal brings what the tests run: ${summary[*]}"
  sessions "$out"
}

# What the test command adds to the sessions that a login screen offers, on a minimal Debian 12:
# the files under /usr/share/wayland-sessions and /usr/share/xsessions of the packages it installs
# there (given its simulated output), as dpkg lists them where the package is installed here (in
# the version here: an update of Debian 12 adds no session), else as the package's archive in apt's
# cache holds them. A package it unpacks for the tests adds none. None may add a session; those
# neither installed here nor in apt's cache are named as not looked into.
sessions() {
  local package version status archive here=() archives=() unknown=() installs
  local -A installed=()
  installs=$(awk '/^Inst / { v = $0; sub(/^[^(]*\(/, "", v); sub(/ .*/, "", v); print $2, v }' <<<"$1" | sort -u)
  while read -r package status; do
    [ "$status" != "install ok installed" ] || installed[$package]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' $(cut -d ' ' -f 1 <<<"$installs") 2>/dev/null || true)
  while read -r package version; do
    if [ -n "${installed[$package]:-}" ]; then
      here+=("$package")
    elif archive=$(compgen -G "/var/cache/apt/archives/${package}_${version//:/%3a}_*.deb"); then
      archives+=("${archive%%$'\n'*}")
    else
      unknown+=("$package")
    fi
  done <<<"$installs"
  local found
  found=$({
    [ ${#here[@]} -eq 0 ] || dpkg-query -L "${here[@]}"
    for archive in "${archives[@]}"; do
      dpkg-deb -c "$archive" | awk '{ print substr($6, 2) }'
    done
  } | grep -E '^/usr/share/(wayland-sessions|xsessions)/.' | paste -s -d ' ' || true)
  local unseen=
  [ ${#unknown[@]} -eq 0 ] || unseen=" (not looked into, neither installed here nor in the cache of apt: ${unknown[*]})"
  echo "== the test command on $minimal adds under /usr/share/wayland-sessions and /usr/share/xsessions:" \
       "${found:-nothing}$unseen"
  [ -z "$found" ] || fail "the test command on $minimal adds sessions that a login screen offers: $found"
}

# Machines with a desktop built on GIO have desktop-file-utils (every such desktop of Debian brings
# it), whose trigger keeps the system's cache of applications; a bare machine, or one of a window
# manager or a minimal install, has neither the package nor a cache (LibreOffice Writer and AbiWord
# do not bring it), and xdg-mime then reads the desktop files themselves.
machine "nothing of LibreOffice"
no_trigger="Writer and AbiWord without desktop-file-utils"

desktop "$(desktop_of "nothing of LibreOffice" run)" none
desktop "$(desktop_of "desktop-file-utils and nothing of LibreOffice" run)" runs
desktop "$(desktop_of "the desktop Writer" run)" runs libreoffice-writer
desktop "$(desktop_of "$no_trigger" run)" none abiword libreoffice-writer
desktop "$(desktop_of "the no-GUI Writer" run)" none
desktop "$(desktop_of "the no-GUI Calc and no Writer" run)" none
desktop "$(desktop_of "nothing of LibreOffice" test)" none
desktop "$(desktop_of "the desktop Writer" test)" runs libreoffice-writer
desktop "$(desktop_of "the desktop Writer and AbiWord" test)" runs abiword libreoffice-writer
desktop "$(desktop_of "$no_trigger" test)" none abiword libreoffice-writer
desktop "$(desktop_of "the no-GUI Writer" test)" none
desktop "$(desktop_of "the no-GUI Writer and AbiWord" test)" none abiword
desktop "$(desktop_of "$minimal" test)" none
sudo_shell="from a shell opened with sudo"
desktop "$(desktop_of "the no-GUI Writer" "$sudo_shell")" none
no_x="in a session without X"
desktop "$(desktop_of "nothing of LibreOffice" "$no_x")" none
desktop "$(desktop_of "the desktop Writer" "$no_x")" runs libreoffice-writer
desktop "$(desktop_of "the desktop Writer and its GTK 3 plugin" "$no_x")" runs libreoffice-writer
desktop "$(desktop_of "the no-GUI Writer" "$no_x")" none

# Lists of choices as the desktop reads them, each a case of the test command beside the desktop
# Writer: the user's choice for text/rtf alone; the same beside an administrator's list kept behind
# a symbolic link, as on machines whose settings are managed; an administrator's list in CR LF with
# a blank after a group's name.
one_type="the user's added association for text/rtf only"
link="the administrator's list behind a symbolic link"
crlf="the administrator's list in CR LF"
for case in "$one_type" "$link" "$crlf"; do
  dir=$(desktop_of "the desktop Writer" "$case")
  desktop "$dir" runs libreoffice-writer
  printf '[Desktop Entry]\nType=Application\nName=vim\nExec=true %%F\nMimeType=text/plain;\n' \
    > "$dir/usr/share/applications/vim.desktop"
done
for case in "$one_type" "$link"; do
  printf '[Added Associations]\ntext/rtf=vim.desktop;\n' > "$(desktop_of "the desktop Writer" "$case")/home/.config/mimeapps.list"
done
dir=$(desktop_of "the desktop Writer" "$link")
mkdir "$dir/dotfiles"
printf '[Default Applications]\ntext/plain=vim.desktop\n' > "$dir/dotfiles/mimeapps.list"
ln -s ../../dotfiles/mimeapps.list "$dir/etc/xdg/mimeapps.list"
printf '[Added Associations]\r\ntext/html=vim.desktop;\r\n\r\n[Default Applications] \r\ntext/plain=vim.desktop\r\n' \
  > "$(desktop_of "the desktop Writer" "$crlf")/etc/xdg/mimeapps.list"

# The machine without packages needs nothing made, and its cases take longest: they start first,
# beside the making of the others.
callers
# Without desktop-file-utils the Writer installed is found by xdg-mime, which reads its desktop
# file, and not by GIO, which reads the cache alone; a desktop built on GIO has the package, whose
# trigger registers the Writer.
side_by_side check "nothing of LibreOffice" run installs libreoffice-writer.desktop none -
side_by_side check "nothing of LibreOffice" test installs libreoffice-writer.desktop none -
# In a session without X, the Writer installed opens on Wayland through its GTK 3 plugin; a Writer
# installed already, without such a plugin, cannot open there, and the user is told what would.
QB_WITHOUT_X=1 side_by_side check "nothing of LibreOffice" run installs libreoffice-writer.desktop none - "$no_x"
machines=()
first_machine=${#logs[@]}
side_by_side machine "desktop-file-utils and nothing of LibreOffice" desktop-file-utils
machines+=("$started")
side_by_side machine "the desktop Writer" libreoffice-writer desktop-file-utils
machines+=("$started")
side_by_side machine "the desktop Writer and AbiWord" libreoffice-writer abiword desktop-file-utils
machines+=("$started")
side_by_side machine "the desktop Writer and its GTK 3 plugin" libreoffice-writer libreoffice-gtk3 desktop-file-utils
machines+=("$started")
side_by_side machine "$no_trigger" libreoffice-writer abiword
machines+=("$started")
side_by_side machine "the no-GUI Writer" libreoffice-writer-nogui
machines+=("$started")
side_by_side machine "the no-GUI Calc and no Writer" libreoffice-calc-nogui
machines+=("$started")
side_by_side machine "the no-GUI Writer and AbiWord" libreoffice-writer-nogui abiword
machines+=("$started")
side_by_side minimal_machine
machines+=("$started")
wait "${machines[@]}" || true
made=yes
for name in "$no_trigger" "the no-GUI Writer and AbiWord"; do
  if [ "$(dpkg-query --admindir="$work/$name" -W -f='${Status}' desktop-file-utils 2>/dev/null)" = "install ok installed" ]; then
    fail "apt installs desktop-file-utils with the packages of $name: that machine cannot be made"
    made=no
  fi
done
if ! ended_well "${logs[@]:first_machine}" || [ "$made" = no ]; then
  all_done
  exit 1
fi

side_by_side brought
side_by_side check "desktop-file-utils and nothing of LibreOffice" run installs libreoffice-writer.desktop libreoffice-writer.desktop -
side_by_side check "the desktop Writer" run keeps libreoffice-writer.desktop libreoffice-writer.desktop -
QB_WITHOUT_X=1 side_by_side check "the desktop Writer" run keeps libreoffice-writer.desktop libreoffice-writer.desktop wayland "$no_x"
QB_WITHOUT_X=1 side_by_side check "the desktop Writer and its GTK 3 plugin" run keeps libreoffice-writer.desktop libreoffice-writer.desktop - "$no_x"
QB_WITHOUT_X=1 side_by_side check "the no-GUI Writer" run keeps none none nothing "$no_x"
# As root, the setup runs apt-get without sudo, unattended all the same.
QB_UID=0 side_by_side check "the no-GUI Writer" run keeps none none nothing
# A shell opened with sudo -s or sudo -i (or sudo bash scripts/test.sh) passes on what sudo set for
# it: the setup there runs as root, and apt-get without sudo.
QB_UID=0 QB_SHELL="SUDO_USER=someone SUDO_UID=1000 SUDO_GID=1000 SUDO_COMMAND=/bin/bash" \
  side_by_side check "the no-GUI Writer" test keeps none none nothing "$sudo_shell"
side_by_side check "the no-GUI Calc and no Writer" run leaves-out none none nothing,left
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop libreoffice-writer.desktop -
side_by_side check "the no-GUI Writer" test keeps none none nothing
# The user's AbiWord is used as it is, and stays what opens RTF documents: the user is told, and
# how to choose the Writer installed beside it, or which package is Writer's where none is.
side_by_side check "the desktop Writer and AbiWord" test keeps abiword.desktop abiword.desktop abiword,choose
side_by_side check "the no-GUI Writer and AbiWord" test keeps abiword.desktop none abiword,install
# Without desktop-file-utils, xdg-mime takes Writer before AbiWord, and GIO finds neither: neither
# command installs desktop-file-utils there, whose trigger would make AbiWord the answer of both.
side_by_side check "$no_trigger" run keeps libreoffice-writer.desktop none -
side_by_side check "$no_trigger" test keeps libreoffice-writer.desktop none -
# GIO takes text/rtf for application/rtf, and the user's vim for both; xdg-mime reads no added
# association, and takes what the desktop's cache names.
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop vim.desktop - "$one_type"
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop vim.desktop - "$link"
side_by_side check "the desktop Writer" test keeps libreoffice-writer.desktop libreoffice-writer.desktop - "$crlf"
all_done

if [ -s "$work/refused" ]; then
  fail "the setup tried to change this machine: $(tr '\n' ';' < "$work/refused")"
fi
[ -s "$failures" ] && exit 1
echo "the setup removes nothing on any of these machines, installs no application for RTF documents" \
     "but the desktop Writer where no Writer is, nor desktop-file-utils, writes no list of choices," \
     "installs unattended through sudo, brings every program the tests run and no login session, leaves a" \
     "user's clone the user's and names what a run as root left in the user's way, refuses a clone's path the" \
     "build cannot take, and the run command refuses a display it cannot reach"
