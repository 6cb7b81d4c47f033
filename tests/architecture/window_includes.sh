#!/bin/bash
# The window's folders form layers: no folder includes, directly or through
# others, a folder that includes it, and only the main window's own folder
# includes the main window.
set -u
src=${1:?usage: window_includes.sh SOURCE_FOLDER}
folders=(app window layers tilemap tileset palettewindow convertgui rompointer romwindow tileeditor)
failed=0

outside=$(grep -rl '#include "app/frmMain.h"' "$src" --include='*.h' --include='*.cpp' | grep -v "^$src/app/")
if [ -n "$outside" ]; then
    echo "app/frmMain.h is included outside app/:"
    echo "$outside"
    failed=1
fi
count=$(grep -rl '#include "app/frmMain.h"' "$src" --include='*.h' --include='*.cpp' | wc -l)
if [ "$count" -gt 20 ]; then
    echo "$count files include app/frmMain.h; at most 20 may"
    failed=1
fi

# The edges "from to" between window folders.
edges=$(for from in "${folders[@]}"; do
    [ -d "$src/$from" ] || continue
    for to in "${folders[@]}"; do
        [ "$from" = "$to" ] && continue
        if grep -qs "^#include \"$to/" "$src/$from"/*.h "$src/$from"/*.cpp; then
            echo "$from $to"
        fi
    done
done)

# Removes folders that include no remaining folder until none is left; what
# stays is on a cycle.
remaining=("${folders[@]}")
while :; do
    kept=()
    for folder in "${remaining[@]}"; do
        for other in "${remaining[@]}"; do
            if grep -qx "$folder $other" <<<"$edges"; then
                kept+=("$folder")
                break
            fi
        done
    done
    [ "${#kept[@]}" -eq "${#remaining[@]}" ] && break
    remaining=("${kept[@]}")
    [ "${#remaining[@]}" -eq 0 ] && break
done
if [ "${#remaining[@]}" -gt 0 ]; then
    echo "A circle of includes runs through (or is reached from) these folders: ${remaining[*]}"
    for folder in "${remaining[@]}"; do
        for other in "${remaining[@]}"; do
            grep -qx "$folder $other" <<<"$edges" &&
                grep -ls "^#include \"$other/" "$src/$folder"/*.h "$src/$folder"/*.cpp | sed "s|^|  includes $other/: |"
        done
    done
    failed=1
fi
exit $failed
