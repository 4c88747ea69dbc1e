#!/usr/bin/env bash
# Every file that a build of Make's makes is the work of one target. A custom command's output that
# another target's command names among what it needs, that target not depending on the one that
# makes it, gets a copy of its rule in each of the two targets: Make's parallel build then runs both
# at once, each writing the file, and a first build fails, or leaves the file half written. Ninja
# keeps one rule a file, and refuses a second. The check reads the rules of a build of Make's: the
# one given, or where that one is Ninja's, one it configures of SOURCE in a folder of its own
# (configured, not built). Each file that two targets make is named, with the targets.
#
#   bash check_one_rule.sh BUILD [SOURCE]
set -euo pipefail
build=$(cd -- "$1" && pwd)
if [ ! -e "$build/Makefile" ]; then
  [ $# -ge 2 ] || { echo "FAILED: $build holds no build of Make's, and no sources were given to configure one of"; exit 1; }
  # In a folder of a plain name, the compiler's temporary files too (see small_project.sh).
  work=$(mktemp -d /tmp/quenbrook-rules.XXXXXX)
  trap 'rm -rf -- "$work"' EXIT
  if ! said=$(TMPDIR=$work cmake -S "$2" -B "$work/build" -G "Unix Makefiles" 2>&1); then
    echo "FAILED: a build of Make's of $2 could not be configured:"
    tail -n 20 <<<"$said" | sed 's/^/  /'
    exit 1
  fi
  build=$work/build
fi

# Each target's rules, a line "FILE<tab>TARGET" for every file that a rule of it makes (one with a
# recipe), its name unescaped as Make reads it; Make's special targets (.PHONY and the like), the
# targets it declares phony, pattern rules and the lines that set a variable are left out.
rules() {
  local folder target
  while IFS= read -r folder; do
    [ -e "$folder/build.make" ] || continue
    target=$(basename -- "$folder" .dir)
    TARGET=$target perl -ne '
      if (/^\t/) { $made{$last} = 1 if defined $last; next }
      undef $last;
      next if /^[\s#]/ || /^[A-Za-z_][A-Za-z0-9_]*\s*[:+?]?=/;
      next unless /^((?:\\.|[^:\\])+?)\s*::?(?:\s(.*))?$/;
      my ($file, $needs) = ($1, $2);
      if ($file eq ".PHONY") { $phony{$_} = 1 for split " ", $needs // ""; next }
      next if $file =~ /^\.|%|\$\(/;
      $file =~ s/\$\$/\$/g;
      $file =~ s/\\(.)/$1/g;
      $last = $file;
      END { print "$_\t$ENV{TARGET}\n" for grep { !$phony{$_} } sort keys %made }' "$folder/build.make"
  done <"$build/CMakeFiles/TargetDirectories.txt"
}

shared=$(rules | LC_ALL=C sort -u | awk -F '\t' '
  $1 == file { targets = targets " and " $2; count++; next }
  { if (count > 1) print file "\t" targets; file = $1; targets = $2; count = 1 }
  END { if (count > 1) print file "\t" targets }')
if [ -n "$shared" ]; then
  while IFS=$'\t' read -r file targets; do
    echo "FAILED: $file is made by a rule of $targets, which Make's parallel build runs at once:" \
         "the file is to be one target's work, and the other targets that use it depend on that one"
  done <<<"$shared"
  exit 1
fi
echo "every file that the build of Make's in $build makes is the work of one target"
