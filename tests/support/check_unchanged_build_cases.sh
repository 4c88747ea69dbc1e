#!/usr/bin/env bash
# The check that a build with nothing changed does nothing, tried on a small project built with the
# generator given, in a folder of its own in FOLDER: it passes the project as it is, and fails it
# where a step that says nothing makes an object anew at every build.
#
#   bash check_unchanged_build_cases.sh GENERATOR FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
here=$(cd -- "$(dirname -- "$0")" && pwd)
generator=$1
[ "$generator" != Ninja ] || ninja_on_path
small_project_folder "$2" "unchanged build"
# Configures with the options given and builds: the check then asks a complete build.
build() {
  local said
  said=$(small_project_build "$work" "$generator" "$@") || { echo "FAILED: $said"; exit 1; }
}
check() {
  bash "$here/check_unchanged_build.sh" "$work/build" "$work/source" lib/shared.h
}

build -DEVERY_BUILD_STEP=OFF
if ! said=$(check); then
  fail "the check fails a $generator build that does nothing:"
  echo "$said"
elif ! grep -qxF "where lib/shared.h changed, the build makes anew lib/uses.cpp and no more" <<<"$said"; then
  fail "the check does not find that lib/uses.cpp alone includes lib/shared.h:"
  echo "$said"
fi

build -DEVERY_BUILD_STEP=ON
if said=$(check); then
  fail "the check passes a $generator build whose step writes lib/shared.h at every build, saying nothing:"
  echo "$said"
elif ! grep -qF "/source/lib/shared.h" <<<"$said" || ! grep -qE '/build/CMakeFiles/shared\.dir/lib/uses\.cpp\.o$' <<<"$said"; then
  fail "the check does not name the header written and the object made anew:"
  echo "$said"
fi
[ "$failed" -ne 0 ] || echo "the check passes a $generator build that does nothing, and fails one with a step that runs at every build"
exit "$failed"
