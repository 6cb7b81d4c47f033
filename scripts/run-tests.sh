#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite,
# the DEB package and the install into a staging folder, the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target
# for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Build and test"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 300

echo "== Package and install"
scripts/check-package.sh build/test

echo "== Build and test with sanitizers"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 600

echo "== Fuzz"
scripts/fuzz.sh "${QUIL_FUZZ_SECONDS:-60}"
