# Sourced by the commands that make files in the clone: the run and test commands.
#
# Run as root in a clone that belongs to a user (through sudo, or in a shell opened with sudo -i or
# sudo -s), what they make there would be root's, and the user's own next run could neither replace
# nor remove it. hand_back PATH... gives the files and folders named, with all they hold, to the
# owner of the clone; anywhere else (a user's run, or root's in a clone of root's) it does nothing.
# Symbolic links found inside them are handed back themselves, never what they lead to. The clone is
# its real folder: reached through a symbolic link, its owner is that of the folder the link leads
# to.
clone_folder=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd -P)
# Whether what the command makes goes back to the clone's owner: it runs as root in a user's clone.
handing_back() {
  [ "$(id -u)" -eq 0 ] && [ "$(stat -L -c %u -- "$clone_folder")" -ne 0 ]
}
# A path that is a symbolic link to a folder (a build kept elsewhere, which the commands fill only
# where it is theirs: see ensure_own_links) is handed back with all that folder holds, the folder
# itself left as it is. What cannot be handed back is said, and the command's own exit status
# stands.
hand_back() {
  handing_back || return 0
  local path real entry existing=()
  for path in "$@"; do
    if [ -e "$path" ] || [ -L "$path" ]; then existing+=("$path"); fi
    if [ -L "$path" ] && real=$(cd -P -- "$path" 2>/dev/null && pwd); then
      while IFS= read -r -d '' entry; do
        existing+=("$entry")
      done < <(find "$real" -mindepth 1 -maxdepth 1 -print0 2>/dev/null)
    fi
  done
  [ ${#existing[@]} -gt 0 ] || return 0
  chown -R -h -- "$(stat -L -c %u:%g -- "$clone_folder")" "${existing[@]}" ||
    echo "$(basename -- "$0"): some of ${existing[*]} could not be handed back to the clone's owner (see above):" \
         "the owner's own next run will say what and how to remove it." >&2
}
# A path as one word of a shell's command line, whatever it holds.
quoted() {
  printf "'%s'" "${1//\'/\'\\\'\'}"
}
# The folders of the clone that the commands replace or write into (build; build-test,
# build-sanitize and .cache for the test command) may be symbolic links to folders elsewhere (a
# build kept on another disk): the link stays, and what the commands make goes into the folder it
# leads to. They empty, fill or change the modes of such a folder only where it is empty, or holds
# nothing but what they make there:
#   build                        a build of the project, as the project names itself in the
#                                clone's CMakeLists.txt and CMake keeps that name in the build's
#                                cache, holding at its top what such a build makes there (without
#                                a cache, as a first run broken off or a build emptied by hand
#                                leave it: nothing but CMakeFiles and the demo folder);
#   build-test, build-sanitize   the test command's folder of the name below, or such a build;
#   .cache                       a folder for each package the test command unpacks.
# A cache that names another project, or none, holds a folder of the user's, another project's
# build or a project of the user's built in its own folder: all of it stays. Nor is a folder theirs
# that is the clone, one above it or one inside it, whatever it holds.
#
# The folder, inside the test command's build folder, that holds the copy of the clone it builds
# and the build (see test.sh).
test_build_name="Ann's \$HOME – Prüfung (100% & mehr)"
# The packages whose programs the tests run from the clone's .cache where they are not installed.
unpacked_packages=(abiword desktop-file-utils weston)
# What a build makes at its top: CMake's own files, what CTest and CMake's file API write there, and
# of this project's, the folder of its programs and its demo folder.
build_names=(CMakeCache.txt CMakeFiles cmake_install.cmake CTestTestfile.cmake DartConfiguration.tcl Testing
  Makefile build.ninja .ninja_deps .ninja_log compile_commands.json install_manifest.txt .cmake .qt bin demo)
# project_name SOURCE: the name the project in SOURCE gives itself, on standard output.
project_name() {
  sed -n 's/^[[:space:]]*project([[:space:]]*\([A-Za-z0-9_.+-]*\).*/\1/p' "$1/CMakeLists.txt" 2>/dev/null | head -n 1
}
# strangers SOURCE FOLDER KIND: what FOLDER holds at its top that the commands do not make there as
# a folder of that kind (build, tests or cache) of the project in SOURCE, a name a line; nothing
# where the folder is empty or all it holds is theirs. False where the folder cannot be read.
strangers() {
  local source=$1 folder=$2 kind=$3 name made_in line relative project
  local -A ours=()
  local entries=()
  [ -r "$folder" ] && [ -x "$folder" ] || return 1
  while IFS= read -r -d '' name; do entries+=("$name"); done < <(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\0')
  case "$kind" in
  cache)
    for name in "${unpacked_packages[@]}"; do ours[$name]=1; done
    ;;
  tests | build)
    [ "$kind" = build ] || ours[$test_build_name]=1
    project=$(project_name "$source")
    if [ -n "$project" ] && grep -qxF "CMAKE_PROJECT_NAME:STATIC=$project" "$folder/CMakeCache.txt" 2>/dev/null; then
      for name in "${build_names[@]}"; do ours[$name]=1; done
      # A folder for each folder of the sources that CMake builds, and what each target of the top
      # folder makes, as CMake lists the targets' folders where it made the build: the program or
      # library named after it, and the folder of moc's sources.
      for name in "$source"/*/CMakeLists.txt; do
        [ ! -e "$name" ] || { name=${name%/CMakeLists.txt}; ours[${name##*/}]=1; }
      done
      made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$folder/CMakeCache.txt")
      while IFS= read -r line; do
        relative=${line#"$made_in"/}
        if [[ "$relative" == CMakeFiles/*.dir ]]; then
          name=${relative#CMakeFiles/}
          name=${name%.dir}
          ours[$name]=1 ours[lib$name.a]=1 ours[lib$name.so]=1 ours[${name}_autogen]=1
        elif [ "$relative" != "$line" ]; then
          ours[${relative%%/*}]=1
        fi
      done < <(cat "$folder/CMakeFiles/TargetDirectories.txt" 2>/dev/null)
    elif [ ! -e "$folder/CMakeCache.txt" ]; then
      ours[CMakeFiles]=1 ours[demo]=1
    fi
    ;;
  esac
  for name in "${entries[@]}"; do
    [ -n "${ours[$name]:-}" ] || { [ "$kind" = cache ] && [ -n "${ours[${name%.??????}]:-}" ]; } || printf '%s\n' "$name"
  done | LC_ALL=C sort
}
# ensure_own_links COMMAND PATH...: stops before anything where one of the named paths of the clone
# is a symbolic link that leads nowhere, or to a folder that is not the commands' own to fill (see
# above): it names the link, the folder, what in it is not theirs (a few names), and what to do.
# Nothing there changes, not even a mode.
ensure_own_links() {
  local command=$1 path link real why strange count kind what
  shift
  for path in "$@"; do
    link="$clone_folder/$path"
    [ -L "$link" ] || continue
    why=
    case "$path" in
    build) kind=build what="a build of $(project_name "$clone_folder")" ;;
    .cache) kind=cache what="what the test command unpacks there (${unpacked_packages[*]})" ;;
    *) kind=tests what="the test command's build of $(project_name "$clone_folder")" ;;
    esac
    if ! real=$(cd -P -- "$link" 2>/dev/null && pwd); then
      real=$(readlink -- "$link")
      if [ ! -e "$link" ]; then
        why="which does not exist (moved or removed, or on a disk that is not mounted)"
      elif [ ! -d "$link" ]; then
        why="which is not a folder"
      else
        why="which this command cannot enter"
      fi
    elif [ "$real" = "$clone_folder" ]; then
      why="which is the clone itself"
    elif [[ "$real" == "$clone_folder"/* ]]; then
      why="which is a folder inside the clone"
    elif [[ "$clone_folder" == "${real%/}"/* ]]; then
      why="which is a folder above the clone"
    elif ! strange=$(strangers "$clone_folder" "$real" "$kind" 2>/dev/null); then
      why="which this command cannot read"
    elif [ -n "$strange" ]; then
      count=$(wc -l <<<"$strange")
      why="which holds what is not $what: $(head -n 5 <<<"$strange" | paste -sd , - | sed 's/,/, /g')"
      [ "$count" -le 5 ] || why+=" and $((count - 5)) more"
    fi
    [ -n "$why" ] || continue
    {
      echo "$command: $path is a symbolic link to $real, $why. What the commands make in $path goes" \
           "into the folder it leads to only where that folder is empty, or holds $what and nothing" \
           "else: make an empty folder for it outside the clone and link $path to it, or remove the link" \
           "(rm -- $(quoted "$link")) to have $path made in the clone, and run the command again;" \
           "nothing was installed, built or changed."
    } >&2
    exit 1
  done
}
# prepare COMMAND PATH...: what the commands make sure of before they set up or build anything in
# the named paths of the clone: each is the commands' own where it is a link, and all it holds can be
# replaced.
prepare() {
  ensure_own_links "$@"
  accessible "${@:2}"
  ensure_yours "$@"
}
# accessible PATH...: the folders of this user's own among the named paths (those in the clone that
# the command replaces or writes into), and all they hold, can be read, written and entered again (a
# test ended midway can leave one it made read-only, or unreadable), so that a look at what they
# hold sees all of it. Folders of others are left as they are. A folder is opened up before it is
# entered.
accessible() {
  local path
  for path in "$@"; do
    [ -d "$clone_folder/$path" ] || continue
    find -H "$clone_folder/$path" -type d -user "$(id -u)" ! -perm -u=rwx -exec chmod u+rwx {} \; 2>/dev/null || true
  done
}
# ensure_yours COMMAND PATH...: a user's run stops before anything where the named paths (those in
# the clone that the command replaces or writes into) hold what is not the user's (an earlier run
# as root left it, or as another user): each is named, with the one command that removes them all.
# Root can replace anything, and runs on.
ensure_yours() {
  local command=$1 path found foreign=() owners words=()
  shift
  [ "$(id -u)" -ne 0 ] || return 0
  for path in "$@"; do
    [ -e "$clone_folder/$path" ] || [ -L "$clone_folder/$path" ] || continue
    while IFS= read -r -d '' found; do
      foreign+=("$found")
    done < <(find -H "$clone_folder/$path" ! -user "$(id -u)" -prune -print0 2>/dev/null)
  done
  [ ${#foreign[@]} -gt 0 ] || return 0
  owners=$(stat -c %U -- "${foreign[@]}" | sort -u | paste -sd, - | sed 's/,/, /g')
  for path in "${foreign[@]}"; do words+=("$(quoted "$path")"); done
  {
    echo "$command: the clone holds what is not yours but $owners's, which this command cannot replace" \
         "(a run through sudo, or as $owners, left it):"
    printf '  %s\n' "${foreign[@]}"
    echo "Remove it all with"
    echo "  sudo rm -rf -- ${words[*]}"
    echo "and run the command again; nothing was installed or built."
  } >&2
  exit 1
}

# The characters besides letters and digits (of ASCII or beyond) that a path may hold for the
# commands to build it with Ninja: what Ninja 1.11 reads whole in a compiler's list of headers, and
# CMake 3.25 writes whole in moc's. Ninja splits those lists' paths at an apostrophe, an ampersand
# or an asterisk, and CMake hands it moc's list with a dollar sign unescaped, so that in a folder
# whose name holds one every object, and moc, would be made anew at every build. A check of the
# build builds a small project with moc's objects in a folder whose name holds every one of these.
ninja_path_characters=' /.,_+~()%=@!:{}-'
# build_generator PATH...: the generator a build of a clone at the paths named is made with (its
# path as typed and its real one), said on standard output. Ninja's, whose build with nothing
# changed takes a small part of the time Make's takes (the run command's every start waits for
# one), where each path holds only letters, digits and the characters above; elsewhere Make's,
# with which a build with nothing changed does nothing from a folder of any name.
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

# stale_build SOURCE BUILD GENERATOR: why the build in the folder BUILD, of the sources in SOURCE,
# is to be made anew before the generator named builds on it, every reason said on standard output
# after "the build in BUILD"; nothing where it is not, or where there is none. The commands hand
# CMake the real paths of both folders (see build_clone), and CMake builds on a build only with the
# generator it was made with, of the sources it was made of: a clone that was moved, or renamed, or
# whose folder above was, leaves a build that CMake refuses. Nor does a build made at another path
# build, even where that path leads to the same folder, as a build folder moved to another disk
# and linked in its place does: CMake takes it, but the files that it and moc wrote name the folders
# by the paths they were made at, and moc's sources include the headers by a path relative to that,
# which the compiler follows from the folder where they now are. A clone reached through a symbolic
# link, or through its real path, is the clone it was made for.
stale_build() {
  local source=$1 build=$2 generator=$3 cache="$2/CMakeCache.txt" made_in made_of reasons=()
  [ -e "$cache" ] || return 0
  grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$cache" || reasons+=("with another generator")
  made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  made_of=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  if [ "$made_of" != "$(cd -P -- "$source" && pwd)" ]; then
    reasons+=("for the clone in ${made_of:-another folder}")
  elif [ "$made_in" != "$(cd -P -- "$build" && pwd)" ]; then
    if [ "$made_in" -ef "$build" ]; then
      reasons+=("in $made_in, which leads to $(cd -P -- "$build" && pwd) now")
    else
      reasons+=("in the folder ${made_in:-of another build}")
    fi
  fi
  case ${#reasons[@]} in
  0) ;;
  1) echo "was made ${reasons[0]}" ;;
  *) echo "was made ${reasons[0]} and ${reasons[1]}" ;;
  esac
}

# build_clone COMMAND SOURCE BUILD KEPT TARGET [OPTION...]: builds TARGET of the sources in SOURCE
# in its folder BUILD, configured with CMake's options given. Whatever path leads to SOURCE (a
# symbolic link to it or to a folder above it, with the shell's working folder the link), the
# build is the one of its real folder, with the same generator and the same paths: CMake takes a
# working folder reached through a link as the link's path, and would make every object anew
# there, with Make's generator where the link's name holds what Ninja cannot take. A build that
# CMake would not build on is made anew, its folder KEPT as it is, and COMMAND says why. Where
# BUILD is a symbolic link (a build kept on another disk), the build is made in the folder it leads
# to, by that folder's real path, the link kept: moc writes the headers it includes relative to
# the folder CMake names, which the compiler then reads from the real one.
build_clone() {
  local command=$1 source folder=$3 kept=$4 target=$5 build generator
  source=$(cd -P -- "$2" && pwd)
  shift 5
  build=$folder
  if [ -L "$source/$folder" ]; then build=$(cd -P -- "$source/$folder" && pwd); fi
  generator=$(build_generator "$source" "$build")
  make_anew "$command" "$source" "$folder" "$kept" "$generator"
  (cd -P -- "$source" && cmake -S . -B "$build" -G "$generator" "$@" &&
     cmake --build "$build" --parallel "$(nproc)" --target "$target")
}
# make_anew COMMAND SOURCE BUILD KEPT GENERATOR: where CMake would not build on the build in the
# folder BUILD of SOURCE with the generator named, COMMAND says why and all it holds but its folder
# KEPT goes, what a link BUILD leads to too.
make_anew() {
  local stale
  stale=$(stale_build "$2" "$2/$3" "$5")
  [ -n "$stale" ] || return 0
  echo "$1: the build in $3 $stale: it is made anew, $3/$4 kept as it is." >&2
  find -H "$2/$3" -mindepth 1 -maxdepth 1 ! -name "$4" -exec rm -rf {} +
}

# ensure_buildable COMMAND CHARACTERS: stops before anything where the clone's path holds one of
# the characters (parted by spaces), or a control character, naming it and where it stands. CMake
# and the compiler's command lines cannot take # ; " \ [ ] | < > in a path, nor a tab or a line
# break (a ']' alone, without a '[' before it, has CMake 3.25 find no Qt); the tests hand folders of
# the clone on in lists parted by ':' as well. A space, an apostrophe, a dollar sign, a per cent
# sign, an ampersand, round brackets and letters beyond ASCII are as good as any other.
ensure_buildable() {
  local command=$1 refused=${2// /} path i character position
  local LC_ALL=C.UTF-8
  for path in "$PWD" "$clone_folder"; do
    for ((i = 0; i < ${#path}; i++)); do
      character=${path:i:1}
      if [[ "$refused" == *"$character"* ]] || [[ "$character" == [[:cntrl:]] ]]; then
        position=$((i + 1))
        case "$character" in
        $'\t') character="a tab" ;;
        $'\n') character="a line break" ;;
        [[:cntrl:]]) character="a control character" ;;
        *) character="'$character'" ;;
        esac
        {
          echo "$command: the clone's folder $path holds $character, character $position of its path," \
               "which this command cannot take in a path. Move the clone to a folder whose path holds none of" \
               "$2 (nor a tab or a line break), and run the command again; nothing was installed or built."
        } >&2
        exit 1
      fi
    done
  done
}
