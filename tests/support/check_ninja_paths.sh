#!/usr/bin/env bash
# The commands build a clone with Ninja where its path holds only letters, digits and the
# characters that scripts/owner.sh lets Ninja take: there a build with nothing changed does
# nothing, moc's steps too. Tried on the small project of the build check, which has a class of
# Qt's objects, in a folder whose name holds every one of those characters (a '/' parts folders),
# then in one whose name holds an apostrophe too, which Ninja splits the lists of headers at: the
# commands build there with Make, and the check fails a build of Ninja's.
#
#   bash check_ninja_paths.sh FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
. "$(dirname -- "$0")/../../scripts/owner.sh"
here=$(cd -- "$(dirname -- "$0")" && pwd)
ninja_on_path
small_project_folder "$1" "ninja paths"

# Builds the project with Ninja in a folder of the name given, and checks the build: the check's
# words, and its exit status.
built_and_checked() {
  small_project_build "$work/$1" Ninja || return 2
  bash "$here/check_unchanged_build.sh" "$work/$1/build" "$work/$1/source" lib/shared.h
}

taken="Zoë Prüfung ${ninja_path_characters//\//} Ωμέγα/quenbrook"
[ "$(build_generator "$work/$taken")" = Ninja ] \
  || fail "the commands do not build with Ninja in a folder whose name holds only what they let Ninja take: $taken"
status=0
said=$(built_and_checked "$taken") || status=$?
if [ "$status" -ne 0 ]; then
  fail "in a folder whose name holds every character that the commands let Ninja take ($taken), a build of Ninja's is not as it should be:"
  echo "$said"
fi

split="Zoë Prüfung ${ninja_path_characters//\//} Ann's/quenbrook"
[ "$(build_generator "$work/$split")" = "Unix Makefiles" ] \
  || fail "the commands build with Ninja in a folder whose name holds an apostrophe: $split"
status=0
said=$(built_and_checked "$split") || status=$?
if [ "$status" -ne 1 ] || ! grep -q '^FAILED: a build with nothing changed wrote' <<<"$said"; then
  fail "the check does not fail a build of Ninja's in a folder whose name holds an apostrophe ($split):"
  echo "$said"
fi
[ "$failed" -ne 0 ] || echo "in a folder whose name holds every character that the commands let Ninja take ($taken)," \
  "a build of Ninja's with nothing changed does nothing, and the check fails it where the name holds an apostrophe too"
exit "$failed"
