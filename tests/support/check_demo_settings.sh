#!/usr/bin/env bash
# The demo's settings store follows a build that is made anew after the clone moved: the run
# command's build (build_clone, scripts/owner.sh) of a copy of the clone's sources, in a folder of
# its own in FOLDER, points the store at the demo planner's files in the build, and after the copy
# was moved, at those in the build made anew there, keeping the user's own values. The store is
# never replaced: only its rule, which runs again where its tool is made anew, writes them.
#
#   bash check_demo_settings.sh SOURCE FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
. "$(dirname -- "$0")/../../scripts/owner.sh"
source=$(cd -- "$1" && pwd)
small_project_folder "$2" "demo settings"
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
clone="$work/Projects/quenbrook"
mkdir -p "$clone"
(cd -- "$source" && find . -mindepth 1 -maxdepth 1 ! -name .git ! -name .cache ! -name 'build*' -exec cp -a -t "$clone" {} +)
# Builds the store as the run command builds, in the clone given: false, saying what the build
# said, where it fails.
build() {
  said=$(build_clone check "$1" build demo qb_demo_settings -DQB_TESTS=OFF 2>&1) \
    || { fail "the build in $1 failed: $(tail -n 20 <<<"$said")"; return 1; }
}
# Whether the store holds the planner's values for a build of the clone given.
points_at() {
  local store="$1/build/demo/registry.ini"
  grep -qxF "OruSoftware\\Avu\\AppPath=$1/build/demo/Avu" "$store" &&
    grep -qxF "OruSoftware\\AvuGLD\\DatabasePath=$1/build/demo/AvuGLD/AvuGLD.orudata" "$store"
}
build "$clone" || exit 1
points_at "$clone" || fail "the store does not point at the demo planner's files of the build: $(cat "$clone/build/demo/registry.ini")"
"$clone/build/tools/qb_setting" "$clone/build/demo/registry.ini" "Software\\Quenbrook" Mine yes
mv "$work/Projects" "$work/Archive"
clone="$work/Archive/quenbrook"
if build "$clone"; then
  grep -q "^check: the build in build was made for the clone in " <<<"$said" || fail "the build of the moved clone is not made anew: $said"
  points_at "$clone" || fail "after the clone moved, the store does not point at the demo planner's files of the build made anew: $(cat "$clone/build/demo/registry.ini")"
  grep -qxF 'Quenbrook\Mine=yes' "$clone/build/demo/registry.ini" || fail "after the clone moved, the store has lost the user's own value: $(cat "$clone/build/demo/registry.ini")"
fi
[ "$failed" -ne 0 ] || echo "the demo's settings store points at the demo planner's files of the build, and after the clone moved, of the build made anew"
exit "$failed"
