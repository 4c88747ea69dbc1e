# Sourced by the commands that make files in the clone: the run and test commands.
#
# The clone is its real folder: reached through a symbolic link, its owner is that of the folder the
# link leads to. Run as root in a clone of another's (through sudo, in a shell opened with sudo -i,
# or su), a command does as root only what needs root, the setup's installing, and all else as the
# clone's owner (see by_owner): nothing it makes in the clone is ever root's.
clone_folder=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd -P)
# Whether the command runs as root in a clone of another's.
others_clone() {
  [ "$EUID" -eq 0 ] && [ "$(stat -L -c %u -- "$clone_folder")" -ne 0 ]
}
# owner_line: the words that run a command as the clone's owner, in owner_line: with the owner's
# groups, home and name (none where the owner has no name, HOME then /nonexistent, as Debian gives
# users without a home), and the owner's runtime folder where it has one; what else points into a
# folder not the owner's (XDG_*_HOME, TMPDIR) is left unset. The display that sudo hands on
# (DISPLAY, XAUTHORITY) stays: it is the owner's.
owner_line() {
  local uid gid entry name= home=/nonexistent groups=--clear-groups variable settings=() unset=()
  uid=$(stat -L -c %u -- "$clone_folder") gid=$(stat -L -c %g -- "$clone_folder")
  if entry=$(getent passwd "$uid"); then
    IFS=: read -r name _ _ gid _ home _ <<<"$entry"
    groups=--init-groups
  fi
  settings=(HOME="$home")
  if [ -n "$name" ]; then settings+=(USER="$name" LOGNAME="$name"); else unset+=(-u USER -u LOGNAME); fi
  [ "$(stat -c %u -- "/run/user/$uid" 2>/dev/null)" != "$uid" ] || settings+=(XDG_RUNTIME_DIR="/run/user/$uid")
  for variable in XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME TMPDIR; do
    [ -z "${!variable:-}" ] || [ "$(stat -c %u -- "${!variable}" 2>/dev/null)" = "$uid" ] || unset+=(-u "$variable")
  done
  owner_line=(setpriv --reuid="$uid" --regid="$gid" "$groups" -- env "${unset[@]}" "${settings[@]}")
}
# by_owner COMMAND FOLDERS INSTALL SCRIPT [ARG...]: where the command runs as root in a clone of
# another's, it looks at the clone's FOLDERS (their names, parted by spaces) as the owner (see
# prepare), runs INSTALL (a function's name: what needs root) as root, and starts SCRIPT anew with
# its ARGs as the owner, handing on its locks, and that it looked and installed (QUENBROOK_FROM_ROOT,
# read by prepare: the look is not made twice, nor the install tried as the owner), where it ends;
# elsewhere nothing.
by_owner() {
  local command=$1 folders=$2 install=$3 script=$4
  shift 4
  others_clone || return 0
  one_start "$command"
  owner_line
  if ! "${owner_line[@]}" test -r "$clone_folder/scripts/owner.sh"; then
    echo "$command: the clone's owner, $(owner_of "$clone_folder"), cannot reach the clone in $clone_folder (a folder above it" \
         "is closed to them), and the command builds there only as its owner: open that folder to them, or move the" \
         "clone; nothing was installed or built." >&2
    exit 1
  fi
  "${owner_line[@]}" bash -c '. "$1"; prepare "${@:2}"' look "$clone_folder/scripts/owner.sh" "$command" $folders || exit 1
  "$install" 8<&- 9<&- || exit 1
  export QUENBROOK_FROM_ROOT=$folders
  exec "${owner_line[@]}" "$BASH" -- "$script" "$@"
}

# One start of the commands at a time in a clone: a start holds the clone's lock (flock on the
# clone's folder, open on descriptor 8) while it looks at its folders, sets up and builds, and a
# second start waits for it, saying so; the test command holds a lock of its own (on the clone's
# scripts folder, descriptor 9, which no checkout replaces) until its tests end, and a second one
# ends at once. What a start
# runs inherits the locks, the part run as the owner too, and with them what goes on after it was
# killed (compilers), so no start builds beside another's leftovers; what may outlive it (the
# program, what the setup's packages start) runs without them.
# hold FD PATH: whether the lock of PATH is taken on FD: where FD is open on PATH already (the
# start that ran this one handed it on), on that, else opened there.
hold() {
  [ "/proc/self/fd/$1" -ef "$2" ] || { eval "exec $1<\"\$2\""; } 2>/dev/null || return 1
  flock -n "$1"
}
# one_start COMMAND: the clone's lock, waited for where another start holds it.
one_start() {
  hold 8 "$clone_folder" && return 0
  echo "$1: another start of the run or test command builds in this clone now; this one waits for it to end." >&2
  flock 8
}
# one_test_run: the test command's lock; where another run of it holds it, the command ends.
one_test_run() {
  hold 9 "$clone_folder/scripts" && return 0
  echo "test.sh: a run of the test command goes on in this clone: run the command again once it has ended; this one" \
       "ends, and nothing was installed, built or changed." >&2
  exit 1
}
# owner_of PATH [-L]: the name of whom PATH (with -L, where it leads) belongs to, or "user N" where
# N has none.
owner_of() {
  local owner
  owner=$(stat ${2:-} -c %U -- "$1")
  [ "$owner" != UNKNOWN ] && echo "$owner" || echo "user $(stat ${2:-} -c %u -- "$1")"
}
# A path as one word of a shell's command line, whatever it holds.
quoted() {
  printf "'%s'" "${1//\'/\'\\\'\'}"
}

