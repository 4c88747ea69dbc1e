#!/usr/bin/env bash
# Installs what is missing of what the program builds with and needs (never removing a package),
# builds and starts the program on a demo user folder of its own
# (build/demo/data, with the database and documents) and its own settings store, never the user's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
cmake --build build
export QUENBROOK_REGISTRY="$PWD/build/demo/registry.ini"
export QUENBROOK_DATA="$PWD/build/demo/data"
exec build/bin/quenbrook "$@"
