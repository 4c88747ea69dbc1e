#!/usr/bin/env bash
# The temporary folder that every test runs with (TMPDIR): emptied before the tests, and after
# them everything left there is listed, and fails. A program that a signal ends never runs its
# clean-up: what a child makes in a temporary folder goes only where its parent removes it. Qt's
# own runtime folder (runtime-<user>, where no XDG_RUNTIME_DIR is set) is meant to stay.
#
# So is every program that a test started and that still runs after the tests, which fails too:
# one that a launcher started runs on after the launcher ends, and after the test, unless the test
# ends it. Each is told by what it has of the folder: its environment (every test hands the folder
# on as TMPDIR, and most name a user folder in it), its working folder or its executable. They are
# listed, then ended, so that nothing the tests started runs on the machine after them.
#
#   bash temporary_folder.sh empty|check FOLDER
set -euo pipefail
folder=$2
# What /proc tells of a process: its name, its state and its parent, set as name, state and parent
# (the name may hold anything, brackets and blanks too); false where the process is gone.
process_of() {
    local line fields
    { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 1
    name=${line#*(}
    name=${name%) *}
    read -r -a fields <<<"${line##*) }"
    state=${fields[0]}
    parent=${fields[1]}
}
case "$1" in
empty)
    rm -rf -- "$folder"
    mkdir -p -- "$folder"
    ;;
check)
    status=0
    real=$(cd -- "$folder" && pwd -P)
    # The check and what runs it (CTest, and whatever started CTest) are left out, whatever their
    # environment holds; so is what the check itself starts.
    mine=" $$ "
    pid=$$
    while [ "$pid" -gt 1 ] && process_of "$pid"; do
        pid=$parent
        mine+="$pid "
    done
    outliving=()
    for process in /proc/[0-9]*; do
        pid=${process#/proc/}
        [[ "$mine" != *" $pid "* ]] && process_of "$pid" && [ "$parent" != $$ ] || continue
        {
            if grep -qzF -e "=$folder" -e "=$real" "$process/environ" ||
               [[ "$(readlink -- "$process/cwd")/" == "$real/"* ]] || [[ "$(readlink -- "$process/exe")" == "$real/"* ]]; then
                outliving+=("$pid")
            fi
        } 2>/dev/null
    done
    if [ ${#outliving[@]} -gt 0 ]; then
        echo "programs that the tests started run on after them (ended now):"
        for pid in "${outliving[@]}"; do
            process_of "$pid" || continue
            echo "  $pid ($name): $({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2>/dev/null | head -c 300)"
        done
        kill -KILL "${outliving[@]}" 2>/dev/null || true
        # Until each has ended (gone, or ended and waiting for its parent to collect it), so that
        # what it leaves in the folder is listed below; a minute is a backstop, never waited out.
        for pid in "${outliving[@]}"; do
            for ((tries = 0; tries < 600; tries++)); do
                process_of "$pid" && [ "$state" != Z ] || break
                sleep 0.1
            done
        done
        status=1
    fi
    left=$(cd -- "$folder" && find . -mindepth 1 ! -path "./runtime-$(id -un)" ! -path "./runtime-$(id -un)/*" | sort)
    if [[ -n "$left" ]]; then
        echo "the tests left this in their temporary folder $folder:"
        echo "$left"
        status=1
    fi
    exit "$status"
    ;;
*)
    echo "usage: bash temporary_folder.sh empty|check FOLDER" >&2
    exit 2
    ;;
esac
