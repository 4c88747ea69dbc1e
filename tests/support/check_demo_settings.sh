#!/usr/bin/env bash
# The demo's settings store follows a build that is made anew after the clone moved: a copy of the
# clone's sources, in a folder of its own in FOLDER, holds the build that a clone elsewhere left
# (its cache, an object, and the demo folder, whose store points at the demo planner's files there
# and holds a value of the user's own). The run command's build (build_clone, scripts/owner.sh)
# makes it anew and builds the store, a real build: the store then points at the files of the build
# made anew, and keeps the user's value. The store is never replaced: only its rule writes those
# values, which runs again where its tool was made anew after the store.
#
#   bash check_demo_settings.sh SOURCE FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
. "$(dirname -- "$0")/../../scripts/owner.sh"
source=$(cd -- "$1" && pwd)
small_project_folder "$2" "demo settings"
before="$work/Projects/quenbrook"
clone="$work/Archive/quenbrook"
mkdir -p "$clone/build/demo/data" "$clone/build/CMakeFiles"
(cd -- "$source" && find . -mindepth 1 -maxdepth 1 ! -name .git ! -name .cache ! -name 'build*' -exec cp -a -t "$clone" {} +)
printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_GENERATOR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' \
  "$before/build" "$(build_generator "$clone")" "$before" > "$clone/build/CMakeCache.txt"
printf '[Software]\nOruSoftware\\Avu\\AppPath=%s\nOruSoftware\\AvuGLD\\DatabasePath=%s\nOruSoftware\\AvuGLD\\OCCASION_ID=1\nQuenbrook\\Mine=yes\n' \
  "$before/build/demo/Avu" "$before/build/demo/AvuGLD/AvuGLD.orudata" > "$clone/build/demo/registry.ini"
store="$clone/build/demo/registry.ini"
if ! said=$(build_clone check "$clone" build qb_demo_settings -DQB_TESTS=OFF 2>&1); then
  echo "FAILED: the build of the moved clone failed: $(tail -n 20 <<<"$said")"
  exit 1
fi
grep -qxF "check: the build in build was made for the clone in $before: it is made anew, build/demo kept as it is." <<<"$said" \
  || fail "the build of the moved clone is not made anew: $(grep '^check:' <<<"$said" || echo nothing said)"
grep -qxF "OruSoftware\\Avu\\AppPath=$clone/build/demo/Avu" "$store" &&
  grep -qxF "OruSoftware\\AvuGLD\\DatabasePath=$clone/build/demo/AvuGLD/AvuGLD.orudata" "$store" &&
  grep -qxF 'Quenbrook\Mine=yes' "$store" \
  || fail "after the clone moved, the store does not point at the demo planner's files of the build made anew, with the user's value kept: $(cat "$store")"
[ "$failed" -ne 0 ] || echo "after the clone moved, the demo's settings store points at the demo planner's files of the build made anew"
exit "$failed"
