#!/usr/bin/env bash
# Installs what is missing of what the program builds with and needs (never removing a package),
# builds and starts the program on a demo user folder of its own
# (build/demo/data, with the database and documents) and its own settings store, never the user's.
# What the setup tells of how documents will open is said again as the program starts, below the
# build's lines.
#
# The program is a window: without a graphical session it can reach, nothing is installed or built.
# A local X display (DISPLAY=:N, :N.S, unix:N) is reached through its socket XN in
# QUENBROOK_X11_SOCKETS (/tmp/.X11-unix unless set, for a check to give sockets of its own); any
# other DISPLAY, one on a host (localhost:10.0, forwarded by ssh), cannot be checked cheaply and is
# taken as reachable. WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or is the socket's
# absolute path. A display is reached where its server answers on its socket. Where none set can be
# reached, it says why and ends. Where Wayland can be reached and X cannot (a DISPLAY left over), the
# program starts on Wayland alone, as in a session without X.
#
# One start at a time in a clone: a second waits for the first's build, then starts its own
# program. Run as root in a clone of another's (through sudo), it installs as root, and builds and
# starts the program as the clone's owner.
set -euo pipefail

# Why the display set in the named variable cannot be reached; nothing where it can, or is unset.
unreachable() {
  local value=${!1:-} socket server refusal length
  [ -n "$value" ] || return 0
  case "$1" in
  DISPLAY)
    [[ "$value" =~ ^(unix)?:([0-9]+)(\.[0-9]+)?$ ]] || return 0
    socket="${QUENBROOK_X11_SOCKETS:-/tmp/.X11-unix}/X${BASH_REMATCH[2]}"
    server="the X display ${BASH_REMATCH[2]} of this machine, and no X server runs there"
    ;;
  WAYLAND_DISPLAY)
    if [[ "$value" == /* ]]; then
      socket=$value
    elif [ -n "${XDG_RUNTIME_DIR:-}" ]; then
      socket="$XDG_RUNTIME_DIR/$value"
    else
      echo "WAYLAND_DISPLAY=$value names a socket in XDG_RUNTIME_DIR, which is not set."
      return 0
    fi
    server="a Wayland compositor, and none runs there"
    ;;
  esac
  # A socket's path holds 108 bytes, its terminating zero among them: no client reaches one further
  # down, whatever is there.
  length=$(printf %s "$socket" | wc -c)
  if [ "$length" -gt 107 ]; then
    echo "$1=$value names the socket $socket, whose path of $length bytes is longer than a socket's path" \
         "may be (107 bytes): no program can connect to a server there."
  elif [ ! -e "$socket" ]; then
    echo "$1=$value names $server: its socket $socket does not exist."
  elif [ ! -S "$socket" ]; then
    echo "$1=$value names $server: $socket is not a socket."
  elif ! refusal=$(answers "$socket"); then
    echo "$1=$value names $server: nothing answers on its socket $socket ($refusal)."
  fi
}
# Whether a server answers on a socket: a server that crashed or was killed leaves its socket
# file behind, on which a connection is refused at once. Perl's IO::Socket::UNIX is on every
# Debian machine (perl-base), before anything is installed. Says why where none answers.
answers() {
  perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Type => SOCK_STREAM(), Peer => $ARGV[0], Timeout => 5)
                                or do { print "$!"; exit 1 }' "$1"
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: Quenbrook opens a window, which needs a graphical session (DISPLAY or WAYLAND_DISPLAY" \
       "is set in one), and there is none here: run it from a terminal of your desktop." >&2
  exit 1
fi
x11=$(unreachable DISPLAY)
wayland=$(unreachable WAYLAND_DISPLAY)
if { [ -z "${DISPLAY:-}" ] || [ -n "$x11" ]; } && { [ -z "${WAYLAND_DISPLAY:-}" ] || [ -n "$wayland" ]; }; then
  echo "run.sh: Quenbrook opens a window, which needs a graphical session (DISPLAY or WAYLAND_DISPLAY" \
       "is set in one), and none set here can be reached:" ${x11:+"$x11"} ${wayland:+"$wayland"} \
       "Run it from a terminal of your desktop; nothing was installed or built." >&2
  exit 1
fi
# Without an X display it can reach, the program, and the word processor it opens documents with,
# open their windows on Wayland: a DISPLAY left over would only have them try X first, and say so.
session=()
if [ -z "${DISPLAY:-}" ] || [ -n "$x11" ]; then
  unset DISPLAY
  session=(--without-x)
fi
# The clone's real folder, whatever link led here: see build_clone.
cd -P "$(dirname "$0")/.."
. scripts/owner.sh
install_as_root() {
  bash scripts/setup.sh --install-only "${session[@]}"
}
by_owner run.sh build install_as_root "$clone_folder/scripts/run.sh" "$@"
prepare run.sh build
notices=$(mktemp)
trap 'status=$?; set +e; rm -f "$notices"; release; exit "$status"' EXIT
bash scripts/setup.sh --notices "$notices" "${session[@]}" ${installed_as_root:+--installed} 8<&- 9<&-
# A build that CMake would not build on (made with another generator, by an earlier version or
# before the clone moved, or made for the clone in another folder, before it or a folder above it
# was moved or renamed) is made anew; the demo folder in it stays as it is. Only what the program
# runs with is built: a build of the tools and benchmarks too is cmake --build build.
build_clone run.sh . build qb_program_and_demo -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
cat "$notices" >&2
rm -f "$notices"
export QUENBROOK_REGISTRY="$PWD/build/demo/registry.ini"
export QUENBROOK_DATA="$PWD/build/demo/data"
exec build/bin/quenbrook "$@" 8<&- 9<&-
