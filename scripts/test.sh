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
ensure_buildable test.sh '# ; " \ [ | < > :'
ensure_yours test.sh "$build" .cache
# What stands in the way of a new build is the user's own (a test ended midway can leave a folder
# it made read-only): made writable, it goes.
if [ -e "$build" ]; then
  find "$build" -type d ! -perm -u=rwx -exec chmod u+rwx {} \;
fi
notices=$(mktemp)
trap 'status=$?; set +e; cat "$notices" >&2; rm -f "$notices"; hand_back "$clone_folder/$build" "$clone_folder/.cache"; exit "$status"' EXIT
bash scripts/setup.sh --tests --notices "$notices"
rm -rf "$build"
# The build meets, every time, a clone in a folder whose name holds a space, an apostrophe, a dollar
# sign and letters beyond ASCII, as users' folders do: CMake is given the clone through a symbolic
# link of such a name inside the build folder, which leads back to the clone, and keeps the path as
# it is given, in the build's commands and in the paths built into the tests; the build itself is
# made in a folder of such a name beside the link.
awkward="$build/Ann's \$HOME – Prüfung"
mkdir -p "$awkward/build"
ln -s ../.. "$awkward/quenbrook"
cmake -S "$awkward/quenbrook" -B "$awkward/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${options[@]}"
cmake --build "$awkward/build"
cd "$awkward/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
