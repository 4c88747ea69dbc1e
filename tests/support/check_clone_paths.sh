#!/usr/bin/env bash
# The run command's build (build_clone, scripts/owner.sh), tried on the small project in a folder of
# its own in FOLDER, where the commands build with the generator given. Built at its real path, the
# clone is reached through a link to a folder above it whose name holds an apostrophe, and through
# a link to it, each time with the shell's working folder the link, then at its real path again:
# each build is the first one, with its generator, and compiles nothing, nor configures the build
# or writes the mark of the run command's folder anew. Its build folder then
# moved to another folder, a link to it in its place, the build is made anew in that folder, the
# link and the demo folder kept as they were, which it says, and the next build compiles nothing;
# so it is again after the clone moved.
#
#   bash check_clone_paths.sh GENERATOR FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
. "$(dirname -- "$0")/../../scripts/owner.sh"
generator=$1
[ "$generator" != Ninja ] || ninja_on_path
small_project_folder "$2" "clone paths"
clone="$work/Projects/quenbrook"
mkdir -p "$work/Projects"
cp -R "$small_project" "$clone"
ln -s Projects "$work/Ann's link"
ln -s "$clone" "$work/the clone"
[ "$(build_generator "$clone")" = "$generator" ] || { echo "FAILED: the commands build a clone at $clone with $(build_generator "$clone")"; exit 1; }

# Builds the clone as the run command does from the folder given, which the shell's working folder
# (PWD) names as it is, and keeps in said what the build said.
build() {
  said=$(cd -- "$1" && build_clone check . build all 2>&1) || { fail "the build from $1 failed: $(tail -n 20 <<<"$said")"; return 1; }
}
# What the build has compiled or linked since the mark.
compiled() {
  compiled_since "$work/mark" "$clone/build"
}
build "$clone" || exit 1
# The mark of the run command's folder, as a file and the time it was last written.
written() {
  stat -c '%i %y' -- "$clone/build/$mark_file"
}
for from in "$work/Ann's link/quenbrook" "$work/the clone" "$clone"; do
  touch "$work/mark"
  before=$(written)
  build "$from" || continue
  ! grep -q "^check: " <<<"$said" || fail "the build from $from says: $(grep "^check: " <<<"$said")"
  made=$(compiled)
  [ -z "$made" ] || fail "the build from $from compiles anew: $(paste -sd ' ' <<<"$made")"
  [ "$(written)" = "$before" ] || fail "the build from $from, with nothing changed, writes the mark anew: $before, then $(written)"
  ! grep -q "^-- Configuring done" <<<"$said" || fail "the build from $from, with nothing changed, configures the build anew"
  grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$clone/build/CMakeCache.txt" \
    && grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$clone" "$clone/build/CMakeCache.txt" \
    || fail "the build from $from is not the one of $generator of the clone's real folder: $(grep -E '^CMAKE_(GENERATOR|HOME_DIRECTORY):' "$clone/build/CMakeCache.txt" | paste -sd ' ')"
done

# The build folder moved to another disk, a link to it in its place, with the demo folder in it:
# CMake would build on it, and moc's sources would include their headers by paths that no longer
# lead to them.
mkdir -p "$work/Elsewhere" "$clone/build/demo/data"
echo "my lists" > "$clone/build/demo/data/mine"
mv "$clone/build" "$work/Elsewhere/build"
ln -s "$work/Elsewhere/build" "$clone/build"
if build "$clone"; then
  [ "$(grep "^check: " <<<"$said")" = "check: the build in build was made in $clone/build, which leads to $work/Elsewhere/build now: it is made anew, build/demo kept as it is." ] \
    || fail "the build moved to another folder and linked does not say that it is made anew, and why: $(grep "^check: " <<<"$said" || echo nothing)"
  [ "$(cat "$work/Elsewhere/build/demo/data/mine" 2>/dev/null)" = "my lists" ] || fail "the build moved to another folder loses its demo folder"
  touch "$work/mark"
  build "$clone" && [ -z "$(grep "^check: " <<<"$said")$(compiled)" ] \
    || fail "the build moved to another folder, made anew, is made anew again: $(grep "^check: " <<<"$said") $(compiled)"
fi
# Then the clone moved.
mv "$work/Projects" "$work/Archive"
clone="$work/Archive/quenbrook"
if build "$clone"; then
  [ "$(grep "^check: " <<<"$said")" = "check: the build in build was made for the clone in $work/Projects/quenbrook: it is made anew, build/demo kept as it is." ] \
    || fail "the build of the moved clone does not say that it is made anew, and why: $(grep "^check: " <<<"$said" || echo nothing)"
  [ -L "$clone/build" ] || fail "the build of the moved clone does not keep its link to the build folder"
  grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$clone" "$work/Elsewhere/build/CMakeCache.txt" \
    || fail "the build of the moved clone is not made anew in the folder its link leads to"
  [ "$(cat "$work/Elsewhere/build/demo/data/mine" 2>/dev/null)" = "my lists" ] || fail "the build of the moved clone loses its demo folder"
  touch "$work/mark"
  build "$clone" && [ -z "$(grep "^check: " <<<"$said")$(compiled)" ] \
    || fail "the build of the moved clone, made anew, is made anew again: $(grep "^check: " <<<"$said") $(compiled)"
fi
[ "$failed" -ne 0 ] || echo "a clone reached through links is built once with $generator, and one whose build folder is a link is made anew there after the build folder or the clone moved"
exit "$failed"
