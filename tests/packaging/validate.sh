#!/usr/bin/env bash
# Runs a validator on a file; skipped (77) when the validator is missing.
# Usage: validate.sh <validator> <file> [options...]
set -u
validator="$1"
file="$2"
shift 2
command -v "$validator" >/dev/null || { echo "$validator missing: skipped"; exit 77; }
"$validator" "$@" "$file"
