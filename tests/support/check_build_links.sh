#!/usr/bin/env bash
# A clone's build folder that is a symbolic link, tried with the run command's steps (what it makes
# sure of first, its build and its hand-back: scripts/owner.sh) on real builds of the small project,
# in a folder of its own in FOLDER. Where the link leads to what is not the commands' own (a folder
# of the user's, another project's build, a project of the user's built in its own folder, a folder
# like a home folder, a folder with a read-only folder in it, the clone, a folder inside it or above
# it, a file, nowhere, or a build of the project with the user's files beside it), the command says
# why before it builds anything, naming what is not its own, and every file there stays as it was,
# byte for byte and mode for mode: at a first run, after the clone moved and at a run again, and
# run as root in a user's clone and as that user. Where it leads to a folder that holds nothing but
# a demo folder, the build is made there; run as root in a user's clone, all it made there is the
# user's, whose next run builds nothing anew.
#
#   bash check_build_links.sh FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
scripts="$(cd -- "$(dirname -- "$0")/../../scripts" && pwd)"
. "$scripts/owner.sh"
small_project_folder "$1" "build links"
user=1000
# Root's runs try a clone of a user's, and that user's runs: the user reaches the folders and has a
# temporary folder of a plain name (see small_project_folder) of its own.
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work" "$compiling"
  mkdir "$compiling/user"
  chown "$user:$user" "$compiling/user"
fi

# A new clone of the small project, with the commands' scripts, at the path given.
new_clone() {
  mkdir -p "$(dirname -- "$1")"
  cp -R "$small_project" "$1"
  cp -R "$scripts" "$1/scripts"
}
# The run command's steps in the clone at the path given, as root (or the user running the check)
# or, with "user" first, as the user: the output in said, the exit status in status.
run_command() {
  local as=()
  if [ "$1" = user ]; then
    as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups env TMPDIR="$compiling/user")
    shift
  fi
  status=0
  said=$("${as[@]}" bash -c 'set -e; cd -P -- "$1"; . scripts/owner.sh; prepare check build
    trap "hand_back \"\$clone_folder/build\"" EXIT
    build_clone check . build demo all' check "$1" 2>&1) || status=$?
}
# Every file, folder and link under a path, with its kind, mode, owner, where it leads and what
# it holds; "none" where there is nothing.
snapshot() {
  [ -e "$1" ] || [ -L "$1" ] || { echo none; return 0; }
  (cd -- "$(dirname -- "$1")" && find "$(basename -- "$1")" -printf '%P %y %m %u %l\n' -type f -exec md5sum {} + | sort)
}

