#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# --tests, for testing) QUIL. Does nothing when everything is present.
set -euo pipefail

packages=(g++ make cmake qt6-base-dev libgl-dev nlohmann-json3-dev libstb-dev zlib1g-dev libpng-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev
             libdeflate-dev libspng-dev clang libclang-rt-14-dev
             xvfb x11-utils desktop-file-utils appstream shared-mime-info dpkg-dev file)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
