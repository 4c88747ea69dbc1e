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
scripts="$(cd -- "$(dirname -- "$0")/../../scripts" && pwd)"
. "$scripts/owner.sh"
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
  local target=all
  [ "${2-}" != --target ] || { target=$3 && set -- "$1" "${@:4}"; }
  said=$(cd -- "$1" && build_clone check . build "$target" "${@:2}" 2>&1) || { fail "the build from $1 failed: $(tail -n 20 <<<"$said")"; return 1; }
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

# The build asked for with other options is configured with them (a Debug build asked for as
# Release), and a build whose generator's file is gone is configured anew.
build "$clone" -DCMAKE_BUILD_TYPE=Debug &&
  build "$clone" -DCMAKE_BUILD_TYPE=Release && grep -qxF "CMAKE_BUILD_TYPE:STRING=Release" "$clone/build/CMakeCache.txt" \
  || fail "a build asked for as Release after a Debug one is not configured as Release: $(grep '^CMAKE_BUILD_TYPE:' "$clone/build/CMakeCache.txt")"
rm -f -- "$work/Elsewhere/build/build.ninja" "$work/Elsewhere/build/Makefile"
build "$clone" -DCMAKE_BUILD_TYPE=Release || fail "a build whose $generator file is gone does not build"
# A start killed with all it runs, as a power cut ends it, while a compiler writes main.cpp's object
# after a change of main.cpp, and one killed while the linker writes the program, each leaving the
# file it wrote cut short and newer than what it is made of (the compiler and the linker stand in
# launchers that write it so, and wait to be killed): the next start's program is that of the
# sources. Then the user's own build of a target the start does not build (a tool) and an install:
# the next start after a killed one keeps both.
cat > "$compiling/launcher" <<'LAUNCHER'
#!/bin/bash
output=
for ((i = 1; i < $#; i++)); do [ "${!i}" != -o ] || { next=$((i + 1)) && output=${!next}; }; done
if [ -n "$output" ] && [ -e "$CUT_SHORT" ] && [[ "$output" == *"$(cat "$CUT_SHORT")" ]]; then
  printf 'cut short' > "$output"
  echo "$output" > "$CUT_SHORT.written"
  exec sleep infinity
fi
exec "$@"
LAUNCHER
chmod +x "$compiling/launcher"
export CUT_SHORT="$work/cut short"
echo 'add_library(tool STATIC lib/other.cpp)' >> "$clone/CMakeLists.txt"
answer=0
build "$clone" --target program -DCMAKE_CXX_COMPILER_LAUNCHER="$compiling/launcher" -DCMAKE_CXX_LINKER_LAUNCHER="$compiling/launcher"
# answers WORDS: after what the words say, the next build's program answers what the sources say.
answers() {
  local status=0
  build "$clone" --target program || return 0
  "$clone/build/program" || status=$?
  [ "$status" -eq "$answer" ] || fail "after $1, the program is not that of the sources: it says $status, where they say $answer"
}
# killed CUT [WORDS]: a start of the program's build (after the shell's WORDS) killed with all it
# runs once the launcher has written CUT cut short.
killed() {
  echo "$1" > "$CUT_SHORT"
  setsid bash -c '. "$1"; trap release EXIT; cd -- "$2" && eval "$3" && build_clone check . build program' check \
    "$scripts/owner.sh" "$clone" "${2:-:}" > "$work/killed" 2>&1 &
  local start=$!
  started+=("$start")
  until [ -e "$CUT_SHORT.written" ] || ! kill -0 "$start" 2>/dev/null; do sleep 0.01; done
  { end_session "$start" && wait "$start"; } 2>/dev/null || true
  [ -e "$CUT_SHORT.written" ] || fail "the start to be killed as it writes $1 ended first: $(tail -n 5 "$work/killed")"
  rm -f -- "$CUT_SHORT" "$CUT_SHORT.written"
}
for cut in main.cpp.o program; do
  answer=$((answer + 1))
  echo "int main() { return $answer; }" > "$clone/main.cpp"
  killed "$cut"
  answers "a start killed as it wrote $cut"
done
killed main.cpp.o "touch main.cpp"
if small_project_said cmake --build "$clone/build" --target tool && small_project_said cmake --install "$clone/build" --prefix "$work/installed"; then
  listed=$(cat "$clone/build/install_manifest.txt")
  build "$clone" --target program &&
    [ -e "$clone/build/libtool.a" ] && [ "$(cat "$clone/build/install_manifest.txt" 2>/dev/null)" = "$listed" ] \
    || fail "a start after a killed one does not keep what the user built and installed meanwhile: $(ls "$clone/build" | head -c 300)"
else
  fail "the user's own build and install after a killed start fail"
fi
# A start broken off by Ctrl-C while CMake writes the build anew, after a change of the project's
# CMakeLists.txt alone: the next build's program is the one of the sources. The program says the
# number that CMakeLists.txt defines by its exit status; each try changes it, starts the build of
# the program and breaks it off at a moment of CMake's writing the build (once it says it has
# configured, once it has written the program's flags, once it has written its top file), then
# builds. Two hundred more targets make that writing last long enough to be broken off in.
cat > "$clone/main.cpp" <<'SOURCE'
int main() { return ANSWER; }
SOURCE
printf 'foreach(i RANGE 200)\n  add_library(extra${i} STATIC lib/other.cpp)\nendforeach()\n' >> "$clone/CMakeLists.txt"
# define NUMBER: CMakeLists.txt defines NUMBER as the program's answer.
define() {
  sed -i '/^target_compile_definitions(program /d' "$clone/CMakeLists.txt"
  echo "target_compile_definitions(program PRIVATE ANSWER=$1)" >> "$clone/CMakeLists.txt"
}
top=Makefile
[ "$generator" != Ninja ] || top=build.ninja
define 10
build "$clone" --target program
answer=10
for moment in "grep -q -- '-- Configuring done' \"\$work/broken off\"" "[ \"\$clone/build/CMakeFiles/program.dir/flags.make\" -nt \"\$work/broken off\" ]" \
              "[ \"\$clone/build/$top\" -nt \"\$work/broken off\" ]"; do
  answer=$((answer + 1))
  define "$answer"
  : > "$work/broken off"
  setsid bash -c '. "$1"; trap release EXIT; cd -- "$2" && build_clone check . build program' check "$scripts/owner.sh" "$clone" \
    > "$work/broken off" 2>&1 &
  broken=$!
  started+=("$broken")
  until eval "$moment" || ! kill -0 "$broken" 2>/dev/null; do :; done
  kill -INT -- "-$broken" 2>/dev/null || true
  wait "$broken" || true
  answers "a build broken off as $moment"
done
# A build that fails fails the build line, called in a command substitution too.
echo 'int main() { return not_declared; }' > "$clone/main.cpp"
! said=$(cd -- "$clone" && build_clone check . build program 2>&1) || fail "a build of a source that does not compile ends well"
[ "$failed" -ne 0 ] || echo "a clone reached through links is built once with $generator, and one whose build folder is a link is made anew there after the build folder or the clone moved; a build broken off or asked for with other options is configured anew, one killed is mended by the next, keeping what the user built, and one that fails fails"
exit "$failed"
