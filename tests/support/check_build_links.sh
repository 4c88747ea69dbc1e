#!/usr/bin/env bash
# The clone's folders that the commands fill, each a symbolic link to a folder elsewhere, tried with
# the commands' own steps (scripts/owner.sh) in a folder of its own in FOLDER: the run command's
# (what it makes sure of first, its build of the small project and what it does as it ends) where
# build is the link, the test command's (its build folder emptied and filled anew with a copy of the
# clone, and a package unpacked for the tests) where build-test or .cache is. Each case is tried at a
# first run, at a run after the clone moved (where the folder is taken, or the link leads to a path
# of the clone's), and, where the check runs as root, at a run as root in a clone and folders of a
# user's, as through sudo, and at that user's run after it.
#
# A folder is a command's own by the mark that the command wrote there, never by the names of what
# it holds. Where the link leads to what is not the command's own (a folder of the user's, another
# project's build, a project of the user's built in its own folder, a build of the project with
# none of the commands' marks that would have to be made anew, the other command's folder, a folder
# inside or around another link's, a folder whose path the build cannot take, one the user cannot
# read, the clone or a folder inside it or above it, a file, nowhere), the command says why before
# it installs or builds anything, naming what is not its own, and what to do, and every file there
# stays as it was, byte for byte and mode for mode. Where it leads to a folder that is empty, holds
# nothing but a demo folder, or carries the command's own mark, the command fills it and marks it,
# and what the user has there (the demo folder, a file put beside the build later) stays as it
# was; run as root in a user's clone, it installs as root and makes nothing of root's there, and
# the user's next run goes on, and builds nothing anew.
#
#   bash check_build_links.sh FOLDER
set -euo pipefail
. "$(dirname -- "$0")/small_project.sh"
scripts="$(cd -- "$(dirname -- "$0")/../../scripts" && pwd)"
. "$scripts/owner.sh"
small_project_folder "$1" "build links"
packages="$(cd -- "$(dirname -- "$0")" && pwd)/stand_in_package.sh"
user=1000
# A third user, without a name (the look names such an owner by number), whose files in a folder
# of the user's stand in the user's way.
third=1002
while getent passwd "$third" >/dev/null; do third=$((third + 1)); done
# Root's runs try a clone of a user's, and that user's runs: the user reaches the folders and has a
# temporary folder of a plain name (see small_project_folder) of its own.
if [ "$EUID" -eq 0 ]; then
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
# The steps of the command that fills the link given, in the clone at the path given, as root (or
# the user running the check) or, with "user" first, as the user: the output in said, the exit
# status in status. The run command builds one library of the small project and starts its
# program; the test command unpacks a package of its own making and makes its build folder anew.
# Run as root in the user's clone, as through sudo, either does as root only what it installs.
run_command() {
  command_line "$@"
  status=0
  said=$("${line[@]}" 2>&1) || status=$?
}
# start_command, as run_command, starts the steps in a session of their own, their leader's number
# in broken, their output in the file given last.
start_command() {
  command_line "${@:1:$#-1}"
  setsid "${line[@]}" > "${!#}" 2>&1 &
  broken=$!
  started+=("$broken")
}
# command_line [user] LINK CLONE: the command line of the steps, in line.
command_line() {
  local as=(env SUDO_UID="$user" SUDO_GID="$user" SUDO_USER=user SUDO_COMMAND=run) steps=test
  [ "$EUID" -eq 0 ] || as=()
  if [ "$1" = user ]; then
    as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups env TMPDIR="$compiling/user")
    shift
  fi
  [ "$1" != build ] || steps=run
  line=("${as[@]}" timeout 300 bash "$work/$steps steps.sh" "$2" "$packages")
}
# The commands' steps, as scripts of their own: run as root in a user's clone, a command starts
# itself anew as the clone's owner (by_owner). What the program does as the run command starts it:
# it writes its settings in the demo folder, and says whose it is.
cat > "$work/run steps.sh" <<'STEPS'
set -euo pipefail
cd -P -- "$1"
. scripts/owner.sh
installs() { echo "installed as $(id -u)"; }
by_owner check build installs "$0" "$@"
prepare check build
trap release EXIT
build_clone check . build shared
mkdir -p "$clone_folder/build/demo" && echo "[Software]" > "$clone_folder/build/demo/registry.ini"
echo "the program runs as $(id -u)"
STEPS
cat > "$work/test steps.sh" <<'STEPS'
set -euo pipefail
cd -P -- "$1"
. scripts/owner.sh
installs() { echo "installed as $(id -u)"; }
by_owner check "build-test .cache" installs "$0" "$@"
prepare check build-test .cache
unpack_package "$clone_folder/.cache" abiword bash "$2" abiword 3.0
test_folder build-test
STEPS
# Every file, folder and link under the paths given, with its kind, mode, owner, where it leads and
# what it holds; "none" for a path where there is nothing. Of a folder that the one running the
# check cannot list, the folder alone.
snapshot() {
  local path
  for path in "$@"; do
    if [ -e "$path" ] || [ -L "$path" ]; then
      (cd -- "${path%/*}" && { find "${path##*/}" -printf '%p %y %m %u %l\n' -type f -exec md5sum {} + 2>/dev/null || true; } | sort)
    else
      echo "none: $path"
    fi
  done
}
# What each kind of folder holds once its command has filled it.
declare -A filled=([build]=libshared.a [build-test]="$test_build_name/quenbrook/CMakeLists.txt" [.cache]=abiword/version)