# The folders of the clone that the commands fill (build for the run command; build-test,
# build-sanitize and .cache for the test command) are each the command's whole, as a build tool's
# folder is the tool's, but for a demo folder, which is the user's and never removed, emptied or
# opened up. One may be a symbolic link to a folder elsewhere: the command takes that folder only
# where it is empty or holds nothing but a demo folder, and first writes its mark there, a file
# whose one line says whose folder it is (in the clone's own folder too, which keeps it when moved
# and linked). Not the tag that backups skip: the run command's build holds the demo's data.
command_folders=(build build-test build-sanitize .cache)
mark_file=.quenbrook-folder
demo_folder=demo
# What the run command's build and its program write in the demo folder.
demo_written=(Avu AvuGLD data registry.ini)
# Written as the run command's build begins, removed once it has built (see build_clone).
building_file=.quenbrook-building
# By the kind of a folder: the line of its mark, the words for it, the command that fills it, and
# the characters that command cannot take in a path (see ensure_buildable).
declare -A mark_headers=([build]="Quenbrook: the run command's build" [tests]="Quenbrook: the test command's build"
  [cache]="Quenbrook: the packages that the test command unpacks for the tests")
declare -A kind_words=([build]="the run command's build" [tests]="the test command's build"
  [cache]="the folder of the packages that the test command unpacks")
declare -A fillers=([build]="the run command" [tests]="the test command" [cache]="the test command")
declare -A refused_characters=([build]='# ; " \ [ ] | < >' [tests]='# ; " \ [ ] | < > :' [cache]='# ; " \ [ ] | < > :')
# The folder, inside the test command's build folder, that holds the copy of the clone it builds
# and the build (see test.sh).
test_build_name="Ann's \$HOME – Prüfung (100% & mehr)"
# The packages whose programs the tests run from the clone's .cache where they are not installed.
unpacked_packages=(abiword desktop-file-utils weston)
# What CMake and CTest write at a build's top, which a refusal calls "another project's build" and
# the like: words alone, by which nothing is taken for the commands'.
declare -A cmake_names=()
for name in CMakeCache.txt CMakeFiles cmake_install.cmake CTestTestfile.cmake DartConfiguration.tcl Testing Makefile \
  build.ninja .ninja_deps .ninja_log compile_commands.json install_manifest.txt .cmake .qt; do cmake_names[$name]=1; done
unset name

# kind_of PATH VARIABLE: the kind of the clone's folder at PATH, by its name (build, tests or
# cache), set in VARIABLE.
kind_of() {
  case "${1##*/}" in build) printf -v "$2" build ;; .cache) printf -v "$2" cache ;; *) printf -v "$2" tests ;; esac
}
# list_top FOLDER: the names of what FOLDER holds at its top, in top, in C order.
list_top() {
  local LC_ALL=C entry dotglob= nullglob=
  top=()
  [[ ":$BASHOPTS:" == *:dotglob:* ]] || { dotglob=1 && shopt -s dotglob; }
  [[ ":$BASHOPTS:" == *:nullglob:* ]] || { nullglob=1 && shopt -s nullglob; }
  for entry in "$1"/*; do top+=("${entry##*/}"); done
  [ -z "$dotglob" ] || shopt -u dotglob
  [ -z "$nullglob" ] || shopt -u nullglob
}
# own_entries PATH: what the command may remove, rewrite or open up at the top of the clone's
# folder at PATH, which it has taken (see take), in own, as paths: all but the demo folder and the
# mark, which only the command rewrites.
own_entries() {
  local name
  own=()
  list_top "$1"
  for name in "${top[@]}"; do
    [ "$name" = "$demo_folder" ] || [ "$name" = "$mark_file" ] || own+=("$1/$name")
  done
}

