# Sourced by the commands that make files in the clone: the run and test commands.
# Run as root in a clone that belongs to a user (through sudo, or in a shell opened with sudo -i or
# sudo -s), what they make there would be root's, and the user's own next run could neither replace
# nor remove it. hand_back PATH... gives the files and folders named, with all they hold, to the
# owner of the clone; anywhere else (a user's run, or root's in a clone of root's) it does nothing.
# Symbolic links are handed back themselves, never what they lead to.
clone_folder=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
# Whether what the command makes goes back to the clone's owner: it runs as root in a user's clone.
handing_back() {
  [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u -- "$clone_folder")" -ne 0 ]
}
hand_back() {
  handing_back || return 0
  local path existing=()
  for path in "$@"; do
    if [ -e "$path" ] || [ -L "$path" ]; then existing+=("$path"); fi
  done
  [ ${#existing[@]} -eq 0 ] || chown -R -h -- "$(stat -c %u:%g -- "$clone_folder")" "${existing[@]}"
}
