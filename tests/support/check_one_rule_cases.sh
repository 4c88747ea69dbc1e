#!/usr/bin/env bash
# The check that every file of a build of Make's is the work of one target, tried on the small
# project configured with Make's generator in a folder of its own in FOLDER: it passes the project
# where the target whose command needs a file that another target makes depends on that target, and
# fails it, naming the file and both targets, where it does not.
#
#   bash check_one_rule_cases.sh FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
here=$(cd -- "$(dirname -- "$0")" && pwd)
small_project_folder "$1" "one rule"
configure() {
  local said
  said=$(small_project_configure "$work" "Unix Makefiles" -DUSES_MADE_FILE=ON "$@") || { echo "FAILED: $said"; exit 1; }
}

configure -DDEPENDS_ON_MAKER=ON
said=$(bash "$here/check_one_rule.sh" "$work/build") || fail "the check fails a build whose file is one target's work: $said"
configure -DDEPENDS_ON_MAKER=OFF
if said=$(bash "$here/check_one_rule.sh" "$work/build"); then
  fail "the check passes a build whose file two targets make: $said"
elif [ "$said" != "FAILED: made is made by a rule of maker and user, which Make's parallel build runs at once: the file is to be one target's work, and the other targets that use it depend on that one" ]; then
  fail "the check does not name the file and both targets that make it, alone: $said"
fi
[ "$failed" -ne 0 ] || echo "the check passes a file that one target makes and another depends on, and fails one that two targets make"
exit "$failed"
