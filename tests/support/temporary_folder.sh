#!/usr/bin/env bash
# The temporary folder that every test runs with (TMPDIR): emptied before the tests, and after
# them everything left there is listed, and fails. A program that a signal ends never runs its
# clean-up: what a child makes in a temporary folder goes only where its parent removes it. Qt's
# own runtime folder (runtime-<user>, where no XDG_RUNTIME_DIR is set) is meant to stay.
#
#   bash temporary_folder.sh empty|check FOLDER
set -euo pipefail
folder=$2
case "$1" in
empty)
    rm -rf -- "$folder"
    mkdir -p -- "$folder"
    ;;
check)
    left=$(cd -- "$folder" && find . -mindepth 1 ! -path "./runtime-$(id -un)" ! -path "./runtime-$(id -un)/*" | sort)
    if [[ -n "$left" ]]; then
        echo "the tests left this in their temporary folder $folder:"
        echo "$left"
        exit 1
    fi
    ;;
*)
    echo "usage: bash temporary_folder.sh empty|check FOLDER" >&2
    exit 2
    ;;
esac
