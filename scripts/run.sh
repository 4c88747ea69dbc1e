#!/usr/bin/env bash
# Installs what is missing of what the program builds with and needs (never removing a package),
# builds and starts the program on a demo user folder of its own
# (build/demo/data, with the database and documents) and its own settings store, never the user's.
# What the setup tells of how documents will open is said again as the program starts, below the
# build's lines.
set -euo pipefail
# The program is a window: without a graphical session to show it in, nothing is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: Quenbrook opens a window, which needs a graphical session (DISPLAY or WAYLAND_DISPLAY" \
       "is set in one), and there is none here: run it from a terminal of your desktop." >&2
  exit 1
fi
cd "$(dirname "$0")/.."
notices=$(mktemp)
trap 'rm -f "$notices"' EXIT
bash scripts/setup.sh --notices "$notices"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
cmake --build build
cat "$notices" >&2
rm -f "$notices"
export QUENBROOK_REGISTRY="$PWD/build/demo/registry.ini"
export QUENBROOK_DATA="$PWD/build/demo/data"
exec build/bin/quenbrook "$@"
