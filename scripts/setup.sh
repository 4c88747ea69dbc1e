#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only when something is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libicu-dev libsqlite3-dev libmdb3 mdbtools-dev libgtest-dev xdg-utils desktop-file-utils)
# The tests that print documents through the word processor and read the pages back
# (scripts/check-pages.sh), with the fonts they measure: Arial, Times New Roman and Courier New
# stand in as Liberation, CJK names need a font that has them.
packages+=(libreoffice-writer-nogui poppler-utils python3 fontconfig fonts-liberation2 fonts-dejavu-core fonts-droid-fallback)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
