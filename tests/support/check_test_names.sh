#!/usr/bin/env bash
# Every case of a table of tests has a name of its own in CTest's list, the same in every build.
# CTest names a case by what GoogleTest prints of it: a case that has no printer is named by its
# bytes, pointers among them, which change from one build to the next, and two cases printed
# alike share one name, which CTest runs twice while the other never runs. A case that GoogleTest
# names itself (by a name generator) keeps GoogleTest's "# GetParam() = ..." in CTest's name: the
# printer of its table names it instead. The arguments are the filter by which CTest lists the
# cases (tests/CMakeLists.txt) and the test programs.
set -uo pipefail
filter=$1
shift
status=0
for program in "$@"; do
    if ! listing=$("$program" --gtest_list_tests --gtest_filter="$filter" 2>/dev/null); then
        echo "$(basename "$program") does not list its tests"
        status=1
        continue
    fi
    # A suite's line starts in the first column, each of its tests' lines two blanks in; CTest
    # takes a case's name from the end of its line, trailing blanks stripped.
    problems=$(awk -v program="$(basename "$program")" '
        BEGIN { hex = "[0-9a-fA-F]"; pointer = "0x" hex hex hex hex hex hex hex hex }
        /^[^ ]/ { suite = $1; next }
        / # GetParam\(\) = / {
            test = $1
            base = test
            sub(/\/[^\/]*$/, "", base)
            value = $0
            sub(/^[^#]*# GetParam\(\) = /, "", value)
            sub(/[ \t]+$/, "", value)
            where = program ": " suite test
            if (test !~ /\/[0-9]+$/)
                print where " is named by GoogleTest, and CTest names it \"" suite test "  # GetParam() = " value "\""
            if (value ~ /-byte object/ || value ~ pointer)
                print where " is named by its bytes: " value
            if ((suite base "/" value) in seen)
                print program ": " seen[suite base "/" value] " and " suite test " are both named \"" value "\""
            seen[suite base "/" value] = suite test
        }' <<< "$listing")
    if [[ -n "$problems" ]]; then
        echo "$problems"
        status=1
    fi
done
exit $status
