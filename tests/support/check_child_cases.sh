#!/usr/bin/env bash
# CTest's list holds every case of the test programs that runs alone, and none that only a child
# started by another test runs (RunChildTests): such a case skips wherever no test started it, so
# in the list it would skip in every run, and a reader would learn to pass over skips. A case left
# out of the list that no test starts never runs at all. A case that only a child runs is told by
# its skip, "started by" the test that starts it. The list is the one CTest runs from, read from
# CTest itself. The arguments are CTest, the folder CTest runs the tests in, the folder of the
# tests' sources and the test programs.
set -uo pipefail
ctest=$1
folder=$2
sources=$3
shift 3

status=0
report() {
    if [[ -n "$1" ]]; then
        echo "$1"
        status=1
    fi
}

# The cases that skip where no test started them: the case of each such skip is the last one
# opened above it in its file.
skips=$(find "$sources" -name '*.cpp' -exec awk '
    FNR == 1 { name = "" }
    /^TEST(_F|_P)?\(/ {
        split(substr($0, index($0, "(") + 1), parts, /[ ,)]+/)
        name = parts[1] "." parts[2]
    }
    /GTEST_SKIP\(\) << "started by / { print (name == "" ? "? " FILENAME ":" FNR : name) }' {} +)
started=$(grep -v '^? ' <<< "$skips" | sort -u)
report "$(grep '^? ' <<< "$skips" | awk '{ print $2 ": a skip for a child outside any case" }')"

# Each case of the programs, as Suite.Test.
every=""
for program in "$@"; do
    if ! listing=$("$program" --gtest_list_tests 2>/dev/null); then
        report "$(basename "$program") does not list its tests"
        continue
    fi
    every+=$(awk '/^[^ ]/ { suite = $1; next } NF { print suite $1 }' <<< "$listing")$'\n'
done
every=$(sort -u <<< "$every")

# Each case CTest runs, by the filter it runs it with.
if ! tests=$("$ctest" --test-dir "$folder" --show-only=json-v1 2>&1); then
    echo "CTest does not list the tests: $tests"
    exit 1
fi
listed=$(grep -o '"--gtest_filter=[^"]*"' <<< "$tests" | sed 's/^"--gtest_filter=//; s/"$//' | sort -u)

report "$(comm -12 <(echo "$listed") <(echo "$started") | awk 'NF {
    print $0 " is in CTest\047s list, where it skips in every run: only a child that another test starts runs it" }')"
report "$(comm -23 <(echo "$every") <(echo "$listed") | comm -23 - <(echo "$started") | awk 'NF {
    print $0 " is left out of CTest\047s list, though it runs alone (it skips \"started by\" no test): no test runs it" }')"
report "$(comm -23 <(echo "$started") <(echo "$every") | awk 'NF {
    print $0 " skips as a case that only a child runs, but no test program lists it" }')"
exit $status
