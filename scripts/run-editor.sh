#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUIL_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target quil -j"$(nproc)"
exec build/release/src/quil
