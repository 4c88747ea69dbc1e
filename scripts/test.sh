#!/usr/bin/env bash
# Installs what is missing (what the program needs and what only the tests need), builds from
# scratch and runs every test headless. What the setup tells of how documents will open is said
# again at the end, passed or failed, below the build's and the tests' thousands of lines.
#
#   bash scripts/test.sh [--sanitize]
#
# --sanitize builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder
# of its own (build-sanitize), and runs the same tests there: the first fault of memory or of
# undefined behaviour a program meets ends it with a report, which fails its test.
#
# Run as root in a user's clone (through sudo), what it builds and unpacks there is the user's again
# as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/owner.sh
build=build-test
options=()
case "${1-}" in
"") ;;
--sanitize)
    build=build-sanitize
    options=(-DQB_SANITIZE=ON)
    ;;
*)
    echo "usage: bash scripts/test.sh [--sanitize]" >&2
    exit 2
    ;;
esac
# A build made through sudo by an earlier version of this command is root's, and only root can
# remove it.
if [ -n "$(find "$build" -type d ! -writable -print -quit 2>/dev/null)" ]; then
  echo "test.sh: $build holds folders that are not yours (a run through sudo left them root's), which" \
       "this command cannot replace: remove them with sudo rm -rf $build, and run it again." >&2
  exit 1
fi
notices=$(mktemp)
trap 'cat "$notices" >&2; rm -f "$notices"; hand_back "$clone_folder/$build" "$clone_folder/.cache"' EXIT
bash scripts/setup.sh --tests --notices "$notices"
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${options[@]}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
