#!/usr/bin/env bash
# Installs what is missing (what the program needs and what only the tests need), builds from
# scratch and runs every test headless. What the setup tells of how documents will open is said
# again at the end, passed or failed, below the build's and the tests' thousands of lines.
set -euo pipefail
cd "$(dirname "$0")/.."
notices=$(mktemp)
trap 'cat "$notices" >&2; rm -f "$notices"' EXIT
bash scripts/setup.sh --tests --notices "$notices"
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
