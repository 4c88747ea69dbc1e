# Sourced by the checks that build the small project of tests/fixtures/unchanged_build, which has a
# source that includes lib/shared.h and a class of Qt's objects: it defines what follows.
. "$(dirname -- "${BASH_SOURCE[0]}")/../programs.sh"
small_project="$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/../fixtures/unchanged_build" && pwd)"
. "$(dirname -- "${BASH_SOURCE[0]}")/checks.sh"

# small_project_folder FOLDER NAME: a folder of the check's own in FOLDER, named NAME and a few
# letters, set as work and removed as the check ends (for a build of the project's own sources
# too), with the read-only folders a check made in it; each group of processes it started (their
# leaders' numbers in started) is ended then, by a signal too. The builds keep the compiler's temporary files in another, of a plain name: CMake 3.25
# reads the compiler's command line as a shell would, apostrophes as quotes, when it asks the
# compiler where its libraries are, and with an odd number of them in TMPDIR (the tests' folder has
# two, a clone's folder may add one) learns nothing, and then finds no Qt.
small_project_folder() {
  work=$(mktemp -d "$1/$2-XXXXXX")
  compiling=$(mktemp -d /tmp/quenbrook-compiling.XXXXXX)
  started=()
  trap 'for pid in "${started[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
    chmod -R u+rwX -- "$work" 2>/dev/null; rm -rf -- "$work" "$compiling"' EXIT
  trap 'exit 1' INT TERM HUP
  export TMPDIR=$compiling
}

# Ninja first on the PATH, as the test command finds it; where it is missing, the check fails
# saying what brings it.
ninja_on_path() {
  local ninja
  ninja=$(program_path ninja) || { echo "FAILED: $(program_missing ninja)"; exit 1; }
  PATH="$(dirname -- "$ninja"):$PATH"
}

# small_project_build FOLDER GENERATOR [OPTION...]: the project in FOLDER/source (copied there
# first, where it is not yet), built in FOLDER/build with the generator and CMake's options given;
# where it does not build, what CMake and the build said, and false. small_project_configure
# configures it alone.
small_project_build() {
  small_project_configure "$@" && small_project_said cmake --build "$1/build"
}
small_project_configure() {
  local folder=$1 generator=$2
  shift 2
  [ -d "$folder/source" ] || { mkdir -p "$folder" && cp -R "$small_project" "$folder/source"; }
  small_project_said cmake -S "$folder/source" -B "$folder/build" -G "$generator" "$@"
}
small_project_said() {
  local output
  if ! output=$("$@" 2>&1); then
    echo "the project did not build: $* failed:"
    echo "$output"
    return 1
  fi
}

# compiled_since MARK FOLDER: what the build in FOLDER (a link to it too) has compiled or linked
# since the file MARK was touched, its objects, libraries and program, a path a line.
compiled_since() {
  find "$2/" -type f \( -name '*.o' -o -name '*.a' -o -name program \) -newer "$1" -printf '%P\n'
}
