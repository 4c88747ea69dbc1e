# Sourced by the commands that make files in the clone: the run and test commands.
#
# Run as root in a clone that belongs to a user (through sudo, or in a shell opened with sudo -i or
# sudo -s), what they make there would be root's, and the user's own next run could neither replace
# nor remove it. The clone is its real folder: reached through a symbolic link, its owner is that of
# the folder the link leads to.
clone_folder=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd -P)
# Whether what the command makes goes back to the clone's owner: it runs as root in a user's clone.
handing_back() {
  [ "$(id -u)" -eq 0 ] && [ "$(stat -L -c %u -- "$clone_folder")" -ne 0 ]
}
# hand_back PATH...: where handing_back, what is root's in the clone's folders at the paths named
# goes to the clone's owner, another's staying as it is: behind a link, in the link, the mark, the
# demo folder and what the mark names (see own_entries); else in the whole folder. Symbolic links
# go themselves, never what they lead to. What cannot go is said; the command's exit status stands.
hand_back() {
  handing_back || return 0
  local path entry existing=()
  for path in "$@"; do
    if [ -L "$path" ]; then
      own_entries "$path"
      for entry in "$path" "$path/$mark_file" "$path/$demo_folder" "${own[@]}"; do
        if [ -e "$entry" ] || [ -L "$entry" ]; then existing+=("$entry"); fi
      done
    elif [ -e "$path" ]; then existing+=("$path"); fi
  done
  [ ${#existing[@]} -gt 0 ] || return 0
  find "${existing[@]}" -user 0 -exec chown -h -- "$(stat -L -c %u:%g -- "$clone_folder")" {} + ||
    echo "$(basename -- "$0"): some of ${existing[*]} could not be handed back to the clone's owner (see above):" \
         "the owner's own next run will say what and how to remove it." >&2
}
# A path as one word of a shell's command line, whatever it holds.
quoted() {
  printf "'%s'" "${1//\'/\'\\\'\'}"
}

# The folders of the clone that the commands fill (build; build-test, build-sanitize and .cache for
# the test command) are theirs where they are the clone's own. Each may be a symbolic link to a
# folder elsewhere (a build kept on another disk), which is the user's: there a command removes,
# rewrites or opens up only what it made itself, known by a mark it wrote there, never by names: a
# file at the folder's top, whose first line says which command's folder it is, and which names, a
# line each, what that command made at the top. It fills such a folder only where it is empty,
# holds nothing but a demo folder, or carries its own mark. Neither command ever removes, empties
# or opens up a demo folder. The mark goes with a clone's own folder moved elsewhere and linked. It
# is not the tag that backup tools read as "skip this folder": the run command's build holds the
# demo's data. The functions that look at a folder set what they find in variables named after
# them: a build's every start asks, and a subshell for each answer would cost more than the look.
mark_file=.quenbrook-folder
demo_folder=demo
# By the kind of a folder: the first line of its mark, the words for it, and the command that fills it.
declare -A mark_headers=([build]="Quenbrook: the run command's build" [tests]="Quenbrook: the test command's build"
  [cache]="Quenbrook: the packages that the test command unpacks for the tests")
declare -A kind_words=([build]="the run command's build" [tests]="the test command's build"
  [cache]="the folder of the packages that the test command unpacks")
declare -A fillers=([build]="the run command" [tests]="the test command" [cache]="the test command")
# The folder, inside the test command's build folder, that holds the copy of the clone it builds
# and the build (see test.sh).
test_build_name="Ann's \$HOME – Prüfung (100% & mehr)"
# The packages whose programs the tests run from the clone's .cache where they are not installed.
unpacked_packages=(abiword desktop-file-utils weston)
# What CMake and CTest write at a build's top, which a refusal calls "another project's build" and
# the like: words alone, by which nothing is taken for the commands'.
cmake_names=(CMakeCache.txt CMakeFiles cmake_install.cmake CTestTestfile.cmake DartConfiguration.tcl Testing
  Makefile build.ninja .ninja_deps .ninja_log compile_commands.json install_manifest.txt .cmake .qt)

# kind_of PATH VARIABLE: the kind of the clone's folder at PATH, by its name (build, tests or
# cache), set in VARIABLE.
kind_of() {
  case "${1##*/}" in build) printf -v "$2" build ;; .cache) printf -v "$2" cache ;; *) printf -v "$2" tests ;; esac
}
# markable NAME: whether a mark may name NAME, the one rule for what it names, as it is written and
# as it is read: an entry at a folder's top, on a line of its own that is no comment, neither the
# demo folder nor the mark itself.
markable() {
  case "$1" in '' | '#'* | */* | . | .. | "$demo_folder" | "$mark_file" | *$'\n'*) return 1 ;; esac
}
# read_mark FOLDER: the mark in FOLDER: mark_kind, the kind of folder it says FOLDER is (empty where
# there is none that can be taken); mark_fault, what is wrong with one that cannot be, in words
# after "that" (empty where nothing is); mark_names, what it names, as markable lets it.
read_mark() {
  local file="$1/$mark_file" kind lines=() name
  mark_kind= mark_fault= mark_names=()
  if [ -L "$file" ]; then mark_fault="is a symbolic link"
  elif [ -d "$file" ]; then mark_fault="is a folder"
  elif [ ! -e "$file" ]; then return 0
  elif [ ! -f "$file" ] || ! { mapfile -t lines < "$file"; } 2>/dev/null; then mark_fault="cannot be read as a file"
  elif [ ${#lines[@]} -eq 0 ]; then mark_fault="is empty"
  elif [[ "${lines[0]}" == *$'\r' ]]; then mark_fault="has Windows line ends"
  else
    for kind in "${!mark_headers[@]}"; do
      [ "${lines[0]}" != "${mark_headers[$kind]}" ] || mark_kind=$kind
    done
    [ -n "$mark_kind" ] || mark_fault="begins with a line that none of the commands writes"
    for name in "${lines[@]:1}"; do
      ! markable "$name" || mark_names+=("$name")
    done
  fi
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
# own_entries PATH: what the commands may remove, rewrite or open up at the top of the clone's
# folder at PATH, in own, as paths: in the clone's own folder all it holds; in a folder that a link
# leads to, what its mark of the folder's kind names, where it is there (the mark is read: see
# read_mark). Never the demo folder, nor the mark, which only the commands rewrite.
own_entries() {
  local folder=$1 name kind
  own=()
  if [ -L "$folder" ]; then
    [ -d "$folder" ] || return 0
    read_mark "$folder"
    kind_of "$folder" kind
    [ "$mark_kind" = "$kind" ] || return 0
    for name in "${mark_names[@]}"; do
      if [ -e "$folder/$name" ] || [ -L "$folder/$name" ]; then own+=("$folder/$name"); fi
    done
  elif [ -d "$folder" ]; then
    list_top "$folder"
    for name in "${top[@]}"; do
      [ "$name" = "$demo_folder" ] || [ "$name" = "$mark_file" ] || own+=("$folder/$name")
    done
  fi
}
# unmarked_names PATH: what the clone's folder at PATH holds at its top that is not the commands'
# own (see own_entries), the demo folder and the mark left out, in unmarked, in C order; nothing in
# the clone's own folder.
unmarked_names() {
  local name
  unmarked=()
  [ -L "$1" ] || return 0
  own_entries "$1"
  local -A taken=([$demo_folder]=1 [$mark_file]=1)
  for name in "${own[@]##*/}"; do taken[$name]=1; done
  list_top "$1"
  for name in "${top[@]}"; do
    [ -n "${taken[$name]:-}" ] || unmarked+=("$name")
  done
}
# mark_folder PATH [NAME...]: the mark of its kind in the clone's folder at PATH, naming what the
# command made there: what the mark named before and is there, and the names given (in the clone's
# own folder, all it holds). It is written only where what it names changes, as a new file beside
# it that then takes its place: a folder never holds half a mark, and a mark that is a link (a
# symbolic one, or a hard one, as a copy with cp -al makes) leaves the file it shares as it was.
mark_folder() {
  local folder=$1 name kind new same=1
  shift
  kind_of "$folder" kind
  read_mark "$folder"
  if [ -n "$mark_kind" ] && [ "$mark_kind" != "$kind" ]; then
    echo "$(basename -- "$0"): $folder is ${kind_words[$mark_kind]} (so its mark $mark_file says), which this" \
         "command leaves as it is." >&2
    exit 1
  fi
  own_entries "$folder"
  local -A names=()
  for name in "${own[@]##*/}" "$@"; do
    ! markable "$name" || names[$name]=1
  done
  [ "$mark_kind" = "$kind" ] && [ -z "$mark_fault" ] && [ ${#names[@]} -eq ${#mark_names[@]} ] || same=
  for name in "${mark_names[@]}"; do [ -n "${names[$name]:-}" ] || same=; done
  [ -z "$same" ] || return 0
  if ! new=$(mktemp -- "$folder/$mark_file.XXXXXX") || ! {
       echo "${mark_headers[$kind]}"
       echo "# The command named above made this folder its own, and what is named below in it: it removes, rewrites"
       echo "# or opens up nothing else here, and never the demo folder. Without this file, it takes nothing here."
       [ ${#names[@]} -eq 0 ] || printf '%s\n' "${!names[@]}" | LC_ALL=C sort
     } > "$new" || ! chmod a+r -- "$new" || ! mv -f -T -- "$new" "$folder/$mark_file"; then
    rm -f -- "$new"
    echo "$(basename -- "$0"): the mark $folder/$mark_file could not be written (see above)." >&2
    return 1
  fi
}
# claim PATH NAME...: the entries named at the top of the clone's folder at PATH are the command's,
# marked so before it makes them; where one is there already and is not the commands' own, the
# command stops, naming it.
claim() {
  local folder=$1 name kind
  shift
  own_entries "$folder"
  local -A mine=()
  for name in "${own[@]##*/}"; do mine[$name]=1; done
  for name in "$@"; do
    if { [ -e "$folder/$name" ] || [ -L "$folder/$name" ]; } && [ -z "${mine[$name]:-}" ]; then
      kind_of "$folder" kind
      echo "$(basename -- "$0"): $folder/$name is not what ${fillers[$kind]} made there (its mark $mark_file does" \
           "not name it): move it out of the folder, and run the command again." >&2
      exit 1
    fi
  done
  mark_folder "$folder" "$@"
}
# clear_folder PATH: removes what the commands made in the clone's folder at PATH, made first where
# it is missing; all else there stays, the demo folder too.
clear_folder() {
  [ -d "$1" ] || mkdir -p -- "$1"
  own_entries "$1"
  [ ${#own[@]} -eq 0 ] || rm -rf -- "${own[@]}"
}
# begin_filling PATH and end_filling: what the command makes at the top of the clone's folder at PATH
# in between, a build whose names are not known before, is marked as its work; end_filling may run
# again, as the command ends however it ends, and marks what a build broken off made too. A build
# that made nothing new there leaves the mark as it was.
filling= filling_before=()
begin_filling() {
  filling=$1
  [ -d "$filling" ] || mkdir -p -- "$filling"
  unmarked_names "$filling"
  filling_before=("${unmarked[@]}")
  mark_folder "$filling"
}
end_filling() {
  [ -n "$filling" ] && [ -d "$filling" ] || return 0
  local name made=()
  local -A before=()
  for name in "${filling_before[@]}"; do before[$name]=1; done
  list_top "$filling"
  for name in "${top[@]}"; do
    [ -n "${before[$name]:-}" ] || made+=("$name")
  done
  mark_folder "$filling" "${made[@]}"
  filling=
}
# release PATH...: what the command does however it ends: marks what it made (end_filling) and
# hands it back (hand_back).
release() {
  end_filling
  hand_back "$@"
}

# test_folder BUILD: the test command's build folder BUILD of the clone (the working folder) emptied
# of what the command made there before, and made anew: the build meets, every time, a clone in a
# folder whose name holds a space, an apostrophe, a dollar sign, a per cent sign, an ampersand, round
# brackets and letters beyond ASCII, as users' folders do: a copy of the clone (but its history and
# its builds) in such a folder inside the build folder, so that the build's commands and the paths
# built into the tests hold that name. A copy, not a link back to the clone, for whatever follows
# links (an archiver, a backup) not to walk round for ever. The build is made in a folder of such a
# name beside the copy (set as awkward), by the build folder's real path (see build_clone).
test_folder() {
  clear_folder "$clone_folder/$1"
  claim "$clone_folder/$1" "$test_build_name"
  awkward="$(cd -P -- "$clone_folder/$1" && pwd)/$test_build_name"
  mkdir -p "$awkward/quenbrook" "$awkward/build"
  find "$clone_folder" -mindepth 1 -maxdepth 1 ! -name .git ! -name 'build*' ! -name .cache -exec cp -a -t "$awkward/quenbrook" {} +
  # The packages unpacked for the tests, where .cache is a link too.
  [ ! -e "$clone_folder/.cache" ] || cp -a -H -t "$awkward/quenbrook" "$clone_folder/.cache"
}
# unpack_package CACHE PACKAGE FETCH...: the package unpacked anew into the clone's .cache CACHE.
# FETCH, run with a folder of its own as its last word, leaves there the package's file
# (PACKAGE_*.deb) and a file "version" of its version; unpacked in CACHE/PACKAGE.new, it takes the
# place of CACHE/PACKAGE once all of it is there. False, all as it was, where either fails.
unpack_package() {
  local cache=$1 package=$2 scratch="$1/$2.new"
  shift 2
  [ -d "$cache" ] || mkdir -p -- "$cache"
  claim "$cache" "$package" "$package.new" && rm -rf -- "$scratch" && mkdir -- "$scratch" || return 1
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
# in cache; false where there is none that can be read.
declare -A cache=()
read_cache() {
  local line lines=()
  cache=()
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
  if [[ " $* " == *" CMakeCache.txt "* ]]; then
    read_cache "$folder" || true
    project=${cache[CMAKE_PROJECT_NAME]-}
    if [ "${cache[CMAKE_HOME_DIRECTORY]-}" -ef "$folder" ]; then
      build="a project built in this folder${project:+ ($project)}"
    elif own_build "$folder"; then
      build="a build of $project"
    else
      build="another project's build${project:+ ($project)}"
    fi
  fi
  for name in "$@"; do
    [ -n "$build" ] && [[ " ${cmake_names[*]} " == *" $name "* ]] || names+=("$name")
  done
  words=$(printf '%s, ' "${names[@]:0:5}")
  words=${words%, }
  [ ${#names[@]} -le 5 ] || words+="$([ -n "$build" ] && echo , || echo " and") $((${#names[@]} - 5)) more"
  [ -z "$build" ] || words="${words:+$words and }$build"
  printf '%s' "${words#, }"
}
# refuse_link COMMAND PATH REAL WHY [FIX]: stops, saying that the clone's PATH is a symbolic link to
# the folder REAL, WHY (which or whose ...), and what to do, by FIX: "empty" (an earlier version's
# work, all named in WHY) the one command that empties it but for its demo folder; "move" that the
# user move out what stands where the command makes what it makes; "mark" that the user remove a
# mark that cannot be taken; else an empty folder for it, or the link removed.
refuse_link() {
  local command=$1 path=$2 real=$3 why=$4 fix=${5:-} elsewhere
  elsewhere="link $path to an empty folder outside the clone, or remove the link (rm -- $(quoted "$clone_folder/$path")) to have
$path made in the clone, and run the command again; nothing was installed, built or changed."
  case "$fix" in
  empty)
    echo "$command: $path is a symbolic link to $real, $why. The command removes nothing that it has not marked as its" \
         "own (with its mark $mark_file): move what is yours out of that folder, then empty it but for its demo folder with"
    echo "  find $(quoted "$real") -mindepth 1 -maxdepth 1 ! -name $demo_folder -exec rm -rf -- {} +"
    echo "which removes all that is named above, and run the command again; nothing was installed, built or changed." ;;
  move) echo "$command: $path is a symbolic link to $real, $why, where the command makes what it makes there itself." \
             "Move what is yours out of that folder, or $elsewhere" ;;
  mark) echo "$command: $path is a symbolic link to $real, $why. Remove that mark (rm -r -- $(quoted "$real/$mark_file"))," \
             "after which the command says what there is not its own, or $elsewhere" ;;
  *) echo "$command: $path is a symbolic link to $real, $why. A command fills the folder that a link of its leads to only" \
          "where that folder is empty, holds nothing but a demo folder, or carries the mark ($mark_file) that the command" \
          "wrote there when it first filled it: $elsewhere" ;;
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
# link_refusal LINK KIND CHARACTERS: whether the command fills the folder that the clone's symbolic
# link LINK leads to, as a folder of KIND whose path holds none of the CHARACTERS: sets real (that
# folder, or where the link says), why (why not, after the folder; empty where it fills it) and fix
# (see refuse_link). Where the command makes what it knows the names of before (see claim: the run
# command's CMake cache, the test command's folder, the packages), the user's may not stand.
link_refusal() {
  local link=$1 kind=$2 where name package claimed=() in_place=()
  why= fix=
  if ! real=$(cd -P -- "$link" 2>/dev/null && pwd); then
    real=$(readlink -- "$link")
    if [ ! -e "$link" ]; then why="which does not exist (moved or removed, or on a disk that is not mounted)"
    elif [ ! -d "$link" ]; then why="which is not a folder"
    else why="which this command cannot enter"; fi
  elif [ "$real" = "$clone_folder" ]; then why="which is the clone itself"
  elif [[ "$real" == "$clone_folder"/* ]]; then why="which is a folder inside the clone"
  elif [[ "$clone_folder" == "${real%/}"/* ]]; then why="which is a folder above the clone"
  elif where=$(refused_at "$real" "$3"); then why="whose path holds $where, which this command cannot take in a path"
  elif ! [ -r "$real" ] || ! [ -x "$real" ]; then why="which this command cannot read"
  else
    unmarked_names "$link"
    if [ -n "$mark_fault" ]; then
      why="whose mark $mark_file $mark_fault, so that the command takes nothing there for its own" fix=mark
    elif [ -n "$mark_kind" ] && [ "$mark_kind" != "$kind" ]; then
      why="which is ${kind_words[$mark_kind]} (so its mark $mark_file says)"
    elif [ -z "$mark_kind" ] && [ ${#unmarked[@]} -gt 0 ] && where=$(earlier_work "$real" "$kind"); then
      why="which holds $where without the mark $mark_file (an earlier version of ${fillers[$kind]} left it so); all that"
      why+=" it holds but its demo folder: $(printf '%s, ' "${unmarked[@]}")" fix=empty
      why=${why%, }
    elif [ -z "$mark_kind" ] && [ ${#unmarked[@]} -gt 0 ]; then
      why="which holds what ${fillers[$kind]} has not marked as its own: $(unmarked_words "$real" "${unmarked[@]}")"
    elif [ -n "$mark_kind" ]; then
      case "$kind" in
      build) claimed=(CMakeCache.txt) ;;
      tests) claimed=("$test_build_name") ;;
      cache) for package in "${unpacked_packages[@]}"; do claimed+=("$package" "$package.new"); done ;;
      esac
      for name in "${claimed[@]}"; do
        [[ " ${unmarked[*]} " != *" $name "* ]] || in_place+=("$name")
      done
      [ ${#in_place[@]} -eq 0 ] ||
        why="which holds what ${fillers[$kind]} has not marked as its own: $(unmarked_words "$real" "${in_place[@]}")" fix=move
    fi
  fi
}
# prepare COMMAND CHARACTERS PATH...: before the command sets up or builds anything in the named
# paths of the clone, the clone's path holds none of the characters (ensure_buildable); a path that
# is a link leads to a folder the command fills (link_refusal) and no other path leads to, or it
# stops, and nothing there changes; what it replaces or writes into (replaced) is the user's
# (ensure_yours), and its folders of this user's own can be read, written and entered again, the
# demo folder left as it is (a test ended midway can leave one it made read-only or unreadable).
prepare() {
  local command=$1 characters=$2 path kind real why fix
  local -A leading=()
  shift 2
  ensure_buildable "$command" "$characters"
  for path in "$@"; do
    [ -L "$clone_folder/$path" ] || continue
    kind_of "$path" kind
    link_refusal "$clone_folder/$path" "$kind" "$characters"
    [ -z "$why" ] || refuse_link "$command" "$path" "$real" "$why" "$fix"
    [ -z "${leading[$real]:-}" ] ||
      refuse_link "$command" "$path" "$real" "which ${leading[$real]} leads to as well, where each needs a folder of its own"
    leading[$real]=$path
  done
  for path in "$@"; do
    replaced "$path"
    [ ${#replaced[@]} -eq 0 ] || find "${replaced[@]}" -path "$clone_folder/$path/$demo_folder" -prune -o -type d \
      -user "$(id -u)" ! -perm -u=rwx -exec chmod u+rwx {} \; 2>/dev/null || true
  done
  ensure_yours "$command" "$@"
}
# replaced PATH: what the command replaces or writes into in the clone's folder at PATH, in
# replaced: in a folder that a link leads to, what the mark names (see own_entries); else the
# folder, where it is there.
replaced() {
  replaced=()
  if [ -L "$clone_folder/$1" ]; then
    own_entries "$clone_folder/$1"
    replaced=("${own[@]}")
  elif [ -d "$clone_folder/$1" ]; then
    replaced=("$clone_folder/$1")
  fi
}
# ensure_yours COMMAND PATH...: a user's run stops before anything where what the command replaces
# or writes into in the named paths (see replaced), or the run command's demo folder, into which the
# program writes, holds what is not the user's (an earlier run as root left it, or as another user):
# each is named, with the one command that removes them all. Root can replace anything, and runs on.
ensure_yours() {
  local command=$1 path foreign=() owners words=() entries=()
  shift
  [ "$(id -u)" -ne 0 ] || return 0
  for path in "$@"; do
    replaced "$path"
    entries+=("${replaced[@]}")
    [ ! -L "$clone_folder/$path" ] || [ "$path" != build ] || [ ! -e "$clone_folder/$path/$demo_folder" ] ||
      entries+=("$clone_folder/$path/$demo_folder")
  done
  [ ${#entries[@]} -gt 0 ] || return 0
  mapfile -d '' foreign < <(find "${entries[@]}" ! -user "$(id -u)" -prune -print0 2>/dev/null)
  [ ${#foreign[@]} -gt 0 ] || return 0
  owners=$(stat -c %U -- "${foreign[@]}" | sort -u | paste -sd, - | sed 's/,/, /g')
  for path in "${foreign[@]}"; do words+=("$(quoted "$path")"); done
  echo "$command: the clone holds what is not yours but $owners's, which this command cannot replace" \
       "(a run through sudo, or as $owners, left it):" >&2
  printf '  %s\n' "${foreign[@]}" >&2
  printf 'Remove it all with\n  sudo rm -rf -- %s\nand run the command again; nothing was installed or built.\n' "${words[*]}" >&2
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
# generator it was made with, of the sources it was made of (a clone moved or renamed, or a folder
# above it, leaves a build that CMake refuses), and a build made at another path does not build even
# where that path leads to the same folder (a build folder moved to another disk and linked): moc's
# sources include the headers by a path relative to the one they were made at. A clone reached
# through a symbolic link, or through its real path, is the clone it was made for.
stale_build() {
  local source=$1 build=$2 made_in made_of reasons=()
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
# folder BUILD, configured with CMake's options given. Whatever path leads to SOURCE (a symbolic
# link to it or to a folder above it, with the shell's working folder the link), the build is the
# one of its real folder, with the same generator and the same paths: CMake would take the link's
# path, and make every object anew there. A build that CMake would not build on is made anew, its
# demo folder kept as it is, and COMMAND says why. Where BUILD is a symbolic link (a build kept on
# another disk), the build is made in the folder it leads to, by that folder's real path, the link
# kept: moc writes the headers it includes relative to the folder CMake names, which the compiler
# then reads from the real one. What the build makes at the top of the folder is marked as the run
# command's (see begin_filling).
build_clone() {
  local command=$1 source folder=$3 target=$4 build generator
  source=$(cd -P -- "$2" && pwd)
  shift 4
  build=$folder
  if [ -L "$source/$folder" ]; then build=$(cd -P -- "$source/$folder" && pwd); fi
  generator=$(build_generator "$source" "$build")
  make_anew "$command" "$source" "$folder" "$generator"
  begin_filling "$source/$folder"
  (cd -P -- "$source" && { configured "$build" "$@" || cmake -S . -B "$build" -G "$generator" "$@"; } &&
     cmake --build "$build" --parallel "$(nproc)" --target "$target")
  end_filling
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
# BUILD of SOURCE with the generator named, COMMAND says why, and what the run command made there
# goes (see own_entries): in a folder that a link leads to, what its mark names, the demo folder and
# all else kept.
make_anew() {
  local stale
  stale=$(stale_build "$2" "$2/$3" "$4")
  [ -n "$stale" ] || return 0
  echo "$1: the build in $3 $stale: it is made anew, $3/$demo_folder kept as it is." >&2
  own_entries "$2/$3"
  [ ${#own[@]} -eq 0 ] || rm -rf -- "${own[@]}"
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
