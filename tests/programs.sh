# The programs of other projects that the tests run, as tests/programs.txt names them, for the
# scripts that run them to find them: sourced, it defines what follows.
programs_list="$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)/programs.txt"

# The programs that the runner named runs (tests, check-pages, check-setup, program), or all of
# them, one a line: each name, and the package it is unpacked from where not installed ("-": none).
programs_run_by() {
  awk -v runner="${1-}" '!/^#/ && NF >= 3 { for (i = 3; i <= NF; i++) if (runner == "" || $i == runner) { print $1, $2; next } }' \
    "$programs_list"
}

# Where the program named is unpacked, where the list has it unpacked; else nothing.
program_unpacked() {
  awk -v name="$1" -v cache="$(dirname -- "$(dirname -- "$programs_list")")/.cache" \
    '!/^#/ && $1 == name && $2 != "-" { print cache "/" $2 "/usr/bin/" $1 }' "$programs_list"
}

# Where the program named is: installed (on the PATH), else unpacked by the test command; nothing,
# and false, where it is neither.
program_path() {
  local unpacked
  type -P -- "$1" && return 0
  unpacked=$(program_unpacked "$1")
  [ -n "$unpacked" ] && [ -x "$unpacked" ] && echo "$unpacked"
}

# What to do where the program named is missing.
program_missing() {
  local unpacked
  unpacked=$(program_unpacked "$1")
  if [ -n "$unpacked" ]; then
    echo "$1 is missing: bash scripts/setup.sh --tests unpacks it into ${unpacked%/usr/bin/*}"
  else
    echo "$1 is missing: bash scripts/setup.sh --tests installs it"
  fi
}
