#!/usr/bin/env bash
# A build with nothing changed does nothing, and a changed header makes anew the objects whose
# sources include it and no more, whatever folder the clone and the build are in, with Make's
# generator or Ninja's.
#
#   bash check_unchanged_build.sh BUILD_FOLDER SOURCE_FOLDER [HEADER]
#
# HEADER (platform/ChildBounds.h unless given) is a header of SOURCE_FOLDER that no other header
# includes. Where the build tool cannot read the paths of the compiler's lists of headers (Ninja
# 1.11 parts them at an apostrophe, an ampersand or an asterisk), or its generator writes a path it
# then reads otherwise, every object is made anew at every build; so it is where a step of the build
# changes what another step reads. Both show in what a real build does, said or not: the check
# builds once and looks at what the build wrote, in the build folder and in the sources.
set -euo pipefail
build=$(cd -- "$1" && pwd)
source=$(cd -- "$2" && pwd)
header=${3:-platform/ChildBounds.h}
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

if [ -e "$build/Makefile" ]; then
  generator=make
elif [ -e "$build/build.ninja" ]; then
  generator=ninja
else
  echo "FAILED: $build holds no build of Make's or Ninja's"
  exit 1
fi

# Every file of the build and of the sources, with the time it was last written. Left out: what the
# tests write while they run (their temporary folder, CTest's records), the sources' history and
# other builds in the clone, and the build tools' own records of what they did and what each
# object's source includes, which they keep whether or not anything was made. Both folders are
# their real ones, so that a build inside the sources is left out of them.
real_build=$(cd -- "$build" && pwd -P)
real_source=$(cd -- "$source" && pwd -P)
written() {
  {
    find "$real_build" \( -name Testing -o -path "$real_build/tests/tmp" \) -prune -o -type f \
      ! -name .ninja_log ! -name .ninja_deps ! -name 'compiler_depend.*' ! -name cmake.verify_globs \
      -printf '%p\t%T@\n'
    find "$real_source" \( -path "$real_build" -o -path "$real_source/.git" -o -path "$real_source/build*" \) -prune -o \
      -type f -printf '%p\t%T@\n'
  } 2>/dev/null | LC_ALL=C sort
}

before=$(written)
if ! output=$(cmake --build "$build" --parallel "$(nproc)" 2>&1); then
  fail "the build failed:"
  tail -n 20 <<<"$output" | sed 's/^/  /'
  exit 1
fi
changed=$(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(written) | cut -f 1)
if [ -n "$changed" ]; then
  fail "a build with nothing changed wrote $(wc -l <<<"$changed") files, the first of them:"
  head -n 10 <<<"$changed" | sed 's/^/  /'
  echo "  The build said:"
  tail -n 20 <<<"$output" | sed 's/^/    /'
else
  echo "a build with nothing changed does nothing"
fi

# The objects made anew where the header changed, as the build tool would decide: Make's dry run of
# each target's rules with the header taken as changed (Make passes no file taken as changed on to
# the targets' own runs), after the build above gathered the lists of headers that the compiler
# wrote, or the lists of headers that Ninja keeps for each object. Each object is
# named by its source, as the build names it: FOLDER/CMakeFiles/TARGET.dir/SOURCE.o, SOURCE
# relative to FOLDER with ".." written "__".
objects() {
  if [ "$generator" = make ]; then
    while IFS= read -r folder; do
      [ -e "$folder/build.make" ] || continue
      rules=${folder#"$build/"}/build.make
      { make -n -f "$rules" -W "$source/$header" "$(dirname "$rules")/build" 2>/dev/null || true; } |
        sed -n 's/.*cmake_echo_color .*"Building CXX object \(.*\)"$/\1/p'
    done <"$build/CMakeFiles/TargetDirectories.txt"
  else
    # Each object's line, then its headers a line each, indented; a header is the one asked for
    # where its real path is.
    ninja -t deps | awk -v header="/$header" '
      /^[^ \t].*: #deps/ { object = substr($0, 1, index($0, ": #deps") - 1); next }
      { sub(/^[ \t]+/, ""); if (substr($0, length($0) - length(header) + 1) == header) print object "\t" $0 }' |
      while IFS=$'\t' read -r object path; do
        if [ "$(realpath -m -- "$path")" = "$real_source/$header" ]; then printf '%s\n' "$object"; fi
      done
  fi
}
sources=(-r --exclude-dir='build*' --exclude-dir=.cache --exclude-dir=.git)
if grep "${sources[@]}" -lF --include='*.h' "#include \"$header\"" "$source" >/dev/null; then
  fail "$header is included by a header, which this check cannot follow"
fi
# The sources that include it and that the build compiles (its list of compile commands names each
# source once for each object).
expected=$(cd "$source" && grep "${sources[@]}" -lF --include='*.cpp' "#include \"$header\"" . | sed 's|^\./||' | sort -u |
  comm -12 - <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
               while IFS= read -r file; do realpath -m -s --relative-to="$source" "$file"; done | sort -u))
made=$(cd "$build" && objects | while IFS= read -r object; do
  object=${object#"$build/"}
  folder=${object%%CMakeFiles/*}
  object=${object#*CMakeFiles/*.dir/}
  object=$(sed -E 's#(^|/)__/#\1../#g' <<<"${object%.o}")
  realpath -m -s --relative-to="$source" "$source/$folder$object"
done | sort -u)
if [ -z "$expected" ]; then
  fail "no source includes $header"
elif [ "$made" != "$expected" ]; then
  fail "where $header changed, the build would make anew $([ -n "$made" ] && paste -sd ' ' <<<"$made" || echo nothing)," \
       "not $(paste -sd ' ' <<<"$expected")"
else
  echo "where $header changed, the build makes anew $(paste -sd ' ' <<<"$made") and no more"
fi
exit "$failed"
