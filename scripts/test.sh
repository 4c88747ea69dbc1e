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
# One run of it at a time in a clone: a second ends at once, saying so. Run as root in a clone of
# another's (through sudo), it installs as root, and unpacks, builds and tests as the clone's owner.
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
one_test_run
install_as_root() {
  bash scripts/setup.sh --install-only --tests
}
by_owner test.sh "$build .cache" install_as_root "$clone_folder/scripts/test.sh" "$@"
# What stands in the way of a new build and is the user's own (a test ended midway can leave a
# folder it made read-only, or unreadable) is made accessible first: only then does the look for
# what is not the user's see all there is, and the old build go.
prepare test.sh "$build" .cache
notices=$(mktemp)
trap 'status=$?; set +e; cat "$notices" >&2; rm -f "$notices"; exit "$status"' EXIT
bash scripts/setup.sh --tests --notices "$notices" ${installed_as_root:+--installed} 8<&- 9<&-
# The build folder is emptied of what the test command made there before, and holds a copy of the
# clone in a folder of a user's kind of name (see test_folder).
test_folder "$build"
cmake -S "$awkward/quenbrook" -B "$awkward/build" -G "$(build_generator "$awkward")" -DCMAKE_BUILD_TYPE=Debug "${options[@]}"
cmake --build "$awkward/build" --parallel "$(nproc)"
# The tests hold the test command's lock alone: a start of the run command builds beside them.
exec 8<&-
cd "$awkward/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
