#!/usr/bin/env bash
# The temporary folder that every test runs with (TMPDIR): emptied before the tests, and after
# them everything left there is listed, and fails. A program that a signal ends never runs its
# clean-up: what a child makes in a temporary folder goes only where its parent removes it. Qt's
# own runtime folder (runtime-<user>, where no XDG_RUNTIME_DIR is set) is meant to stay.
#
# So is every program that the tests started and that still runs after them, which fails too: one
# that a launcher started runs on after the launcher ends, and after the test, unless the test ends
# it. CTest hands every test, and so everything a test starts, a mark of its run of its own
# (QUENBROOK_TEST_RUN, see the tests' CMakeLists.txt): each of the user's own processes that runs
# with the mark of the check's run is named, then ended, so that nothing the tests started runs on
# the machine after them. Nothing else is: not a shell looking at what the tests left in the folder,
# another user's program, nor the tests of another run in the same build, whose mark is another.
#
#   bash temporary_folder.sh hold|empty|check FOLDER
set -euo pipefail
. "$(dirname -- "$0")/checks.sh"
folder=$2
# Whether the process of that number, started when given, still runs (a number of one that ended
# may be another's since) with the mark of this run, and is the user's own.
marked() {
    process_of "$1" && [ "$started" = "$2" ] && [ "$state" != Z ] && [ -O "/proc/$1" ] &&
        { grep -qzxF -- "$mark" "/proc/$1/environ"; } 2>/dev/null
}
# One run of the tests at a time has the folder: before anything else of a run, its first test
# (hold) writes beside the folder which run it is (the mark, and the CTest that runs it, by its
# number and when it started), and the check after its tests takes that away. Where it finds
# another run still going on it fails, saying so, and the run stops before its tests, the folder's
# emptying too; its check leaves the folder to the other run: the tests of both, in the one folder,
# would break each other. That is a test of its own, not a part of the emptying, so that its name
# alone, in what CTest prints of every run, tells why the tests did not run; why in full is what
# it prints, which CTest shows with --output-on-failure. A run whose CTest has ended (a run broken
# off) holds the folder no more, nor does it where the number of that CTest is another program's
# since, which started at another time.
if [ -z "${QUENBROOK_TEST_RUN:-}" ]; then
    echo "the temporary folder goes to a run of the tests by the mark that CTest hands them, QUENBROOK_TEST_RUN," \
         "which is not set: run it through CTest"
    exit 1
fi
holder="$folder.run"
mkdir -p -- "$(dirname -- "$folder")"
exec 9>> "$folder.lock"
flock 9
# A line that tells of the run that holds the folder, where it is not this one and still goes on;
# false where none is.
other_run() {
    local pid started_then mark
    [ -e "$holder" ] && read -r pid started_then mark < "$holder" || return 1
    [ "$mark" != "$QUENBROOK_TEST_RUN" ] && process_of "$pid" && [ "$started" = "$started_then" ] && [ "$state" != Z ] || return 1
    echo "another run of the tests in this build is going on: CTest's process $pid ($(tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | head -c 200))"
}
case "$1" in
hold)
    if said=$(other_run); then
        echo "$said. Its temporary folder $folder is left to it, and these tests do not run: run them when it has" \
             "ended, or in a build of their own."
        exit 1
    fi
    process_of "$PPID"
    echo "$PPID $started $QUENBROOK_TEST_RUN" > "$holder"
    ;;
# Only after the run holds the folder (CTest runs it where hold passed).
empty)
    rm -rf -- "$folder"
    mkdir -p -- "$folder"
    ;;
check)
    status=0
    mark="QUENBROOK_TEST_RUN=$QUENBROOK_TEST_RUN"
    # The check and what runs it (CTest, and whatever started CTest) hold the mark too, and are left
    # out; so is what the check itself starts, whose line of parents leads to it.
    mine=" $$ "
    pid=$$
    while [ "$pid" -gt 1 ] && process_of "$pid"; do
        pid=$parent
        mine+="$pid "
    done
    descends_from_check() {
        local pid=$1
        while [ "$pid" -gt 1 ] && process_of "$pid"; do
            [ "$parent" != $$ ] || return 0
            pid=$parent
        done
        return 1
    }
    # Each one found as it was then: its number, when it started, its name and its command line.
    outliving=()
    for process in /proc/[0-9]*; do
        pid=${process#/proc/}
        [[ "$mine" != *" $pid "* ]] && process_of "$pid" && marked "$pid" "$started" || continue
        # Its command line read whole, then cut (head, ending tr's pipe early, would fail it under
        # pipefail); empty where the process has gone since.
        command_line=$({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2>/dev/null) || true
        found="$pid $started $name: ${command_line:0:300}"
        descends_from_check "$pid" || outliving+=("$found")
    done
    if [ ${#outliving[@]} -gt 0 ]; then
        echo "programs that the tests started run on after them:"
        for found in "${outliving[@]}"; do
            read -r pid started said <<<"$found"
            if marked "$pid" "$started" && kill -KILL "$pid" 2>/dev/null; then
                echo "  $pid ($said), ended now"
            else
                echo "  $pid ($said), which ended as the check found it"
            fi
        done
        # Until each has ended (gone, or ended and waiting for its parent to collect it), so that
        # what it leaves in the folder is listed below; a minute is a backstop, never waited out.
        for found in "${outliving[@]}"; do
            read -r pid started said <<<"$found"
            for ((tries = 0; tries < 600; tries++)); do
                marked "$pid" "$started" || break
                sleep 0.1
            done
        done
        status=1
    fi
    if said=$(other_run); then
        echo "$said: what the temporary folder $folder holds is its own, and not looked at."
        exit "$status"
    fi
    left=$(cd -- "$folder" && find . -mindepth 1 ! -path "./runtime-$(id -un)" ! -path "./runtime-$(id -un)/*" | sort)
    if [[ -n "$left" ]]; then
        echo "the tests left this in their temporary folder $folder:"
        echo "$left"
        status=1
    fi
    rm -f -- "$holder"
    exit "$status"
    ;;
*)
    echo "usage: bash temporary_folder.sh hold|empty|check FOLDER" >&2
    exit 2
    ;;
esac