# Why a command may not fill the folder that a link of its leads to, by the look's name for it, in
# words after "LINK is a symbolic link to FOLDER, " (printf's form, filled with what the look found).
declare -A reasons=(
  [gone]="which does not exist (moved or removed, or on a disk that is not mounted)"
  [file]="which is not a folder"
  [shut]="which this command cannot enter"
  [clone]="which is the clone itself"
  [inside]="which is a folder inside the clone"
  [above]="which is a folder above the clone"
  [path]="whose path holds %s, which this command cannot take in a path"
  [unread]="which this command cannot read"
  [others]="which is not the clone's owner's but %s's"
  [fault]="whose mark $mark_file %s, so that the command takes nothing there for its own"
  [previous]="whose mark $mark_file, which an earlier version of %s wrote, names what it made there, and not what else the folder holds: %s"
  [earlier]="which holds %s without the mark $mark_file (an earlier version of %s left it so); all that it holds but its demo folder: %s"
  [unmarked]="which holds what %s has not marked as its own: %s"
  [kind]="which is %s (so its mark $mark_file says)"
  [clones]="which the clone in %s builds in as well (its build leads there), where each clone needs a build folder of its own"
  [shared]="which %s leads to as well, where each needs a folder of its own"
  [within]="which lies inside the folder that %s leads to, where each needs a folder of its own"
  [holds]="which holds the folder that %s leads to, where each needs a folder of its own"
)
# look PATH KIND: one look at the clone's folder at PATH (or where that link leads), filled as a
# folder of KIND, set in the array seen: real, the folder; mark, none, KIND, "previous KIND" (an
# earlier version's mark, which named what it made) or "fault WORDS" (one that cannot be taken);
# reason, the name of why the command may not fill it (empty where it may), and why, its words
# (see reasons), the reasons asked in their order there. In entries, what it holds at the top but
# its demo folder, the mark and scratch marks (see scratch_mark); in unnamed, of those, what an
# earlier version's mark does not name, but what CMake and CTest write at a build's top.
look() {
  local path=$1 kind=$2 file lines=() name where header other real
  local -A named=()
  seen=([real]=$path [mark]=none [reason]= [why]=) entries=() unnamed=()
  if [ ! -L "$path" ]; then
    [ -d "$path" ] || return 0
  elif ! seen[real]=$(cd -P -- "$path" 2>/dev/null && pwd); then
    seen[real]=$(readlink -- "$path" || echo "$path")
    if [ ! -e "$path" ]; then because gone
    elif [ ! -d "$path" ]; then because file
    else because shut; fi
    return 0
  else
    if [ "${seen[real]}" = "$clone_folder" ]; then because clone
    elif [[ "${seen[real]}" == "$clone_folder"/* ]]; then because inside
    elif [[ "$clone_folder" == "${seen[real]%/}"/* ]]; then because above
    elif where=$(refused_at "${seen[real]}" "${refused_characters[$kind]}"); then because path "$where"
    elif ! [ -r "${seen[real]}" ] || ! [ -x "${seen[real]}" ]; then because unread
    elif [ "$(stat -c %u -- "${seen[real]}")" != "$(stat -L -c %u -- "$clone_folder")" ]; then
      because others "$(owner_of "${seen[real]}")"
    fi
    [ -z "${seen[reason]}" ] || return 0
  fi
  file="$path/$mark_file"
  if [ -L "$file" ]; then seen[mark]="fault is a symbolic link"
  elif [ -d "$file" ]; then seen[mark]="fault is a folder"
  elif [ ! -e "$file" ]; then :
  elif [ ! -f "$file" ] || ! { mapfile -t lines < "$file"; } 2>/dev/null; then seen[mark]="fault cannot be read as a file"
  elif [ ${#lines[@]} -eq 0 ]; then seen[mark]="fault is empty"
  elif [[ "${lines[0]}" == *$'\r' ]]; then seen[mark]="fault has Windows line ends"
  else
    seen[mark]="fault begins with a line that none of the commands writes"
    for header in "${!mark_headers[@]}"; do
      [ "${lines[0]}" != "${mark_headers[$header]}" ] || seen[mark]=$header
    done
    if [[ "${seen[mark]}" != fault* ]] && [ ${#lines[@]} -gt 1 ]; then
      seen[mark]="previous ${seen[mark]}"
      made_at_top "$kind"
      for name in "${lines[@]:1}" "${made[@]}"; do named[$name]=1; done
    fi
  fi
  list_top "$path"
  for name in "${top[@]}"; do
    { [ "$name" != "$demo_folder" ] || [ ! -d "$path/$name" ]; } && [ "$name" != "$mark_file" ] && ! scratch_mark "$path/$name" ||
      continue
    entries+=("$name")
    [ -n "${named[$name]:-}" ] || unnamed+=("$name")
  done
  [ -L "$path" ] || return 0
  case "${seen[mark]}" in
  "$kind") ;;
  fault*) because fault "${seen[mark]#fault }" ;;
  "previous $kind") [ ${#unnamed[@]} -eq 0 ] || because previous "${fillers[$kind]}" "$(joined "${unnamed[@]}")" ;;
  none)
    if [ ${#entries[@]} -gt 0 ] && where=$(earlier_work "${seen[real]}" "$kind"); then
      because earlier "$where" "${fillers[$kind]}" "$(joined "${entries[@]}")"
    elif [ ${#entries[@]} -gt 0 ]; then
      because unmarked "${fillers[$kind]}" "$(unmarked_words "${seen[real]}" "${entries[@]}")"
    fi ;;
  *) because kind "${kind_words[${seen[mark]#previous }]}" ;;
  esac
  # A copy of the clone (cp -a) keeps its link: the build is the other clone's where its cache says
  # so and that clone's build leads here.
  if [ -z "${seen[reason]}" ] && [ "$kind" = build ] && read_cache "${seen[real]}"; then
    other=${cache[CMAKE_HOME_DIRECTORY]-}
    [ -z "$other" ] || [ "$other" = "${path%/*}" ] || ! [ "$other/build" -ef "${seen[real]}" ] || because clones "$other"
  fi
  for other in "${command_folders[@]}"; do
    [ -z "${seen[reason]}" ] && [ "$other" != "${path##*/}" ] && [ -L "$clone_folder/$other" ] &&
      real=$(cd -P -- "$clone_folder/$other" 2>/dev/null && pwd) || continue
    if [ "$real" = "${seen[real]}" ]; then because shared "$other"
    elif [[ "${seen[real]}" == "$real"/* ]]; then because within "$other"
    elif [[ "$real" == "${seen[real]}"/* ]]; then because holds "$other"; fi
  done
}
# made_at_top KIND: what the command that fills a folder of KIND makes at its top, in made, by which
# an earlier version's mark that names less is read (that version killed before it named what it
# made, or leaving unnamed what CMake and the install step wrote): of a build, what CMake and
# CTest write there, the folders of the project's parts and of its programs; of the test
# command's, its build. Of the packages' folder, nothing: a folder of a package's name beside
# them may be the user's.
made_at_top() {
  local part
  made=()
  case "$1" in
  build)
    made=("${!cmake_names[@]}" bin)
    for part in "$clone_folder"/*/CMakeLists.txt; do part=${part%/*} && made+=("${part##*/}"); done ;;
  tests) made=("${!cmake_names[@]}" "$test_build_name") ;;
  esac
}
# because REASON [VALUE...]: the look's reason (see reasons), with the values its words name.
because() {
  seen[reason]=$1
  printf -v 'seen[why]' "${reasons[$1]}" "${@:2}"
}
# joined NAME...: the names, parted by commas.
joined() {
  local words
  words=$(printf '%s, ' "$@")
  printf '%s' "${words%, }"
}
# scratch_mark PATH: whether PATH is what the command's scratch of a mark left, the command broken
# off as it wrote it: a plain file of the mark's name and six letters, empty or beginning with a
# mark's line (an earlier version's named what it made below); where another's (root's, broken off
# before it was made readable), no longer than a line.
scratch_mark() {
  local lines=() header
  [[ "${1##*/}" == "$mark_file".?????? ]] && [ -f "$1" ] && [ ! -L "$1" ] || return 1
  [ -r "$1" ] || { [ "$(stat -c %s -- "$1")" -le 100 ] && return 0; }
  { mapfile -t -n 1 lines < "$1"; } 2>/dev/null || return 1
  [ ${#lines[@]} -ne 0 ] || return 0
  for header in "${mark_headers[@]}"; do [ "${lines[0]}" != "$header" ] || return 0; done
  return 1
}
# take COMMAND FOLDER: the clone's folder FOLDER (a path, or a name in the clone) is made where it is
# missing and marked as the command's before anything else is made there, where this start has not
# taken it yet (see prepare); where it is not the command's to take (see look), the command stops,
# naming why, and nothing there changes.
declare -A taken=()
take() {
  local command=$1 folder=$2 kind
  local -A seen=()
  [[ "$folder" == /* ]] || folder="$clone_folder/$folder"
  [ -z "${taken[$folder]:-}" ] || return 0
  kind_of "$folder" kind
  check_folder "$command" "$folder" "$kind"
  [ "${seen[mark]:-}" = "$kind" ] || mark_folder "$command" "$folder" "$kind"
  taken[$folder]=1
}
# check_folder COMMAND FOLDER KIND: where the clone's FOLDER is there, the look at it (in the
# caller's seen); the command stops where it is not its to fill (see refuse_link), where the run
# command's demo folder is a file of the user's, or where the clone's own folder carries the mark of
# another kind (a folder moved in), before anything there changes.
check_folder() {
  local mark
  [ -L "$2" ] || [ -e "$2" ] || return 0
  look "$2" "$3"
  refuse_link "$1" "${2##*/}"
  if [ "$3" = build ] && { [ -L "$2/$demo_folder" ] || [ -e "$2/$demo_folder" ]; } && [ ! -d "$2/$demo_folder" ]; then
    echo "$1: ${2##*/}/$demo_folder, where the program keeps its demo data, is not a folder but a file of yours: move it" \
         "out of ${seen[real]}, and run the command again; nothing was installed, built or changed." >&2
    exit 1
  fi
  mark=${seen[mark]#previous }
  [ ! -L "$2" ] && [ -n "${mark_headers[$mark]:-}" ] && [ "$mark" != "$3" ] || return 0
  echo "$1: ${2##*/} is ${kind_words[$mark]} (so its mark $mark_file says), which this command leaves as it is: move it" \
       "out of the clone, and run the command again; nothing was installed, built or changed." >&2
  exit 1
}
# mark_folder COMMAND PATH KIND: the mark of KIND written in the folder at PATH, made where it is
# missing, as a new file beside it that then takes its place: a folder never holds half a mark,
# nor an empty one, and a mark that is a link (a symbolic one, or a hard one, as a copy with cp -al
# makes) leaves the file it shares as it was. What scratch a command broken off left goes.
mark_folder() {
  local folder=$2 name new
  [ -d "$folder" ] || mkdir -p -- "$folder" || exit 1
  list_top "$folder"
  for name in "${top[@]}"; do ! scratch_mark "$folder/$name" || rm -f -- "$folder/$name"; done
  [ -L "$folder/$mark_file" ] || [ ! -d "$folder/$mark_file" ] || rm -rf -- "${folder:?}/$mark_file"
  if ! new=$(mktemp -- "$folder/$mark_file.XXXXXX") || ! printf '%s\n' "${mark_headers[$3]}" > "$new" ||
     ! chmod a+r -- "$new" || ! mv -f -T -- "$new" "$folder/$mark_file"; then
    [ -z "$new" ] || rm -f -- "$new"
    echo "$1: the mark $folder/$mark_file could not be written (see above); nothing was built." >&2
    exit 1
  fi
}
# clear_folder PATH: removes what the command made in the clone's folder at PATH, which it has
# taken; the demo folder and the mark stay.
clear_folder() {
  own_entries "$1"
  [ ${#own[@]} -eq 0 ] || rm -rf -- "${own[@]}"
}

# prepare COMMAND PATH...: before the command sets up or builds anything in the named folders of the
# clone, once the clone's lock is its own (one_start): the clone is the user's (root's run in
# another's is by_owner's); the clone's path is one it can build in
# (ensure_buildable); a folder that is a link leads to one the command may fill (look), which no
# other link of the commands' leads to, lies in or holds; the clone's own carries no other
# command's mark; the user's own folders there (a test ended midway can leave one read-only) are
# opened up again, demo folders left as they are; what is not the user's can be made the user's
# (ensure_yours); and each is marked (take). Else it stops, saying why. Where the owner looked at them already for a start run
# as root, which installed what was missing (by_owner), they are taken as they are, and
# installed_as_root is set.
installed_as_root=
prepare() {
  local command=$1 path kind looked=${QUENBROOK_FROM_ROOT-}
  local -A seen marked=()
  shift
  unset QUENBROOK_FROM_ROOT
  if [ "$EUID" -ne 0 ] && [ "$(stat -L -c %u -- "$clone_folder")" != "$EUID" ]; then
    echo "$command: the clone in $clone_folder is $(owner_of "$clone_folder")'s, not yours: run the command as its owner, or" \
         "in a clone of your own; nothing was installed or built." >&2
    exit 1
  fi
  one_start "$command"
  if [ -n "$looked" ] && [ "$looked" = "$*" ]; then
    for path in "$@"; do taken[$clone_folder/$path]=1; done
    installed_as_root=1
    return 0
  fi
  kind_of "$1" kind
  ensure_buildable "$command" "${refused_characters[$kind]}"
  for path in "$@"; do
    kind_of "$path" kind
    [ -L "$clone_folder/$path" ] || [ -e "$clone_folder/$path" ] || continue
    check_folder "$command" "$clone_folder/$path" "$kind"
    [ "${seen[mark]}" != "$kind" ] || marked[$path]=1
    own_entries "$clone_folder/$path"
    [ ${#own[@]} -eq 0 ] ||
      find "${own[@]}" -type d -user "$EUID" ! -perm -u=rwx -exec chmod u+rwx {} \; 2>/dev/null || true
  done
  ensure_yours "$command" "$@"
  for path in "$@"; do
    kind_of "$path" kind
    [ -n "${marked[$path]:-}" ] || mark_folder "$command" "$clone_folder/$path" "$kind"
    taken[$clone_folder/$path]=1
  done
}
# refuse_link COMMAND PATH: where look found a reason, stops, saying why and what to do: for an
# earlier version's work without a mark, the one command that empties it but for its demo folder;
# for an earlier version's mark, move out what it does not name; for a mark that cannot be taken,
# remove it; else link an empty folder, or remove the link.
refuse_link() {
  local command=$1 path=$2 real=${seen[real]} why=${seen[why]} elsewhere
  [ -n "$why" ] || return 0
  elsewhere="link $path to an empty folder outside the clone, or remove the link (rm -- $(quoted "$clone_folder/$path")) to have
$path made in the clone, and run the command again; nothing was installed, built or changed."
  case "${seen[reason]}" in
  earlier)
    echo "$command: $path is a symbolic link to $real, $why. The command removes nothing in a folder that it has not" \
         "marked as its own (with its mark $mark_file): move what is yours out of that folder, then empty it but for its" \
         "demo folder with"
    echo "  find $(quoted "$real") -mindepth 1 -maxdepth 1 ! -name $demo_folder -exec rm -rf -- {} +"
    echo "which removes all that is named above, and run the command again; nothing was installed, built or changed." ;;
  previous) echo "$command: $path is a symbolic link to $real, $why. These are yours: move them out of that folder, after" \
                 "which the command takes all in it but its demo folder for its own, or $elsewhere" ;;
  fault) echo "$command: $path is a symbolic link to $real, $why. Remove that mark (rm -r -- $(quoted "$real/$mark_file"))," \
              "after which the command says what there is not its own, or $elsewhere" ;;
  *) echo "$command: $path is a symbolic link to $real, $why. A command fills the folder that a link of its leads to only" \
          "where that folder is empty, holds nothing but a demo folder, or carries the mark ($mark_file) that the command" \
          "wrote there when it took it: $elsewhere" ;;
  esac >&2
  exit 1
}
# earlier_work FOLDER KIND: what an earlier version of the command that fills a folder of KIND made
# in FOLDER without a mark, in words after "which holds"; false where FOLDER holds nothing like it.
earlier_work() {
  local package
  case "$2" in
  build) own_build "$1" && echo "a build of $(project_name "$clone_folder")" ;;
  tests) [ -d "$1/$test_build_name/quenbrook" ] && echo "the test command's build" ;;
  cache) for package in "${unpacked_packages[@]}"; do [ -f "$1/$package/version" ] && break; done &&
    echo "packages unpacked for the tests" ;;
  esac
}

# ensure_yours COMMAND PATH...: a user's run stops before anything where the named folders (all but
# their demo folders; for build, its demo folder too, wherever it leads: the program writes there)
# hold another's folder, or another's file that the user cannot read or replace, or a file of
# another's than root: each is named with its owner, and the one command that removes them all. A
# file of root's that the user can replace (what the install step, sudo cmake --install build,
# writes in the build) is then replaced by the user's copy of it.
ensure_yours() {
  local command=$1 path me found=() foreign=() replaceable=() owners=() words=() owner uid line i name follow parent
  local -A whose=() starts=()
  shift
  me=$EUID
  [ "$me" -ne 0 ] || return 0
  for path in "$@"; do
    path=$clone_folder/$path
    [ -d "$path" ] || continue
    starts[$path]=1
    mapfile -d '' -O "${#found[@]}" found < <(find -H "$path" -path "$path/$demo_folder" -prune -o ! -user "$me" -prune -print0 2>/dev/null)
    [ "${path##*/}" = build ] && [ -d "$path/$demo_folder" ] || continue
    for name in "${demo_written[@]}"; do starts[$path/$demo_folder/$name]=1; done
    mapfile -d '' -O "${#found[@]}" found < <(find -H "${demo_written[@]/#/$path/$demo_folder/}" ! -user "$me" -prune -print0 2>/dev/null)
  done
  [ ${#found[@]} -gt 0 ] || return 0
  for ((i = 0; i < ${#found[@]}; i++)); do
    follow=
    [ -z "${starts[${found[i]}]:-}" ] || follow=-L
    uid=$(stat $follow -c %u -- "${found[i]}") owner=$(owner_of "${found[i]}" $follow) parent=${found[i]%/*}
    # In a folder the user may write (not sticky): a scratch mark goes as the mark is written, and
    # root's file that the user can read is replaced by the user's copy.
    if [ -w "$parent" ] && [ ! -k "$parent" ]; then
      ! scratch_mark "${found[i]}" || continue
      if [ "$uid" -eq 0 ] && { [ -L "${found[i]}" ] || { [ ! -d "${found[i]}" ] && [ -r "${found[i]}" ]; }; }; then
        replaceable+=("${found[i]}")
        continue
      fi
    fi
    foreign+=("${found[i]}")
    whose[$owner]=1
  done
  if [ ${#foreign[@]} -gt 0 ]; then
    owners=("${!whose[@]}")
    line=$(printf "%s's, " "${owners[@]}")
    line=${line%, }
    for path in "${foreign[@]}"; do words+=("$(quoted "$path")"); done
    [ -z "${whose[root]:-}" ] || line+=" (a run through sudo, or as root, left what is root's)"
    echo "$command: the clone holds what is not yours but $line, which this command cannot replace:" >&2
    printf '  %s\n' "${foreign[@]}" >&2
    printf 'Remove it all with\n  sudo rm -rf -- %s\nand run the command again; nothing was installed or built.\n' "${words[*]}" >&2
    exit 1
  fi
  for path in "${replaceable[@]}"; do
    cp -P --preserve=mode,timestamps --remove-destination -- "$path" "$path.quenbrook-yours" &&
      mv -f -T -- "$path.quenbrook-yours" "$path" ||
      { echo "$command: $path, root's, could not be made yours (see above); nothing was installed or built." >&2; exit 1; }
  done
}
# release: what the command does however it ends: a build broken off says so (see build_clone).
building=
release() {
  [ -z "$building" ] || [ ! -f "$building" ] || [ -n "$unclean" ] || echo "broken off" > "$building"
  building=
}

# test_folder BUILD: the test command's build folder BUILD, which it has taken (see prepare),
# emptied and made anew, with a copy of the clone (but its history and builds) in a folder whose
# name holds a space, an apostrophe, a dollar sign, a per cent sign, an ampersand, round brackets
# and letters beyond ASCII, as users' folders do, and the build beside it (awkward): the build's commands and the tests' paths hold that name.
# A copy, not a link back, for what follows links not to walk round for ever. The unpacked packages
# are copied as the one running the command's, without another's owner or set-user-ID bits.
test_folder() {
  clear_folder "$clone_folder/$1"
  awkward="$(cd -P -- "$clone_folder/$1" && pwd)/$test_build_name"
  mkdir -p "$awkward/quenbrook" "$awkward/build"
  find "$clone_folder" -mindepth 1 -maxdepth 1 ! -name .git ! -name 'build*' ! -name .cache -exec cp -a -t "$awkward/quenbrook" {} +
  # The packages unpacked for the tests, where .cache is a link too.
  [ ! -e "$clone_folder/.cache" ] || cp -R -H --preserve=timestamps,links -t "$awkward/quenbrook" "$clone_folder/.cache"
}
# unpack_package CACHE PACKAGE FETCH...: the package unpacked anew into the clone's .cache CACHE,
# which the command takes first (see take). FETCH, run with a folder of its own as its last word,
# leaves there the package's file (PACKAGE_*.deb) and a file "version" of its version; unpacked in
# CACHE/PACKAGE.new, it takes the place of CACHE/PACKAGE once all of it is there. False, all as it
# was, where either fails.
unpack_package() {
  local cache=$1 package=$2 scratch="$1/$2.new"
  shift 2
  take "${0##*/}" "$cache"
  rm -rf -- "$scratch" && mkdir -- "$scratch" || return 1
  if ! "$@" "$scratch" || ! dpkg-deb -x "$scratch/${package}_"*.deb "$scratch/$package" ||
     ! mv -- "$scratch/version" "$scratch/$package/version"; then
    rm -rf -- "$scratch"
    return 1
  fi
  rm -rf -- "${cache:?}/$package" && mv -- "$scratch/$package" "$cache/$package" && rm -rf -- "$scratch"
}

# project_name SOURCE: the name the project in SOURCE gives itself, on standard output.
project_name() {
  sed -n 's/^[[:space:]]*project([[:space:]]*\([A-Za-z0-9_.+-]*\).*/\1/p;T;q' "$1/CMakeLists.txt" 2>/dev/null
}
# read_cache FOLDER: the values in the CMake cache in FOLDER by their names (without their types),
# in cache; false where there is none that can be read as a plain file (a named pipe would hold the
# command up for ever).
declare -A cache=()
read_cache() {
  local line lines=()
  cache=()
  [ -f "$1/CMakeCache.txt" ] || return 1
  { mapfile -t lines < "$1/CMakeCache.txt"; } 2>/dev/null || return 1
  for line in "${lines[@]}"; do [[ "$line" != [A-Za-z_]*:*=* ]] || cache[${line%%:*}]=${line#*=}; done
}
# own_build FOLDER: whether FOLDER holds a build of the project (its CMake cache names the project
# of the clone), made elsewhere than in the folder itself.
own_build() {
  read_cache "$1" && [ "${cache[CMAKE_PROJECT_NAME]-}" = "$(project_name "$clone_folder")" ] &&
    ! [ "${cache[CMAKE_HOME_DIRECTORY]-}" -ef "$1" ]
}
# unmarked_words FOLDER NAME...: the names, of what FOLDER holds that is not the commands', as a
# refusal says them: the user's own first (five at most), then a CMake build among them as one,
# named after its cache: "another project's build (NAME)", "a project built in this folder (NAME)"
# or "a build of NAME", where NAME is the project's.
unmarked_words() {
  local folder=$1 name project build= names=() words
  shift
  for name in "$@"; do
    [ "$name" = CMakeCache.txt ] && read_cache "$folder" || continue
    project=${cache[CMAKE_PROJECT_NAME]-}
    if [ "${cache[CMAKE_HOME_DIRECTORY]-}" -ef "$folder" ]; then
      build="a project built in this folder${project:+ ($project)}"
    elif own_build "$folder"; then
      build="a build of $project"
    else
      build="another project's build${project:+ ($project)}"
    fi
  done
  for name in "$@"; do
    [ -n "$build" ] && [ -n "${cmake_names[$name]:-}" ] || names+=("$name")
  done
  words=$(joined "${names[@]:0:5}")
  [ ${#names[@]} -le 5 ] || words+="$([ -n "$build" ] && echo , || echo " and") $((${#names[@]} - 5)) more"
  [ -z "$build" ] || words="${words:+$words and }$build"
  printf '%s' "${words#, }"
}

# The characters besides letters and digits (of ASCII or beyond) that a path may hold for the
# commands to build it with Ninja: what Ninja 1.11 reads whole in a compiler's list of headers, and
# CMake 3.25 writes whole in moc's. Ninja splits those lists' paths at an apostrophe, an ampersand
# or an asterisk, and CMake hands it moc's list with a dollar sign unescaped, so that in a folder
# whose name holds one every object, and moc, would be made anew at every build. A check of the
# build builds a small project with moc's objects in a folder whose name holds every one of these.
ninja_path_characters=' /.,_+~()%=@!:{}-'
# build_generator PATH...: the generator a build of a clone at the paths named (as typed and real)
# is made with, on standard output: Ninja, whose build with nothing changed is far quicker than
# Make's, where each path holds only letters, digits and the characters above; elsewhere Make.
build_generator() {
  local path character i
  local LC_ALL=C
  for path in "$@"; do
    for ((i = 0; i < ${#path}; i++)); do
      character=${path:i:1}
      if ! [[ "$character" == [A-Za-z0-9] || "$character" > $'\x7f' || "$ninja_path_characters" == *"$character"* ]]; then
        echo "Unix Makefiles"
        return 0
      fi
    done
  done
  echo Ninja
}

# stale_build SOURCE BUILD GENERATOR: why the build in BUILD, of the sources in SOURCE, is to be made
# anew before the generator named builds on it, every reason on standard output after "the build
# in BUILD"; nothing where it is not. CMake builds on a build only with the generator it was made
# with, of the sources (by their real path) it was made of, and a build made at another path does
# not build even where that path leads to the same folder: moc's sources include the headers by a
# path relative to the one they were made at.
stale_build() {
  local source=$1 build=$2 made_in made_of reasons=()
  if [ -e "$build/CMakeCache.txt" ] && [ ! -f "$build/CMakeCache.txt" ]; then
    echo "holds a CMakeCache.txt that is no file CMake can read"
    return 0
  fi
  read_cache "$build" || return 0
  [ "${cache[CMAKE_GENERATOR]-}" = "$3" ] || reasons+=("with another generator")
  made_in=${cache[CMAKE_CACHEFILE_DIR]-} made_of=${cache[CMAKE_HOME_DIRECTORY]-}
  if [ "$made_of" != "$(cd -P -- "$source" && pwd)" ]; then
    reasons+=("for the clone in ${made_of:-another folder}")
  elif [ "$made_in" != "$(cd -P -- "$build" && pwd)" ]; then
    if [ "$made_in" -ef "$build" ]; then
      reasons+=("in $made_in, which leads to $(cd -P -- "$build" && pwd) now")
    else
      reasons+=("in the folder ${made_in:-of another build}")
    fi
  fi
  [ ${#reasons[@]} -eq 0 ] || echo "was made ${reasons[0]}${reasons[1]:+ and ${reasons[1]}}"
}
# build_clone COMMAND SOURCE BUILD TARGET [OPTION...]: builds TARGET of the sources in SOURCE in its
# folder BUILD with CMake's options given; false where it does not build, however it is called.
# Whatever path leads to SOURCE, the build is the one of its real folder, with the same generator
# and paths (CMake would take a link's path, and make every object anew). A build CMake would not
# build on is made anew, demo kept, and COMMAND says why. A BUILD that is a link is built in the
# folder it leads to by its real path: moc's headers are included relative to the folder CMake names.
# A build broken off can leave CMake's files half written (Make's generator writes the top Makefile
# before the targets' flags, and then takes them for done), so a build that finds building_file
# configures anew. Where that file is empty, a start ended with no time to clean up (a KILL, a
# power cut) and may have left a file cut short that looks newer than its sources: Ninja's log
# tells it (a command that did not finish has no entry, or one older than its input), Make has
# nothing but the times, so it makes again all that the target needs, whatever they say. Nothing
# is removed: what the user built or installed meanwhile stays.
unclean=
build_clone() {
  local command=$1 source folder=$3 target=$4 build generator stamp status=0 fresh= again=()
  source=$(cd -P -- "$2" && pwd) || return 1
  shift 4
  build=$folder
  if [ -L "$source/$folder" ]; then build=$(cd -P -- "$source/$folder" && pwd) || return 1; fi
  generator=$(build_generator "$source" "$build")
  take "$command" "$source/$folder"
  make_anew "$command" "$source" "$folder" "$generator" || return 1
  stamp="$source/$folder/$building_file"
  if [ -f "$stamp" ]; then
    fresh=1
    [ -s "$stamp" ] || unclean=1
    [ -z "$unclean" ] || [ "$generator" = Ninja ] || again=(-- --always-make)
  fi
  building=$stamp
  : > "$stamp" || return 1
  (cd -P -- "$source" && { { [ -z "$fresh" ] && configured "$build" "$@"; } || cmake -S . -B "$build" -G "$generator" "$@"; } &&
     cmake --build "$build" --parallel "$(nproc)" --target "$target" "${again[@]}") || status=$?
  building=
  if [ "$status" -eq 0 ]; then rm -f -- "$stamp" && unclean=; elif [ -z "$unclean" ]; then echo "broken off" > "$stamp"; fi
  return "$status"
}
# configured BUILD OPTION...: whether the build in BUILD was configured to the end, with the CMake
# options given (-DNAME=VALUE) as its cache holds them: its build then configures it again itself
# where what it was configured from changed, and a start with nothing changed waits for no more.
configured() {
  local option
  [ -e "$1/build.ninja" ] || [ -e "$1/Makefile" ] || return 1
  read_cache "$1" || return 1
  for option in "${@:2}"; do
    option=${option#-D}
    [ "${cache[${option%%=*}]-}" = "${option#*=}" ] || return 1
  done
}
# make_anew COMMAND SOURCE BUILD GENERATOR: where CMake would not build on the build in the folder
# BUILD of SOURCE with the generator named, COMMAND says why, and all the run command made there
# goes, the demo folder and the mark kept.
make_anew() {
  local stale
  stale=$(stale_build "$2" "$2/$3" "$4")
  [ -n "$stale" ] || return 0
  echo "$1: the build in $3 $stale: it is made anew, $3/$demo_folder kept as it is." >&2
  clear_folder "$2/$3"
}

# refused_at PATH CHARACTERS: where PATH holds one of the characters (parted by spaces), or a control
# character, the first such and where it stands ("'#', character 9 of its path"), on standard
# output; false where it holds none.
refused_at() {
  local path=$1 refused=${2// /} i character
  local LC_ALL=C.UTF-8
  for ((i = 0; i < ${#path}; i++)); do
    character=${path:i:1}
    if [[ "$refused" == *"$character"* ]] || [[ "$character" == [[:cntrl:]] ]]; then
      case "$character" in
      $'\t') character="a tab" ;;
      $'\n') character="a line break" ;;
      [[:cntrl:]]) character="a control character" ;;
      *) character="'$character'" ;;
      esac
      echo "$character, character $((i + 1)) of its path"
      return 0
    fi
  done
  return 1
}
# ensure_buildable COMMAND CHARACTERS: stops before anything where the clone's path holds one of
# the characters (parted by spaces), or a control character, naming it and where it stands. CMake
# and the compiler's command lines cannot take # ; " \ [ ] | < > in a path, nor a tab or a line
# break (a ']' alone, without a '[' before it, has CMake 3.25 find no Qt); the tests hand folders of
# the clone on in lists parted by ':' as well. A space, an apostrophe, a dollar sign, a per cent
# sign, an ampersand, round brackets and letters beyond ASCII are as good as any other. The folders
# that the clone's links of the commands lead to are held to the same characters (see prepare).
ensure_buildable() {
  local command=$1 path where
  for path in "$PWD" "$clone_folder"; do
    if where=$(refused_at "$path" "$2"); then
      echo "$command: the clone's folder $path holds $where, which this command cannot take in a path. Move the clone" \
           "to a folder whose path holds none of $2 (nor a tab or a line break), and run the command again; nothing was" \
           "installed or built." >&2
      exit 1
    fi
  done
}