# The cases: a name; the link (build, build-test or .cache); where it leads (relative to the case's
# folder, or to the clone where it begins with ./ or ../); what the command does: "taken", or
# "refused" and why, as said after the folder; and the folder's making, run in the case's folder as
# a shell's words with the clone at $clone (and owner.sh's names). Where what the command does
# differs, "as root" parts what a user's run does from what root's do. A folder taken is the command's to fill, beside what the user had there before: that
# (or what follows "watched:" after the making, in the folder the link leads to) must stay as it
# was. A folder refused must stay as it was, and so must the whole case.
cases=(
  "a folder of the user's|build|Briefe|refused which holds what the run command has not marked as its own: Einladung.txt, Fotos|
    mkdir -p Briefe/Fotos && echo 'Liebe Anna' > Briefe/Einladung.txt && printf 'JPEG' > Briefe/Fotos/bild.jpg"
  "another project's build with the user's files in it|build|othersrc/build|refused which holds what the run command has not marked as its own: notes.txt, results and another project's build (Other)|
    mkdir -p othersrc && printf 'cmake_minimum_required(VERSION 3.25)\nproject(Other NONE)\n' > othersrc/CMakeLists.txt &&
    cmake -S othersrc -B othersrc/build -G 'Unix Makefiles' >/dev/null && echo notes > othersrc/build/notes.txt &&
    mkdir othersrc/build/results && echo 1,2 > othersrc/build/results/run1.csv"
  "another project's build and nothing else|build|othersrc/build|refused which holds what the run command has not marked as its own: another project's build (Other)|
    mkdir -p othersrc && printf 'cmake_minimum_required(VERSION 3.25)\nproject(Other NONE)\n' > othersrc/CMakeLists.txt &&
    cmake -S othersrc -B othersrc/build -G Ninja >/dev/null"
  "a project of the user's built in its own folder|build|Rezepte|refused which holds what the run command has not marked as its own: CMakeLists.txt, main.cpp, rezepte.txt and a project built in this folder (Rezepte)|
    mkdir -p Rezepte && printf 'cmake_minimum_required(VERSION 3.25)\nproject(Rezepte NONE)\n' > Rezepte/CMakeLists.txt &&
    echo 'int main() {}' > Rezepte/main.cpp && echo Suppe > Rezepte/rezepte.txt && (cd Rezepte && cmake -S . -B . -G 'Unix Makefiles' >/dev/null)"
  "a project of the user's of the same name built in its own folder|build|Namesake|refused which holds what the run command has not marked as its own: CMakeLists.txt, main.cpp and a project built in this folder (UnchangedBuild)|
    mkdir -p Namesake && printf 'cmake_minimum_required(VERSION 3.25)\nproject(UnchangedBuild NONE)\n' > Namesake/CMakeLists.txt &&
    echo 'int main() {}' > Namesake/main.cpp && (cd Namesake && cmake -S . -B . -G 'Unix Makefiles' >/dev/null)"
  "a folder like a home folder|build|home|refused which holds what the run command has not marked as its own: .ssh, Documents|
    mkdir -p home/.ssh home/Documents && echo key > home/.ssh/id && chmod 600 home/.ssh/id && chmod 700 home/.ssh && echo cv > home/Documents/cv.odt"
  "a folder with a read-only folder in it|build|Archiv|refused which holds what the run command has not marked as its own: alt|
    mkdir -p Archiv/alt/innen && echo alt > Archiv/alt/innen/brief.txt && chmod 555 Archiv/alt/innen Archiv/alt"
  "a folder the user can enter but not list|build|Geheim|refused which this command cannot read|
    mkdir Geheim && echo geheim > Geheim/geheim.txt && chmod 300 Geheim"
  "a folder of the user's holding only CMake's folder|build|Notizen|refused which holds what the run command has not marked as its own: CMakeFiles|
    mkdir -p Notizen/CMakeFiles && echo notiz > Notizen/CMakeFiles/notiz.txt"
  "a CMake cache naming the project beside the user's folders|build|Sicherung|refused which holds a build of UnchangedBuild without the mark $mark_file (an earlier version of the run command left it so); all that it holds but its demo folder: CMakeCache.txt, Testing, tools|
    mkdir -p Sicherung/Testing Sicherung/tools && echo CMAKE_PROJECT_NAME:STATIC=UnchangedBuild > Sicherung/CMakeCache.txt &&
    echo notes > Sicherung/Testing/notes.txt && echo 'cp -a ~ /mnt' > Sicherung/tools/backup.sh"
  "a build of the project that an earlier version made|build|Disk2/qb-build|refused which holds a build of UnchangedBuild without the mark $mark_file (an earlier version of the run command left it so); all that it holds but its demo folder:|
    cmake -S \"\$clone\" -B Disk2/qb-build -G Ninja >/dev/null && mkdir -p Disk2/qb-build/demo/data && echo 'my lists' > Disk2/qb-build/demo/data/mine"
  "a build of the project with the user's files beside it|build|Disk2/Briefe|refused which holds a build of UnchangedBuild without the mark $mark_file (an earlier version of the run command left it so); all that it holds but its demo folder:|
    mkdir -p Disk2/Briefe/Testing Disk2/Briefe/tests Disk2/Briefe/bin && echo 'Liebe Anna' > Disk2/Briefe/Einladung.txt &&
    echo notes > Disk2/Briefe/Testing/notes.txt && echo plan > Disk2/Briefe/tests/plan.txt && echo tool > Disk2/Briefe/bin/tool &&
    cmake -S \"\$clone\" -B Disk2/Briefe -G Ninja >/dev/null"
  "the test command's build folder|build|Tests|refused which is the test command's build (so its mark $mark_file says)|
    mkdir -p \"Tests/\$test_build_name\" && printf '%s\n%s\n' \"\${mark_headers[tests]}\" \"\$test_build_name\" > Tests/$mark_file"
  "a folder whose path holds a '#'|build|Etiketten #2|refused whose path holds '#', character|mkdir 'Etiketten #2'"
  "a folder whose path holds a ':'|build-test|Tests:2|refused whose path holds ':', character|mkdir 'Tests:2'"
  "a folder holding a file named as the demo folder|build|qb-build|refused which holds what the run command has not marked as its own: demo|
    mkdir qb-build && echo 'meine Notizen' > qb-build/demo"
  "a folder holding a demo link to a file|build|qb-build|refused which holds what the run command has not marked as its own: demo|
    mkdir qb-build && echo 'meine Notizen' > Notizen.txt && ln -s ../Notizen.txt qb-build/demo"
  "a folder holding a named pipe named as CMake's cache|build|qb-build|refused which holds what the run command has not marked as its own: CMakeCache.txt|
    mkdir qb-build && mkfifo qb-build/CMakeCache.txt"
  "the run command's build inside the test command's build folder|build|Tests/run|refused which lies inside the folder that build-test leads to, where each needs a folder of its own|
    mkdir -p \"Tests/run/demo/data\" && echo 'my lists' > Tests/run/demo/data/mine && printf '%s\n' \"\${mark_headers[tests]}\" > Tests/$mark_file &&
    ln -s \"\$PWD/Tests\" \"\$clone/build-test\""
  "the test command's build inside the run command's build folder|build-test|Run/tests|refused which lies inside the folder that build leads to, where each needs a folder of its own|
    mkdir -p Run/tests Run/demo/data && echo 'my lists' > Run/demo/data/mine && printf '%s\n' \"\${mark_headers[build]}\" > Run/$mark_file &&
    ln -s \"\$PWD/Run\" \"\$clone/build\""
  "the run command's build holding the test command's build folder|build|Run|refused which holds the folder that build-test leads to, where each needs a folder of its own|
    mkdir -p Run/tests Run/demo/data && echo 'my lists' > Run/demo/data/mine && printf '%s\n' \"\${mark_headers[build]}\" > Run/$mark_file &&
    ln -s \"\$PWD/Run/tests\" \"\$clone/build-test\""
  "the clone|build|.|refused which is the clone itself|:"
  "a folder of the clone's sources|build|./lib|refused which is a folder inside the clone|:"
  "the folder above the clone|build|..|refused which is a folder above the clone|:"
  "a file|build|notes.txt|refused which is not a folder|echo notes > notes.txt"
  "nowhere|build|Gone|refused which does not exist (moved or removed, or on a disk that is not mounted)|:"
  "a folder holding nothing but a demo folder with a read-only folder in it|build|qb-build|taken|
    mkdir -p qb-build/demo/Archiv && echo 'my lists' > qb-build/demo/Archiv/mine && chmod 555 qb-build/demo/Archiv
    watched: demo/Archiv"
  "a folder holding nothing but a demo folder that is a link to a folder of the user's|build|qb-build|taken|
    mkdir -p qb-build Daten && echo 'my lists' > Daten/mine && ln -s ../Daten qb-build/demo
    watched: ../Daten/mine"
  "the run command's build whose mark an earlier version wrote, with a file of the user's put beside it|build|qb-build|refused whose mark $mark_file, which an earlier version of the run command wrote, names what it made there, and not what else the folder holds: notes.txt|
    mkdir -p qb-build/CMakeFiles qb-build/demo/data && echo 'my lists' > qb-build/demo/data/mine &&
    printf 'CMAKE_CACHEFILE_DIR:INTERNAL=/elsewhere/build\nCMAKE_HOME_DIRECTORY:INTERNAL=/elsewhere\nCMAKE_PROJECT_NAME:STATIC=UnchangedBuild\n' > qb-build/CMakeCache.txt &&
    printf '%s\n# what it made\nCMakeCache.txt\nCMakeFiles\n' \"\${mark_headers[build]}\" > qb-build/$mark_file && echo 'read me' > qb-build/notes.txt"
  "the run command's build whose mark an earlier version wrote, and what CMake and the install step wrote there beside what it names|build|qb-build|taken|
    mkdir -p qb-build/CMakeFiles qb-build/demo/data && echo 'my lists' > qb-build/demo/data/mine &&
    printf '%s\n# what it made\nbin\n' \"\${mark_headers[build]}\" > qb-build/$mark_file && mkdir qb-build/bin &&
    : > qb-build/install_manifest.txt && : > qb-build/cmake_install.cmake
    watched: demo/data"
  "the run command's build whose mark an earlier version wrote before it named what it made, killed as it built|build|qb-build|taken|
    mkdir -p qb-build/CMakeFiles qb-build/core qb-build/bin qb-build/demo/data \"\$clone/core\" && echo 'my lists' > qb-build/demo/data/mine &&
    : > \"\$clone/core/CMakeLists.txt\" &&
    printf 'CMAKE_PROJECT_NAME:STATIC=UnchangedBuild\n' > qb-build/CMakeCache.txt &&
    printf '%s\n# The command named above made this folder its own.\n' \"\${mark_headers[build]}\" > qb-build/$mark_file &&
    printf '%s\n# The command named above made this folder its own.\nCMakeFiles\ncore\n' \"\${mark_headers[build]}\" > qb-build/$mark_file.Qx3T9a
    watched: demo/data"
  "the run command's build holding a named pipe named as CMake's cache|build|qb-build|taken|
    mkdir -p qb-build/demo && printf '%s\n' \"\${mark_headers[build]}\" > qb-build/$mark_file && echo 'my lists' > qb-build/demo/mine &&
    mkfifo qb-build/CMakeCache.txt
    watched: demo/mine"
  "a build that a copy of the clone builds in as well|build|Gemeinsam|refused which the clone in \$folder/Copy/quenbrook builds in as well (its build leads there), where each clone needs a build folder of its own|
    mkdir -p Gemeinsam/demo Copy/quenbrook && printf '%s\n' \"\${mark_headers[build]}\" > Gemeinsam/$mark_file &&
    printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_PROJECT_NAME:STATIC=UnchangedBuild\n' \"\$PWD/Copy/quenbrook\" > Gemeinsam/CMakeCache.txt &&
    ln -s \"\$PWD/Gemeinsam\" Copy/quenbrook/build"
  "the run command's build whose mark an earlier version wrote, naming all it holds|build|qb-build|taken|
    mkdir -p qb-build/CMakeFiles qb-build/demo/data && echo 'my lists' > qb-build/demo/data/mine &&
    printf '%s\nCMakeFiles\n' \"\${mark_headers[build]}\" > qb-build/$mark_file
    watched: demo/data"
  "the run command's build, marked, holding many files at its top|build|qb-build|taken|
    mkdir -p qb-build/demo && printf '%s\n' \"\${mark_headers[build]}\" > qb-build/$mark_file && echo 'my lists' > qb-build/demo/mine &&
    (cd qb-build && for i in \$(seq 1000 3999); do : > \"object-file-of-a-long-name-\$i.o\"; done)
    watched: demo/mine"
  "a folder holding a demo folder and what a start broken off as it wrote the mark left|build|qb-build|taken|
    mkdir -p qb-build/demo && echo 'my lists' > qb-build/demo/mine && : > qb-build/$mark_file.a1B2c3 &&
    printf '%s\n' \"\${mark_headers[build]}\" > qb-build/$mark_file.Xy9Zq0
    watched: demo/mine"
  "a folder holding a file of the user's named as what a start broken off left|build|qb-build|refused which holds what the run command has not marked as its own: $mark_file.backup|
    mkdir -p qb-build && echo 'meine Notizen' > qb-build/$mark_file.backup"
  "a mark that is a symbolic link to a file of the user's|build|qb-build|refused whose mark $mark_file is a symbolic link, so that the command takes nothing there for its own|
    mkdir -p qb-build/demo && printf '%s\nnotes\n' \"\${mark_headers[build]}\" > Liste.txt && ln -s ../Liste.txt qb-build/$mark_file"
  "a mark with Windows line ends|build|qb-build|refused whose mark $mark_file has Windows line ends, so that the command takes nothing there for its own|
    mkdir -p qb-build/CMakeFiles && printf '%s\r\nCMakeFiles\r\n' \"\${mark_headers[build]}\" > qb-build/$mark_file"
  "a mark that is a named pipe|build|qb-build|refused whose mark $mark_file cannot be read as a file, so that the command takes nothing there for its own|
    mkdir -p qb-build/CMakeFiles && mkfifo qb-build/$mark_file"
  "a file of the user's at the mark's place|build|qb-build|refused whose mark $mark_file begins with a line that none of the commands writes, so that the command takes nothing there for its own|
    mkdir -p qb-build && printf 'Quenbrook: meine Notizen\n' > qb-build/$mark_file"
  "a mark that is a folder|build|qb-build|refused whose mark $mark_file is a folder, so that the command takes nothing there for its own|
    mkdir -p qb-build/$mark_file/inner && echo mine > qb-build/$mark_file/inner/a.txt"
  "an empty mark|build|qb-build|refused whose mark $mark_file is empty, so that the command takes nothing there for its own|
    mkdir -p qb-build/CMakeFiles && : > qb-build/$mark_file"
  "the test command's build whose mark is a hard link to a file of a copy|build-test|Kopie|taken|
    mkdir -p Original/demo && printf '%s\n' \"\${mark_headers[tests]}\" > Original/$mark_file && cp -al Original Kopie
    watched: ../Original"
  "the test command's build whose earlier version's mark names what is not at its top, the demo folder and itself|build-test|Tests|refused whose mark $mark_file, which an earlier version of the test command wrote, names what it made there, and not what else the folder holds: sub|
    mkdir -p Tests/demo/data Tests/sub Nachbar && echo 'my lists' > Tests/demo/data/mine &&
    echo keep > Tests/sub/keep.txt && echo neighbour > Nachbar/n.txt &&
    printf '%s\n..\n../Nachbar\nsub/keep.txt\ndemo\n$mark_file\n.\n' \"\${mark_headers[tests]}\" > Tests/$mark_file"
  "the test command's build whose demo folder holds a file of another user's and one of root's|build-test|Tests|taken|
    mkdir -p Tests/demo && echo fremd > Tests/demo/fremd && chmod 755 Tests/demo/fremd && echo root > Tests/demo/root.txt &&
    printf '%s\n' \"\${mark_headers[tests]}\" > Tests/$mark_file
    watched: demo/fremd
    as root: chown \$third:\$third Tests/demo/fremd && chmod 4755 Tests/demo/fremd && chown 0:0 Tests/demo/root.txt && ln -s fremd Tests/demo/zeiger && chown -h 0:0 Tests/demo/zeiger"
  "the run command's build with its demo folder|build-test|qb-build|refused which is the run command's build (so its mark $mark_file says)|
    mkdir -p qb-build/demo/data && echo 'my lists' > qb-build/demo/data/mine && echo 'CMAKE_PROJECT_NAME:STATIC=UnchangedBuild' > qb-build/CMakeCache.txt &&
    printf '%s\nCMakeCache.txt\n' \"\${mark_headers[build]}\" > qb-build/$mark_file"
  "a folder of the user's|build-test|Briefe|refused which holds what the test command has not marked as its own: Einladung.txt, Fotos|
    mkdir -p Briefe/Fotos && echo 'Liebe Anna' > Briefe/Einladung.txt && printf 'JPEG' > Briefe/Fotos/bild.jpg"
  "a test build that an earlier version made|build-test|Tests|refused which holds the test command's build without the mark $mark_file (an earlier version of the test command left it so); all that it holds but its demo folder: $test_build_name|
    mkdir -p \"Tests/\$test_build_name/build\" \"Tests/\$test_build_name/quenbrook\" && echo built > \"Tests/\$test_build_name/build/CMakeCache.txt\""
  "a test build of the user's own|build-test|Tests|refused which holds what the test command has not marked as its own: $test_build_name|
    mkdir -p \"Tests/\$test_build_name/build\" && echo built > \"Tests/\$test_build_name/build/CMakeCache.txt\""
  "a folder holding nothing but a demo folder|build-test|Tests|taken|mkdir -p Tests/demo && echo slides > Tests/demo/Vortrag.odp"
  "the test command's build whose mark an earlier version wrote, with a file of the user's put beside it|build-test|Tests|refused whose mark $mark_file, which an earlier version of the test command wrote, names what it made there, and not what else the folder holds: notes.txt|
    mkdir -p \"Tests/\$test_build_name/build\" && printf '%s\n%s\n' \"\${mark_headers[tests]}\" \"\$test_build_name\" > Tests/$mark_file &&
    echo 'read me' > Tests/notes.txt"
  "the test command's build|build-test|Tests|taken|
    mkdir -p \"Tests/\$test_build_name/build\" Tests/demo && printf '%s\n' \"\${mark_headers[tests]}\" > Tests/$mark_file &&
    echo built > \"Tests/\$test_build_name/build/CMakeCache.txt\" && echo slides > Tests/demo/Vortrag.odp
    watched: demo"
  "a folder of the user's named as a package|.cache|Dokumente|refused which holds what the test command has not marked as its own: abiword|
    mkdir -p Dokumente/abiword && echo letter > Dokumente/abiword/Brief.abw"
  "a folder of the user's named as a package and a few letters|.cache|Bilder|refused which holds what the test command has not marked as its own: weston.photos|
    mkdir -p Bilder/weston.photos && printf 'JPEG' > Bilder/weston.photos/bild.jpg"
  "an empty folder|.cache|Pakete|taken|mkdir Pakete"
  "the packages that an earlier version unpacked|.cache|Pakete|refused which holds packages unpacked for the tests without the mark $mark_file (an earlier version of the test command left it so); all that it holds but its demo folder: abiword, weston|
    mkdir -p Pakete/abiword/usr Pakete/weston && echo 2.9 > Pakete/abiword/version && echo 9 > Pakete/weston/version"
  "the packages' folder whose mark names three packages, one of them to be unpacked again|.cache|Pakete|taken|
    mkdir -p Pakete/abiword/usr Pakete/weston/usr Pakete/desktop-file-utils && echo 2.9 > Pakete/abiword/version && echo 9 > Pakete/weston/version &&
    printf '%s\nabiword\ndesktop-file-utils\nweston\n' \"\${mark_headers[cache]}\" > Pakete/$mark_file
    watched: weston desktop-file-utils"
  "the test command's build and the packages' folder in one folder|build-test|Gemeinsam|refused which .cache leads to as well, where each needs a folder of its own|
    mkdir Gemeinsam && ln -s \"\$PWD/Gemeinsam\" \"\$clone/.cache\""
  "the test command's build and the sanitized build in one folder|build-test|Gemeinsam|refused which build-sanitize leads to as well, where each needs a folder of its own|
    mkdir Gemeinsam && ln -s \"\$PWD/Gemeinsam\" \"\$clone/build-sanitize\""
  "the test command's build in the folder of the run command's build|build-test|Gemeinsam|refused which build leads to as well, where each needs a folder of its own|
    mkdir Gemeinsam && ln -s \"\$PWD/Gemeinsam\" \"\$clone/build\""
  "the packages' folder with the user's folder of a package's name beside them|.cache|Pakete|refused whose mark $mark_file, which an earlier version of the test command wrote, names what it made there, and not what else the folder holds: abiword|
    mkdir -p Pakete/abiword Pakete/weston && printf '%s\nweston\n' \"\${mark_headers[cache]}\" > Pakete/$mark_file && echo mine > Pakete/abiword/Brief.abw"
)
# A case, by its number and its line of the table: what it finds wrong it says, as FAILED lines.
try_case() {
  local number=$1 name link leads expect making watched as_root folder clone target command watched_paths step steps moving
  local kind doing before before_watched after after_watched real where why left made
  IFS='|' read -r -d '' name link leads expect making <<<"$2" || true
  watched= as_root=
  if [[ "$making" == *"as root: "* ]]; then as_root=${making##*as root: } making=${making%as root: *}; fi
  if [[ "$making" == *"watched: "* ]]; then watched=${making##*watched: } making=${making%watched: *}; fi
  watched=${watched%%$'\n'*}
  folder="$work/case $number"
  clone="$folder/Projects/quenbrook"
  new_clone "$clone"
  if ! out=$(cd -- "$folder" && clone=$clone bash -c ". \"\$1\"; set -e; $making" check "$scripts/owner.sh" 2>&1); then
    fail "the case of $name cannot be made: $out"
    return 0
  fi
  case "$leads" in
  ./* | .. | .) ln -s "$leads" "$clone/$link" ;;
  *) ln -s "$folder/$leads" "$clone/$link" ;;
  esac
  target="$folder/$leads"
  command=test
  [ "$link" != build ] || command=run
  if [ "$EUID" -eq 0 ]; then
    chown -R -h "$user:$user" "$folder"
    [ -z "$as_root" ] || (cd -- "$folder" && third=$third bash -c "$as_root") || fail "the case of $name cannot be made as root"
  fi
  # What the user has in the folder the link leads to, before the command ever ran there (nothing
  # shows in a folder that the one running the check cannot list).
  if [ -z "$watched" ] && [ -d "$target" ]; then
    watched=$(cd -- "$target" && { find . -mindepth 1 -maxdepth 1 ! -name "$mark_file" -printf '%f\n' 2>/dev/null || true; } | LC_ALL=C sort)
  fi
  mapfile -t watched_paths < <(tr ' ' '\n' <<<"${watched//$'\n'/ }" | sed '/^$/d' | sed "s|^|$target/|")
  # After the clone moved, where the folder is taken or the link leads to a path of the clone's;
  # where the check runs as root, the runs before the user's are root's in the user's clone, and a
  # folder taken is then built on by root's run and by the user's.
  steps=("a first run|")
  [ "$expect" != taken ] && [[ "$leads" != .* ]] || steps+=("a run after the clone moved|mv Projects Archive")
  [ "$EUID" -ne 0 ] || [ "$expect" != taken ] || steps+=("a run as root in the user's clone|")
  [ "$EUID" -ne 0 ] || steps+=("the user's run|")
  for step in "${steps[@]}"; do
    moving=${step#*|} step=${step%%|*}
    [ -z "$moving" ] || { (cd -- "$folder" && $moving) && clone="$folder/Archive/quenbrook"; }
    doing=$expect
    if [ "$doing" = taken ]; then before_watched=$(snapshot "${watched_paths[@]}"); else before=$(snapshot "$folder"); fi
    touch "$work/mark"
    if [ "$step" = "the user's run" ]; then run_command user "$link" "$clone"; else run_command "$link" "$clone"; fi
    real=$(cd -P -- "$clone/$link" 2>/dev/null && pwd || readlink -- "$clone/$link")
    where="$step where $link leads to $name"
    if [ "$doing" = taken ]; then
      if [ "$status" -ne 0 ]; then
        fail "$where ends with $status: $(tail -n 5 <<<"$said")"
        continue
      fi
      after_watched=$(snapshot "${watched_paths[@]}")
      [ "$after_watched" = "$before_watched" ] \
        || fail "$where changes what the user has there: $(diff <(echo "$before_watched") <(echo "$after_watched") | grep '^[<>]' | head -n 6 | paste -sd ' ')"
      [ -L "$clone/$link" ] && [ -e "$target/${filled[$link]}" ] || fail "$where does not fill the folder that the link leads to, keeping the link"
      kind_of "$link" kind
      [ "$(head -n 1 "$target/$mark_file" 2>/dev/null)" = "${mark_headers[$kind]}" ] \
        || fail "$where does not mark the folder as the $command command's: $(head -n 1 "$target/$mark_file" 2>/dev/null || echo no mark)"
      if [ "$EUID" -eq 0 ]; then
        left=$(find "$folder" ! -user "$user" -newer "$work/mark" -printf '%P ')
        [ -z "$left" ] || fail "$where makes in the user's folders what is not the user's: ${left:0:300}"
      fi
      if [ "$EUID" -eq 0 ] && [ "$step" != "the user's run" ]; then
        grep -qx "installed as 0" <<<"$said" && { [ "$link" != build ] || grep -qx "the program runs as $user" <<<"$said"; } \
          || fail "$where does not install as root and start the program as the user: $said"
      fi
      if [ "$step" = "the user's run" ] && [ "$link" = build ]; then
        made=$(compiled_since "$work/mark" "$target")
        [ -z "$made" ] && ! grep -q '^check: ' <<<"$said" || fail "$where builds anew after root's run: $(grep '^check: ' <<<"$said") $made"
      fi
      continue
    fi
    why=${doing#refused } why=${why//\$folder/$folder}
    [ "$status" -eq 1 ] || fail "$where ends with $status: $(tail -n 5 <<<"$said")"
    [[ "$said" != *"installed as"* ]] || fail "$where installs before it refuses: $said"
    [[ "$said" == *"check: $link is a symbolic link to $real, $why"* ]] \
      || fail "$where does not say \"$link is a symbolic link to $real, $why\": $said"
    [[ "$said" == *"nothing was installed, built or changed."* ]] &&
      [[ "$said" == *"(rm -- $(quoted "$clone/$link"))"* ||
         "$said" == *$'\n'"  find $(quoted "$real") -mindepth 1 -maxdepth 1 ! -name demo -exec rm -rf -- {} +"$'\n'* ]] \
      || fail "$where does not say what to do: $said"
    if [[ "$said" == *"-exec rm -rf -- {} +"* ]]; then
      while IFS= read -r -d '' left; do
        [[ "${said%%$'\n'*}" == *" $left"* ]] || fail "$where gives a command that removes $left, and does not name it: $said"
      done < <(find "$real" -mindepth 1 -maxdepth 1 ! -name demo -printf '%f\0')
    fi
    after=$(snapshot "$folder")
    [ "$after" = "$before" ] || fail "$where changes: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | head -n 6 | paste -sd ' ')"
  done
  echo "tried: $name"
}
# The cases three at a time, each in a folder of its own, beside the checks that follow (CTest runs
# other checks beside this one, and more side by side cost more than they save); what each found
# is said in the table's order.
(
  number=0
  for case in "${cases[@]}"; do
    number=$((number + 1))
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n || true; done
    try_case "$number" "$case" > "$work/case $number.log" 2>&1 &
  done
  wait
) &
table=$!
# A package fetched in vain, where .cache is a link, leaves the one unpacked before as it was.
fetched="$work/fetched in vain"
new_clone "$fetched/quenbrook"
mkdir "$fetched/Pakete"
ln -s "$fetched/Pakete" "$fetched/quenbrook/.cache"
unpacking='. scripts/owner.sh; in_vain() { mkdir "$1/abiword" && echo half > "$1/abiword/half" && false; }
  unpack_package "$clone_folder/.cache" abiword "$@"'
if ! said=$(cd -- "$fetched/quenbrook" && bash -c "$unpacking" check bash "$packages" abiword 2.9 2>&1); then
  fail "a package is not unpacked where .cache is a link to an empty folder: $said"
fi
before=$(snapshot "$fetched/Pakete")
! said=$(cd -- "$fetched/quenbrook" && bash -c "$unpacking" check in_vain 2>&1) || fail "a package fetched in vain is taken as unpacked: $said"
after=$(snapshot "$fetched/Pakete")
[ "$after" = "$before" ] || fail "a package fetched in vain changes the one unpacked before: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | paste -sd ' ')"
# The clone's own folders: a build-test that carries the run command's mark (a build moved in) is
# refused before anything in it goes; the run command's own build keeps its demo folder's read-only
# folder as it is.
own="$work/own folders"
new_clone "$own/quenbrook"
mkdir -p "$own/quenbrook/build-test/CMakeFiles" "$own/quenbrook/build-test/demo"
printf '%s\n' "${mark_headers[build]}" > "$own/quenbrook/build-test/$mark_file"
before=$(snapshot "$own")
run_command build-test "$own/quenbrook"
[ "$status" -eq 1 ] &&
  grep -qF "check: build-test is the run command's build (so its mark $mark_file says), which this command leaves as it is" <<<"$said" \
  || fail "the test command does not refuse the clone's own build-test that carries the run command's mark: $said"
[ "$(snapshot "$own")" = "$before" ] || fail "the test command changes the clone's own build-test that carries the run command's mark"
rm -rf -- "$own/quenbrook/build-test"
mkdir -p "$own/quenbrook/build/demo/Archiv" "$own/quenbrook/build/CMakeFiles"
echo 'my lists' > "$own/quenbrook/build/demo/Archiv/mine"
chmod 555 "$own/quenbrook/build/demo/Archiv"
run_command build "$own/quenbrook"
[ "$status" -eq 0 ] || fail "the run command does not build where its own build's demo folder holds a read-only folder: $said"
[ "$(stat -c %a -- "$own/quenbrook/build/demo/Archiv")" = 555 ] || fail "the run command opens up a read-only folder in its demo folder"
# A demo that is a file of the user's, in the run command's own build and in a marked one that a
# link leads to, is no demo folder: the command says so, and nothing changes.
chmod 755 "$own/quenbrook/build/demo/Archiv"
rm -rf -- "$own/quenbrook/build/demo"
echo 'meine Notizen' > "$own/quenbrook/build/demo"
mkdir -p "$own/Disk2"
printf '%s\n' "${mark_headers[build]}" > "$own/Disk2/$mark_file"
echo 'meine Notizen' > "$own/Disk2/demo"
for real in "$own/quenbrook/build" "$own/Disk2"; do
  before=$(snapshot "$own")
  run_command build "$own/quenbrook"
  [ "$status" -eq 1 ] && [[ "$said" == *"check: build/demo, where the program keeps its demo data, is not a folder but a file of yours: move it out of $real,"* ]] \
    || fail "the run command does not refuse a demo that is a file in $real: $said"
  [ "$(snapshot "$own")" = "$before" ] || fail "the run command changes what holds a demo that is a file in $real"
  rm -rf -- "$own/quenbrook/build"
  ln -s "$own/Disk2" "$own/quenbrook/build"
done

# A first start broken off at a moment of its work by a signal, its build the clone's own or a link
# to an empty folder, and then a start: the second builds and marks the folder, every time. Run as
# root, root's start in the user's clone, broken off, leaves nothing of root's there (it builds as
# the user), and the user's start after it builds.
# broken_off MOMENT SIGNAL WHERE [root]: MOMENT, the words of a condition on the build folder (real);
# WHERE, own or linked.
breaks=0
broken_off() {
  local moment=$1 signal=$2 where=$3 folder="$work/broken off $((++breaks))" clone real as=() listing left
  clone="$folder/quenbrook"
  real="$clone/build"
  new_clone "$clone"
  if [ "$where" = linked ]; then
    real="$folder/Disk2"
    mkdir -p "$real"
    ln -s "$real" "$clone/build"
  fi
  [ "$EUID" -ne 0 ] || chown -R -h "$user:$user" "$folder"
  [ -n "${4:-}" ] || [ "$EUID" -ne 0 ] || as=(user)
  start_command "${as[@]}" build "$clone" "$folder.log"
  until eval "$moment" || ! kill -0 "$broken" 2>/dev/null; do sleep 0.01; done
  kill "-$signal" -- "-$broken" 2>/dev/null || true
  { wait "$broken"; } 2>/dev/null || true
  if [ -n "${4:-}" ]; then
    left=$(find "$folder" ! -user "$user" -printf '%P ')
    [ -z "$left" ] || fail "root's start into a $where build folder broken off by $signal at \"$moment\" leaves what is not the user's: ${left:0:300}"
    as=(user)
  fi
  run_command "${as[@]}" build "$clone"
  listing=$(ls -A "$real" 2>&1 || true)
  [ "$status" -eq 0 ] && [ -e "$real/libshared.a" ] && [ "$(head -n 1 "$real/$mark_file")" = "${mark_headers[build]}" ] \
    || fail "a start after a first one${4:+ as root} into a $where build folder broken off by $signal at \"$moment\" does not build: $status $(tail -n 5 <<<"$said") ${listing:0:300}"
}
# Beside the rest, its failures said at the end.
(
  marking='compgen -G "$real/$mark_file*" > /dev/null'
  configuring='[ -d "$real/CMakeFiles" ]'
  compiling='compgen -G "$real/CMakeFiles/shared.dir/lib/*.o" > /dev/null'
  broken_off : KILL linked
  for where in linked own; do
    broken_off "$marking" KILL "$where"
    broken_off "$configuring" KILL "$where"
    broken_off "$compiling" KILL "$where"
  done
  broken_off '[ -e "$real/CMakeCache.txt" ]' INT linked
  broken_off "$compiling" TERM linked
  broken_off "$marking" HUP linked
  if [ "$EUID" -eq 0 ]; then
    for where in linked own; do
      broken_off "$marking" KILL "$where" root
      broken_off "$configuring" KILL "$where" root
      broken_off "$compiling" KILL "$where" root
    done
  fi
  exit "$failed"
) > "$work/broken off.log" 2>&1 &
breaking=$!

# Root's work in a user's clone that is not the commands': what the install step writes in the
# build (its list of what it installed, a file in a folder of the build's) stands in the way of no
# start, and stays; a folder of root's in a linked build's demo folder (an earlier version's run as
# root left it) is named, with the command that removes it. Run as root, the test command copies
# the packages as the clone's owner, never keeping another's set-user-ID file.
if [ "$EUID" -eq 0 ]; then
  roots="$work/root's work"
  new_clone "$roots/quenbrook"
  chown -R "$user:$user" "$roots"
  run_command user build "$roots/quenbrook"
  # A start through sudo killed as it builds, the user's own build of all, and the install step.
  touch "$roots/quenbrook/lib/uses.cpp"
  start_command build "$roots/quenbrook" "$roots/killed.log"
  until [ -e "$roots/quenbrook/build/$building_file" ] || ! kill -0 "$broken" 2>/dev/null; do sleep 0.01; done
  { kill -KILL -- "-$broken" && wait "$broken"; } 2>/dev/null || true
  setpriv "--reuid=$user" "--regid=$user" --clear-groups env TMPDIR="$compiling/user" \
    cmake --build "$roots/quenbrook/build" > "$roots/built.log" 2>&1 || fail "the user's own build after a killed start fails: $(tail -n 5 "$roots/built.log")"
  mkdir -p "$roots/quenbrook/build/app"
  chown "$user:$user" "$roots/quenbrook/build/app"
  cmake --install "$roots/quenbrook/build" --prefix "$roots/prefix" >/dev/null
  echo '[Desktop Entry]' > "$roots/quenbrook/build/app/quenbrook.desktop"
  listed=$(cat "$roots/quenbrook/build/install_manifest.txt")
  run_command user build "$roots/quenbrook"
  [ "$status" -eq 0 ] || fail "the user's start after the install step as root does not go on: $said"
  [ -e "$roots/quenbrook/build/install_manifest.txt" ] && [ "$(cat "$roots/quenbrook/build/install_manifest.txt")" = "$listed" ] \
    || fail "the user's start after the install step as root does not keep the install's list of what it installed"
  [ -x "$roots/quenbrook/build/program" ] && [ -e "$roots/quenbrook/build/libannouncer.a" ] \
    || fail "the user's start after a killed one does not keep what the user built meanwhile: $(ls "$roots/quenbrook/build" | head -c 300)"
  mkdir "$roots/mine"
  chown "$user:$user" "$roots/mine"
  setpriv "--reuid=$user" "--regid=$user" --clear-groups cmake --install "$roots/quenbrook/build" --prefix "$roots/mine" \
    > "$roots/installed.log" 2>&1 || fail "the user's own install after root's, and a start, fails: $(tail -n 3 "$roots/installed.log")"
  mv "$roots/quenbrook/build" "$roots/Disk2"
  ln -s "$roots/Disk2" "$roots/quenbrook/build"
  mkdir -p "$roots/Disk2/demo/data"
  chown -h "$user:$user" "$roots/quenbrook/build" "$roots/Disk2/demo"
  run_command user build "$roots/quenbrook"
  [ "$status" -eq 1 ] && grep -qxF "  $roots/quenbrook/build/demo/data" <<<"$said" && grep -qF "root's" <<<"$said" \
    || fail "the user's start does not name root's folder in the demo folder of a linked build: $said"
  rm -rf -- "$roots/Disk2/demo/data"
  mkdir "$roots/Disk2/demo/data"
  echo fremd > "$roots/Disk2/demo/data/fremd"
  chown "$user:$user" "$roots/Disk2/demo/data"
  chown "$third:$third" "$roots/Disk2/demo/data/fremd"
  chmod 600 "$roots/Disk2/demo/data/fremd"
  run_command user build "$roots/quenbrook"
  [ "$status" -eq 1 ] && grep -qF "not yours but user $third's, which this command cannot replace:" <<<"$said" &&
    grep -qxF "  $roots/quenbrook/build/demo/data/fremd" <<<"$said" && ! grep -qF "sudo, or as" <<<"$said" \
    || fail "the user's start does not name another user's file in the demo folder of a linked build by its owner's number alone: $said"
  # A scratch of a mark that root's start left unreadable, broken off as it wrote it, is no user's
  # file; a folder of root's that a link of the user's leads to is not the user's start's, nor root's.
  rm -- "$roots/quenbrook/build"
  mkdir -p "$roots/Disk3"
  echo "${mark_headers[build]}" > "$roots/Disk3/$mark_file.Ab12Cd"
  chmod 600 "$roots/Disk3/$mark_file.Ab12Cd"
  chown "$user:$user" "$roots/Disk3"
  ln -s "$roots/Disk3" "$roots/quenbrook/build"
  chown -h "$user:$user" "$roots/quenbrook/build"
  run_command user build "$roots/quenbrook"
  [ "$status" -eq 0 ] && [ ! -e "$roots/Disk3/$mark_file.Ab12Cd" ] \
    || fail "the user's start does not take a folder holding the unreadable scratch of a mark that root's start left: $said"
  mkdir -p "$roots/Roots"
  chown -h "$user:$user" "$roots/quenbrook/build"
  rm -- "$roots/quenbrook/build"
  ln -s "$roots/Roots" "$roots/quenbrook/build"
  chown -h "$user:$user" "$roots/quenbrook/build"
  for as in "" user; do
    run_command $as build "$roots/quenbrook"
    [ "$status" -eq 1 ] && grep -qF "check: build is a symbolic link to $roots/Roots, which is not the clone's owner's but root's" <<<"$said" \
      && [ -z "$(ls -A "$roots/Roots")" ] || fail "${as:-root}'s start takes a folder of root's that a link in the user's clone leads to: $said"
  done
  cache="$roots/quenbrook/.cache"
  mkdir -p "$cache/weston/usr/bin"
  printf '%s\n' "${mark_headers[cache]}" > "$cache/$mark_file"
  echo weston > "$cache/weston/usr/bin/weston"
  chown -R "$user:$user" "$cache"
  chown "$third:$third" "$cache/weston/usr/bin/weston"
  chmod 4755 "$cache/weston/usr/bin/weston"
  run_command build-test "$roots/quenbrook"
  [ "$status" -eq 1 ] && grep -qxF "  $cache/weston/usr/bin/weston" <<<"$said" && ! grep -q "^installed as" <<<"$said" \
    || fail "the test command as root does not name, before it installs, another user's file among the user's packages: $said"
  chown "$user:$user" "$cache/weston/usr/bin/weston"
  chmod 4755 "$cache/weston/usr/bin/weston"
  run_command build-test "$roots/quenbrook"
  copied="$roots/quenbrook/build-test/$test_build_name/quenbrook/.cache/weston/usr/bin/weston"
  [ "$status" -eq 0 ] && [ "$(stat -c '%u %a' -- "$copied")" = "$user 755" ] \
    || fail "the test command as root copies the packages as another's, or with their set-user-ID bits: $(stat -c '%u %a' -- "$copied") $said"
  # Another user's start in the user's clone says whose the clone is, and changes nothing; root's
  # start in a clone that its owner cannot reach (a folder above it closed to them) says so, and
  # makes nothing there.
  before=$(snapshot "$roots/quenbrook")
  status=0
  said=$(setpriv "--reuid=$third" "--regid=$third" --clear-groups env TMPDIR=/tmp timeout 300 \
    bash "$work/run steps.sh" "$roots/quenbrook" "$packages" 2>&1) || status=$?
  [ "$status" -eq 1 ] && [[ "$said" == "check: the clone in $roots/quenbrook is $(owner_of "$roots/quenbrook")'s, not yours:"* ]] \
    || fail "another user's start in the user's clone does not say whose the clone is: $status $said"
  [ "$(snapshot "$roots/quenbrook")" = "$before" ] || fail "another user's start in the user's clone changes it"
  mkdir -m 700 "$roots/closed"
  new_clone "$roots/closed/quenbrook"
  chown -R "$user:$user" "$roots/closed/quenbrook"
  run_command build "$roots/closed/quenbrook"
  [ "$status" -eq 1 ] && [[ "$said" == "check: the clone's owner, $(owner_of "$roots/closed/quenbrook"), cannot reach the clone in $roots/closed/quenbrook "* ]] &&
    [ ! -e "$roots/closed/quenbrook/build" ] || fail "root's start in a clone that its owner cannot reach does not say so, or builds: $said"
fi
wait "$breaking" || { cat -- "$work/broken off.log"; failed=1; }
wait "$table"
for ((i = 1; i <= ${#cases[@]}; i++)); do
  if grep -q '^FAILED' -- "$work/case $i.log" || ! grep -q '^tried: ' -- "$work/case $i.log"; then
    echo "FAILED: case $i of the table, as it ran:"
    cat -- "$work/case $i.log"
    failed=1
  fi
done
[ "$failed" -ne 0 ] || echo "the folders that the commands' links lead to are filled only where they are empty, hold nothing but a demo folder, or carry the command's own mark; elsewhere nothing changes, and the command says why"
exit "$failed"
