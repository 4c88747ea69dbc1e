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
# The clone's real folder, whatever link led here, as the run command builds in.
cd -P "$(dirname "$0")/.."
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
# What stands in the way of a new build and is the user's own (a test ended midway can leave a
# folder it made read-only, or unreadable) is made accessible first: only then does the look for
# what is not the user's see all there is, and the old build go.
prepare test.sh "$build" .cache
notices=$(mktemp)
trap 'status=$?; set +e; cat "$notices" >&2; rm -f "$notices"; release "$clone_folder/$build" "$clone_folder/.cache"; exit "$status"' EXIT
bash scripts/setup.sh --tests --notices "$notices"
# The build folder is emptied of what the test command made there before, and holds a copy of the
# clone in a folder of a user's kind of name (see test_folder).
test_folder "$build"
cmake -S "$awkward/quenbrook" -B "$awkward/build" -G "$(build_generator "$awkward")" -DCMAKE_BUILD_TYPE=Debug "${options[@]}"
cmake --build "$awkward/build" --parallel "$(nproc)"
cd "$awkward/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
