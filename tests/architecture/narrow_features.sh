#!/bin/bash
# A window feature folder listed here reaches the window through its own
# narrow interface: none of its files names EditorWindow, the whole main
# window, nor includes window/EditorWindow.h directly or through the headers
# it includes.
set -u
src=${1:?usage: narrow_features.sh SOURCE_FOLDER}
narrowed=(palettewindow convertgui rompointer)
whole=window/EditorWindow.h
failed=0

# The project headers a file includes, as paths under the source folder.
includes() {
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$1" | while read -r header; do
        [ -f "$src/$header" ] && echo "$header"
    done
}

# Prints the chain of includes from `file` to the whole window, if any.
chain_to_whole() {
    local -A seen=()
    local -a queue=("$1")
    local -A from=()
    while [ "${#queue[@]}" -gt 0 ]; do
        local file=${queue[0]}
        queue=("${queue[@]:1}")
        local header
        for header in $(includes "$src/$file"); do
            [ -n "${seen[$header]:-}" ] && continue
            seen[$header]=1
            from[$header]=$file
            if [ "$header" = "$whole" ]; then
                local step=$header path=$header
                while [ "${from[$step]}" != "$1" ]; do
                    step=${from[$step]}
                    path="$step -> $path"
                done
                echo "$1 -> $path"
                return
            fi
            queue+=("$header")
        done
    done
}

for folder in "${narrowed[@]}"; do
    named=$(grep -lw EditorWindow "$src/$folder"/*.h "$src/$folder"/*.cpp 2>/dev/null)
    if [ -n "$named" ]; then
        echo "$folder names the whole window in:"
        echo "$named"
        failed=1
    fi
    for file in "$src/$folder"/*.h "$src/$folder"/*.cpp; do
        [ -f "$file" ] || continue
        chain=$(chain_to_whole "${file#"$src/"}")
        if [ -n "$chain" ]; then
            echo "$folder includes the whole window: $chain"
            failed=1
        fi
    done
done
exit $failed
