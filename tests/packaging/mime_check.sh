#!/usr/bin/env bash
# Builds a MIME database from the project type alone and checks that a
# .quilproj file is of that type and that the desktop entry opens it.
# Skipped (77) when update-mime-database is missing.
# Usage: mime_check.sh <mime xml> <desktop entry>
set -u
mime_xml="$1"
desktop_entry="$2"
type="application/x-quil-project"
command -v update-mime-database >/dev/null || { echo "update-mime-database missing: skipped"; exit 77; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
database="$data/mime"
mkdir -p "$database/packages"
cp "$mime_xml" "$database/packages/"
# It reports a malformed file on its error output but still ends with 0.
problems=$(XDG_DATA_HOME="$data" update-mime-database "$database" 2>&1 >/dev/null)
[[ -z "$problems" ]] || { echo "$problems"; exit 1; }
grep -q ":$type:\*\.quilproj$" "$database/globs2" || { echo "no *.quilproj glob for $type"; exit 1; }
grep -q "^MimeType=\(.*;\)\?$type;" "$desktop_entry" || { echo "$desktop_entry does not open $type"; exit 1; }
echo "*.quilproj is $type, opened by $(basename "$desktop_entry")"