# The cases: a name, what the link build leads to (relative to the case's folder, or to the clone
# where it begins with ./ or ../), why the command refuses it, as said after the folder, and the
# folder's making, run in the case's folder as a shell's words with the clone at $clone.
cases=(
  "a folder of the user's|Briefe|which holds what is not a build of UnchangedBuild: Einladung.txt, Fotos|
    mkdir -p Briefe/Fotos && echo 'Liebe Anna' > Briefe/Einladung.txt && printf 'JPEG' > Briefe/Fotos/bild.jpg"
  "another project's build|othersrc/build|which holds what is not a build of UnchangedBuild: CMakeCache.txt, CMakeFiles, Makefile, cmake_install.cmake, notes.txt and 1 more|
    mkdir -p othersrc && printf 'cmake_minimum_required(VERSION 3.25)\nproject(Other NONE)\n' > othersrc/CMakeLists.txt &&
    cmake -S othersrc -B othersrc/build -G 'Unix Makefiles' >/dev/null && echo notes > othersrc/build/notes.txt &&
    mkdir othersrc/build/results && echo 1,2 > othersrc/build/results/run1.csv"
  "a project of the user's built in its own folder|Rezepte|which holds what is not a build of UnchangedBuild: CMakeCache.txt, CMakeFiles, CMakeLists.txt, Makefile, cmake_install.cmake and 2 more|
    mkdir -p Rezepte && printf 'cmake_minimum_required(VERSION 3.25)\nproject(Rezepte NONE)\n' > Rezepte/CMakeLists.txt &&
    echo 'int main() {}' > Rezepte/main.cpp && echo Suppe > Rezepte/rezepte.txt && (cd Rezepte && cmake -S . -B . -G 'Unix Makefiles' >/dev/null)"
  "a project of the user's of the same name built in its own folder|Namesake|which holds what is not a build of UnchangedBuild: CMakeLists.txt, main.cpp|
    mkdir -p Namesake && printf 'cmake_minimum_required(VERSION 3.25)\nproject(UnchangedBuild NONE)\n' > Namesake/CMakeLists.txt &&
    echo 'int main() {}' > Namesake/main.cpp && (cd Namesake && cmake -S . -B . -G 'Unix Makefiles' >/dev/null)"
  "a folder like a home folder|home|which holds what is not a build of UnchangedBuild: .ssh, Documents|
    mkdir -p home/.ssh home/Documents && echo key > home/.ssh/id && chmod 600 home/.ssh/id && chmod 700 home/.ssh && echo cv > home/Documents/cv.odt"
  "a folder with a read-only folder in it|Archiv|which holds what is not a build of UnchangedBuild: alt|
    mkdir -p Archiv/alt/innen && echo alt > Archiv/alt/innen/brief.txt && chmod 555 Archiv/alt/innen Archiv/alt"
  "a build of the project with the user's files beside it|Disk2/Briefe|which holds what is not a build of UnchangedBuild: Einladung.txt, Fotos|
    mkdir -p Disk2/Briefe/Fotos && echo 'Liebe Anna' > Disk2/Briefe/Einladung.txt && printf 'JPEG' > Disk2/Briefe/Fotos/bild.jpg &&
    cmake -S \"\$clone\" -B Disk2/Briefe -G Ninja >/dev/null && cmake --build Disk2/Briefe >/dev/null"
  "the clone|.|which is the clone itself|:"
  "a folder of the clone's sources|./lib|which is a folder inside the clone|:"
  "the folder above the clone|..|which is a folder above the clone|:"
  "a file|notes.txt|which is not a folder|echo notes > notes.txt"
  "nowhere|Gone|which does not exist (moved or removed, or on a disk that is not mounted)|:"
)
number=0
for case in "${cases[@]}"; do
  IFS='|' read -r -d '' name leads why making <<<"$case" || true
  number=$((number + 1))
  folder="$work/case $number"
  clone="$folder/Projects/quenbrook"
  new_clone "$clone"
  if ! out=$(cd -- "$folder" && clone=$clone bash -c "set -e; $making" 2>&1); then
    fail "the case of $name cannot be made: $out"
    continue
  fi
  case "$leads" in
  ./* | .. | .) ln -s "$leads" "$clone/build" ;;
  *) ln -s "$folder/$leads" "$clone/build" ;;
  esac
  [ "$(id -u)" -ne 0 ] || chown -R -h "$user:$user" "$folder"
  before=$(snapshot "$folder")
  steps=("a first run|" "a run after the clone moved|mv Projects Archive")
  [ "$(id -u)" -ne 0 ] || steps+=("a run as root in the user's clone|" "the user's run|")
  for step in "${steps[@]}"; do
    moving=${step#*|} step=${step%%|*}
    [ -z "$moving" ] || { (cd -- "$folder" && $moving) && before=$(snapshot "$folder"); clone="$folder/Archive/quenbrook"; }
    if [ "$step" = "the user's run" ]; then run_command user "$clone"; else run_command "$clone"; fi
    real=$(cd -P -- "$clone/build" 2>/dev/null && pwd || readlink -- "$clone/build")
    [ "$status" -eq 1 ] || fail "$step where build leads to $name ends with $status: $(tail -n 5 <<<"$said")"
    grep -qF -- "check: build is a symbolic link to $real, $why. " <<<"$said" \
      || fail "$step where build leads to $name does not say \"build is a symbolic link to $real, $why\": $said"
    grep -qF "nothing was installed, built or changed." <<<"$said" && grep -qF "(rm -- $(quoted "$clone/build"))" <<<"$said" \
      || fail "$step where build leads to $name does not say what to do: $said"
    after=$(snapshot "$folder")
    [ "$after" = "$before" ] || fail "$step where build leads to $name changes: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | head -n 6 | paste -sd ' ')"
  done
done

# A folder on another disk that holds only the demo folder, as a build emptied by hand leaves it:
# the build is made there, the link and the demo folder kept. Run as root in a user's clone, all
# that root made there is the user's, the folder itself as it was; the user's next run goes on and
# builds nothing anew.
folder="$work/emptied"
clone="$folder/Projects/quenbrook"
new_clone "$clone"
mkdir -p "$folder/Disk2/qb-build/demo/data"
echo "my lists" > "$folder/Disk2/qb-build/demo/data/mine"
ln -s "$folder/Disk2/qb-build" "$clone/build"
[ "$(id -u)" -ne 0 ] || chown -R -h "$user:$user" "$folder"
run_command "$clone"
if [ "$status" -ne 0 ]; then
  fail "the build in a folder that build leads to, emptied but for its demo folder, fails: $(tail -n 20 <<<"$said")"
else
  [ -L "$clone/build" ] && [ -x "$folder/Disk2/qb-build/program" ] && [ "$(cat "$folder/Disk2/qb-build/demo/data/mine")" = "my lists" ] \
    || fail "the build is not made in the folder that build leads to, its demo folder kept"
fi
if [ "$status" -eq 0 ] && [ "$(id -u)" -eq 0 ]; then
  left=$(find "$folder" ! -user "$user" -printf '%P ' | head -c 300)
  [ -z "$left" ] || fail "the run as root in a user's clone leaves in the folder that build leads to what is not the user's: $left"
  touch "$work/mark"
  run_command user "$clone"
  made=$(compiled_since "$work/mark" "$folder/Disk2/qb-build")
  [ "$status" -eq 0 ] && ! grep -q '^check: ' <<<"$said" && [ -z "$made" ] \
    || fail "the user's run after one as root, with build a link, does not build on it: $(grep '^check: ' <<<"$said") $made $(tail -n 5 <<<"$said")"
fi
[ "$failed" -ne 0 ] || echo "a build folder that is a link is built in only where it is empty or the project's own build; elsewhere nothing changes, and the command says why"
exit "$failed"
