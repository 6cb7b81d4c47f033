#!/usr/bin/env bash
# Builds the DEB package from a configured build folder and checks that it,
# and `cmake --install`, put every file in place in a staging folder.
# Usage: check-package.sh <build folder>
set -euo pipefail
build="$1"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT

installed_files=(
  bin/quil
  bin/quil-editor
  share/applications/org.quil.Quil.desktop
  share/metainfo/org.quil.Quil.metainfo.xml
  share/mime/packages/org.quil.Quil.xml
)
for size in 16 32 64 128 256; do
  installed_files+=("share/icons/hicolor/${size}x${size}/apps/org.quil.Quil.png")
done

check_tree() {
  local root="$1"
  for file in "${installed_files[@]}"; do
    [[ -s "$root/$file" ]] || { echo "missing from $root: $file"; exit 1; }
  done
  "$root/bin/quil" --version | grep -q '^QUIL ' || { echo "$root/bin/quil does not run"; exit 1; }
}

cmake --install "$build" --prefix "$staging/install" >/dev/null
check_tree "$staging/install"

(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls -t "$build"/quil_*.deb | head -n1)
dpkg-deb -x "$package" "$staging/deb"
check_tree "$staging/deb/usr"
depends=$(dpkg-deb -f "$package" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "package depends on no Qt widgets library: $depends"; exit 1; }
echo "$(basename "$package") installs every file; depends on: $depends"
