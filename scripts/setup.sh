#!/usr/bin/env bash
# Installs on Debian 12 what is missing of what Quenbrook builds with and needs to do its whole
# job; with --tests, also what only the tests need. It never removes a package: apt-get runs with
# --no-remove, so a package that could only come in by taking an installed one away is left out,
# and said so.
#
#   bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--notices FILE] [--without-x]
#                         [--install-only | --installed]
#
# apt-get runs unattended (DEBIAN_FRONTEND=noninteractive, given on sudo's command line, since
# sudo drops what is set before it), through sudo where the setup does not run as root.
# --simulate shows what apt-get would do (apt-get -s, through the same command, sudo's too) and
# changes nothing; --admindir reads which packages are installed from DIR/status instead of this
# machine's, so that a check can try the setup on a machine of another kind. --notices writes what
# the user should know of how documents will open (what the setup tells on standard error as it
# goes) to FILE as well, one a line, for the command that ran it to say again once its own long
# output is done. --without-x tells it that the program will run in a session without an X display
# (on Wayland alone), where a LibreOffice Writer that draws only through X cannot open a document.
# A command run as root in a clone of another's sets up in two parts: --install-only, as root,
# installs what is missing (and brings apt's lists up to date where a package is to be unpacked),
# and does nothing else; --installed, as the clone's owner, installs nothing, and does the rest.
#
# The tests print documents through AbiWord, which does not keep a label's text on its label. Of
# Debian's AbiWord, only the abiword package makes it an application of the desktop, one that may
# then open RTF documents, Preview's too: the test command installs what that package needs, and
# unpacks the package itself into the project's own folder (.cache/abiword), from which the tests
# run it. It edits no list of applications. An AbiWord installed already is used as it is. The
# same holds for desktop-file-validate, with which the tests check the desktop file the program
# installs: its package, desktop-file-utils, is unpacked into .cache/desktop-file-utils where it is
# not installed (its trigger, below, is why it is not installed). So is weston, on which a few tests
# open the windows as on a desktop without X: its package adds a session that a login screen offers
# (Weston) and a group; its libraries, installed, add neither.
set -euo pipefail

# What the program builds with, and what it needs while it runs: Qt's own translations, so that
# its file choosers and the buttons of its questions speak the interface language; xdg-utils,
# which opens documents and web addresses.
#
# Not desktop-file-utils: its trigger writes the cache of the desktop's applications
# (/usr/share/applications/mimeinfo.cache), whose first application for a type then opens it
# wherever no list chooses, AbiWord before Writer, and does so for every other type as well. The
# Writer below is found without it: where no cache is, xdg-mime and xdg-open read the desktop files
# and take Writer's (InitialPreference=5) before any other for RTF documents, AbiWord's too. GIO
# finds which applications open a type only in that cache and the lists, but every Debian desktop
# built on GIO (GNOME, Xfce, Cinnamon, MATE, LXQt; LXDE with its recommendations) brings
# desktop-file-utils, whose trigger then registers the Writer installed below.
run_packages=(cmake make ninja-build g++ pkg-config qt6-base-dev libgl-dev libicu-dev libsqlite3-dev libmdb3 mdbtools-dev
              qt6-translations-l10n xdg-utils)
# Both generators: the commands build with Ninja where the clone's path lets them, else with Make
# (build_generator, scripts/owner.sh).
run_packages+=(iso-codes) # the countries' names, everyday and official, in some 150 languages
# Qt's Wayland platform, on which the windows open in a session of a compositor without X.
run_packages+=(qt6-wayland)
# What only the tests need: GoogleTest, and for the tests that print documents through LibreOffice
# Writer and AbiWord and read the pages back (scripts/check-pages.sh) poppler-utils, python3 and
# the fonts they measure: Arial, Times New Roman and Courier New stand in as Liberation, CJK and
# Thai names need a font that has them (DejaVu has Arabic and Hebrew, neither CJK nor Thai).
test_packages=(libgtest-dev poppler-utils python3 fontconfig fonts-liberation2 fonts-dejavu-core fonts-droid-fallback
               fonts-tlwg-loma python3-icu) # python3-icu: ICU's dictionary, which tells where a Thai word ends
# The word processor that opens the documents Preview writes (and prints them to PDF, headless,
# for the tests). A LibreOffice Writer already installed, the desktop one or the one without a
# GUI, is left as it is: the two conflict, so installing one takes the other away. The Writer
# installed comes with LibreOffice's GTK 3 plugin, with which it opens its windows on Wayland where
# the session has no X (its own plugin draws only through X); a LibreOffice installed already is
# the user's, and keeps the plugins it has.
writer=libreoffice-writer
writer_plugin=libreoffice-gtk3
writers_present=(libreoffice-writer libreoffice-writer-nogui)
# The desktop file of AbiWord, which the setup tells of where it opens RTF documents.
abiword_desktop=abiword.desktop
# The setup check asks GIO (gio) which application the desktops built on it open RTF documents with,
# knowing the types as the shared MIME database does (text/rtf another name of application/rtf).
test_packages+=(libglib2.0-bin shared-mime-info)
# The displays the tests open the windows on as in a desktop's session: a Wayland compositor
# (weston, headless, unpacked below) and an X server (Xvfb) beside it. Xvfb brings no trigger that
# touches the desktop's applications or their types, nor a session or a group.
test_packages+=(xvfb)

