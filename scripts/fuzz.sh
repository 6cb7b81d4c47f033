#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them side by side, each
# for the given number of seconds (default 60). A crash in any fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIL_BUILD_EDITOR=OFF -DQUIL_BUILD_TESTS=OFF -DQUIL_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$(nproc)"
shopt -s nullglob
pids=()
names=()
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "fuzz/corpus/${name#fuzz_}" >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed=1
  fi
  echo "-- ${names[$i]} for ${seconds}s"
  tail -n 15 "build/fuzz/${names[$i]}.log"
done
exit "$failed"
