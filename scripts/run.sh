#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its own program folder (build/bin,
# with Database, Reports and Support) and its own settings store, never the user's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
cmake --build build
export QUENBROOK_REGISTRY="$PWD/build/demo/registry.ini"
exec build/bin/quenbrook "$@"