tests=0
simulate=0
admindir=/var/lib/dpkg
notices=
without_x=0
part=all
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --without-x) without_x=1 ;;
    --install-only) part=install ;;
    --installed) part=rest ;;
    --simulate) simulate=1 ;;
    --admindir) admindir="$2"; shift ;;
    --notices) notices="$2"; shift ;;
    *) echo "usage: bash scripts/setup.sh [--tests] [--simulate] [--admindir DIR] [--notices FILE] [--without-x]" \
            "[--install-only | --installed]" >&2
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

# Which of the packages named are installed, asked of dpkg once for each set of names.
declare -A present=()
ask_dpkg() {
  local name state
  while read -r name state; do
    if [ "$state" = "install ok installed" ]; then present[$name]=1; fi
  done < <(dpkg-query --admindir="$admindir" -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
}
installed() {
  [ -n "${present[$1]:-}" ]
}
# The packages whose programs the tests run from the project's own folder where they are not
# installed (unpacked_packages, scripts/owner.sh), each with the program it is unpacked for and,
# where that program is a front of a library built with it from one source, the library whose
# version it takes.
. "$(dirname "$0")/owner.sh"
declare -A unpacked_program=([abiword]=abiword [desktop-file-utils]=desktop-file-validate [weston]=weston)
declare -A unpacked_library=([abiword]=libabiword-3.0 [weston]=libweston-10-0)
ask_dpkg "${run_packages[@]}" "${test_packages[@]}" "${writers_present[@]}" "${unpacked_packages[@]}" "$writer_plugin"

# apt-get as root and unattended: a package that would ask a question takes its default answer.
# sudo's env_reset drops DEBIAN_FRONTEND set before it, so it goes on sudo's command line, through
# env.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get)
[ "$(id -u)" -eq 0 ] || apt_get=(sudo "${apt_get[@]}")
simulation=()
[ "$simulate" -eq 0 ] || simulation=(-s -o Dir::State::status="$admindir/status")
install() {
  "${apt_get[@]}" "${simulation[@]}" install -y -qq --no-remove "$@"
}
updated=0
update() {
  [ "$simulate" -eq 1 ] || [ "$updated" -eq 1 ] || [ "$part" = rest ] || "${apt_get[@]}" update -qq
  updated=1
}

# What a package depends on, as apt's lists say: one group of alternatives a line, as "a|b", for
# the tests to have what its programs run with without the package itself.
needs() {
  LC_ALL=C apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances "$1" 2>/dev/null |
    awk '/^ [ |](Pre)?Depends: / {
           if ($2 !~ /^</) group = group (group == "" ? "" : "|") $2
           if ($1 !~ /^\|/) { if (group != "") print group; group = "" }
         }'
}
unpacks=()
if [ "$tests" -eq 1 ]; then
  for package in "${unpacked_packages[@]}"; do
    installed "$package" || unpacks+=("$package")
  done
