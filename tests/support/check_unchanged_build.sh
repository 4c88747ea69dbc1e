#!/usr/bin/env bash
# A build with nothing changed does nothing, and a changed header makes anew the objects whose
# sources include it and no more, whatever folder the clone and the build are in: asked of the
# build the tests run from, without building anything (the build tool's dry run).
#
#   bash check_unchanged_build.sh BUILD_FOLDER SOURCE_FOLDER
#
# Where the build tool cannot read the paths of the compiler's lists of headers (Ninja 1.11 parts
# them at an apostrophe, an ampersand or an asterisk), or its generator writes a path it then reads
# otherwise, every object is made anew at every build, and the dry run shows it.
set -euo pipefail
build=$1
source=$2
failed=0
# The rules of each target that Make's generator wrote, relative to the build folder, as CMake lists
# the targets' folders (the build folder's own tree holds the tests' temporary folders, which come
# and go, some unreadable, while the tests run).
target_rules() {
  local folder
  while IFS= read -r folder; do
    if [ -e "$folder/build.make" ]; then printf '%s\n' "${folder#"$build/"}/build.make"; fi
  done < "$build/CMakeFiles/TargetDirectories.txt"
}
fail() {
  echo "FAILED: $*"
  failed=1
}

# Make's generator gathers the lists of headers that the compiler wrote for each object at the build
# after the one that wrote them, before it looks at what to make: the check gathers them first, as
# that build would, and so sees what it would see. That builds nothing.
if [ -e "$build/Makefile" ]; then
  gathered=$(cd "$build" && target_rules | while read -r rules; do
    make -s -f "$rules" "$(dirname "$rules")/depend" >/dev/null || echo "$rules"
  done)
  [ -z "$gathered" ] || fail "Make could not gather the lists of headers of $(wc -l <<<"$gathered") targets, the first $(head -n 1 <<<"$gathered")"
fi

# What the build would do: for Make's generator, the messages it shows before each step; for
# Ninja's, the steps it lists. Make runs moc's step at every build, which makes nothing anew where
# nothing changed (an object it would make anew shows as one), and says of each target that it is
# built and that its lists of headers were gathered.
if [ -e "$build/Makefile" ]; then
  work=$(cd "$build" && make -n 2>&1 |
    sed -n 's/.*cmake_echo_color .* "\([^"]*\)"$/\1/p' |
    grep -vE '^(Automatic MOC for target |Consolidate compiler generated dependencies of target |Built target )' || true)
elif [ -e "$build/build.ninja" ]; then
  work=$(cd "$build" && ninja -n 2>&1 | grep -E '^\[[0-9]+/[0-9]+\] ' || true)
else
  echo "FAILED: $build holds no build of Make's or Ninja's"
  exit 1
fi
if [ -n "$work" ]; then
  fail "a build with nothing changed would do $(wc -l <<<"$work") steps, the first of them:"
  head -n 10 <<<"$work" | sed 's/^/  /'
else
  echo "a build with nothing changed does nothing"
fi

# A header that no other header includes, and the objects made anew where it changed: those of the
# sources that include it, each target asked on its own (Make passes no file taken as changed on to
# the targets' own runs).
if [ -e "$build/Makefile" ]; then
  header=platform/ChildBounds.h
  # The sources, not the builds or the packages unpacked in the clone.
  sources=(-r --exclude-dir='build*' --exclude-dir=.cache --exclude-dir=.git)
  if grep "${sources[@]}" -lF --include='*.h' "#include \"$header\"" "$source" >/dev/null; then
    fail "$header is included by a header, which this check cannot follow"
  fi
  # Those the build compiles (its list of compile commands names each source once for each object).
  expected=$(cd "$source" && grep "${sources[@]}" -lF --include='*.cpp' "#include \"$header\"" . | sed 's|^\./||' | sort -u |
    comm -12 - <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
                 while IFS= read -r file; do realpath -m -s --relative-to="$source" "$file"; done | sort -u))
  # Each object named by its source, as the build names it: FOLDER/CMakeFiles/TARGET.dir/SOURCE.o,
  # SOURCE relative to FOLDER with ".." written "__".
  made=$(cd "$build" && target_rules | while read -r rules; do
    { make -n -f "$rules" -W "$source/$header" "$(dirname "$rules")/build" 2>/dev/null || true; } |
      sed -n 's/.*cmake_echo_color .*"Building CXX object \(.*\)"$/\1/p'
  done | while read -r object; do
    folder=${object%%CMakeFiles/*}
    object=${object#*CMakeFiles/*.dir/}
    object=$(sed -E 's#(^|/)__/#\1../#g' <<<"${object%.o}")
    realpath -m -s --relative-to="$source" "$source/$folder$object"
  done | sort -u)
  if [ -z "$expected" ]; then
    fail "no source includes $header"
  elif [ "$made" != "$expected" ]; then
    fail "where $header changed, the build would make anew $(paste -sd ' ' <<<"$made"), not $(paste -sd ' ' <<<"$expected")"
  else
    echo "where $header changed, the build makes anew $(paste -sd ' ' <<<"$made") and no more"
  fi
fi
exit "$failed"