fi
for package in "${unpacks[@]}"; do
  groups=$(needs "$package")
  if [ -z "$groups" ]; then
    update
    groups=$(needs "$package")
  fi
  if [ -z "$groups" ]; then
    echo "setup: apt's package lists know no $package, whose programs the tests run." >&2
    exit 1
  fi
  ask_dpkg ${groups//|/ }
  # A group with one of its packages installed needs nothing more; else apt's choice, the first.
  while IFS='|' read -r -a alternatives; do
    needed=1
    for p in "${alternatives[@]}"; do
      installed "$p" && needed=0
    done
    [ "$needed" -eq 0 ] || test_packages+=("${alternatives[0]}")
  done <<<"$groups"
done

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

desktop_writer=0
installed "$writer" && desktop_writer=1
# Most likely a LibreOffice without a GUI of another kind is installed: Writer's desktop package
# would take it away.
left_out() {
  notice "$writer was left out (see above), so that nothing installed is removed. Preview opens" \
         "its documents with the desktop's application for RTF documents: install a word processor" \
         "that opens them."
}
if [ "$part" = rest ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: ${missing[*]} are not installed, which the part of the setup run as root installs (see above)." >&2
    exit 1
  fi
  [ "$need_writer" -eq 0 ] || left_out
elif [ ${#missing[@]} -gt 0 ] || [ "$need_writer" -eq 1 ]; then
  update
  if [ ${#missing[@]} -gt 0 ] && ! install "${missing[@]}"; then
    echo "setup: apt-get could not install ${missing[*]} (see above); nothing was removed." >&2
    exit 1
  fi
  if [ "$need_writer" -eq 1 ]; then
    if install "$writer" "$writer_plugin"; then
      desktop_writer=1
      present[$writer_plugin]=1
    elif [ "$part" = all ]; then
      left_out
    fi
  fi
fi

# A package unpacked where the tests (and scripts/check-pages.sh) run its programs and nothing
# else finds them, into .cache/PACKAGE, once for each version: PACKAGE PROGRAM [LIBRARY]. The
# version is that of LIBRARY installed, else the one apt's lists offer. What it unpacks there is
# marked as the test command's, and takes the place of what was there only once it is all there
# (see unpack_package).
unpack() {
  local package=$1 program=$2 library=${3:-}
  local folder="$clone_folder/.cache/$package"
  if [ "$simulate" -eq 1 ]; then
    echo "setup: would unpack the $package package${library:+ of the version of $library} into $folder"
    return 0
  fi
  local version
  version_of() {
    if [ -n "$library" ]; then
      dpkg-query -W -f='${Version}' "$library"
    else
      LC_ALL=C apt-cache policy "$package" | awk '$1 == "Candidate:" && $2 != "(none)" { print $2 }'
    fi
  }
  version=$(version_of)
  if [ -n "$version" ] && [ "$(cat "$folder/version" 2>/dev/null)" = "$version" ] && [ -x "$folder/usr/bin/$program" ]; then
    return 0
  fi
  # Root's part leaves the fetching to the owner's, with apt's lists up to date, which only root can
  # bring them.
  if [ "$part" = install ]; then
    update
    return 0
  fi
  # apt downloads as a user of its own, which may not reach the project's folder.
  local as_root=()
  [ "$(id -u)" -ne 0 ] || as_root=(-o APT::Sandbox::User=root)
  download() {
    version=$(version_of)
    [ -n "$version" ] && (cd "$1" && apt-get -qq "${as_root[@]}" download "$package=$version") && echo "$version" > "$1/version"
  }
  # Package lists older than what is installed, or than the archive, know no package of its version.
  fetch() {
    download "$1" || { [ "$updated" -eq 0 ] && update && download "$1"; }
  }
  if ! unpack_package "$clone_folder/.cache" "$package" fetch; then
    echo "setup: the $package package${version:+ of version $version}${library:+, that of $library,} could not be fetched" \
         "(see above)." >&2
    exit 1
  fi
  echo "setup: $package $version is unpacked for the tests in $folder"
}
for package in "${unpacks[@]}"; do
  unpack "$package" "${unpacked_program[$package]}" "${unpacked_library[$package]:-}"
done
[ "$part" != install ] || exit 0

# Preview hands its documents to xdg-open: where that opens them with nothing, or with AbiWord, the
# user should know now.
opener=$(xdg-mime query default application/rtf 2>/dev/null || true)
if [ "$desktop_writer" -eq 0 ] && [ -z "$opener" ]; then
  notice "no application on this machine opens RTF documents, so Preview cannot open the documents" \
         "it writes; it says where each one is. A word processor with a desktop opens them: LibreOffice" \
         "Writer (package $writer) prints each label in its place."
elif [ "$opener" = "$abiword_desktop" ] && [ "$desktop_writer" -eq 1 ]; then
  # Writer is installed, but not chosen: the setup makes no choice for the user, and tells the step.
  notice "AbiWord opens RTF documents on this machine, Preview's documents too (xdg-mime query default" \
         "application/rtf answers $abiword_desktop). AbiWord does not keep a label's text on its label:" \
         "LibreOffice Writer, installed here, prints each label in its place. To open RTF documents with" \
         "it, run: xdg-mime default $writer.desktop application/rtf text/rtf"
elif [ "$opener" = "$abiword_desktop" ]; then
  notice "AbiWord opens RTF documents on this machine, Preview's documents too (xdg-mime query default" \
         "application/rtf answers $abiword_desktop). AbiWord does not keep a label's text on its label:" \
         "LibreOffice Writer with a desktop (package $writer) prints each label in its place."
fi
# In a session without X, Writer shows a document only through a plugin that draws on Wayland.
if [ "$without_x" -eq 1 ] && [ "$desktop_writer" -eq 1 ] && ! installed "$writer_plugin"; then
  notice "this session has no X display, and the LibreOffice Writer installed here opens its windows only" \
         "through X, so it cannot show Preview's documents here. LibreOffice's GTK 3 plugin opens them on" \
         "Wayland: sudo apt-get install $writer_plugin"
fi
