#!/bin/bash
# A window feature folder listed here, and a file listed of a folder not yet
# narrowed as a whole, reaches the window through its own narrow interface
# or the models: none of its files names EditorWindow, the whole main
# window, nor includes window/EditorWindow.h directly or through the headers
# it includes.
set -u
src=${1:?usage: narrow_features.sh SOURCE_FOLDER}
narrowed=(palettewindow convertgui rompointer tileset)
narrowed_files=(tilemap/MapFileOrder)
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

files=()
for folder in "${narrowed[@]}"; do
    for file in "$src/$folder"/*.h "$src/$folder"/*.cpp; do
        [ -f "$file" ] && files+=("${file#"$src/"}")
    done
done
for name in "${narrowed_files[@]}"; do
    for file in "$src/$name".h "$src/$name".cpp; do
        [ -f "$file" ] && files+=("${file#"$src/"}")
    done
done

for file in "${files[@]}"; do
    if grep -qw EditorWindow "$src/$file"; then
        echo "$file names the whole window"
        failed=1
    fi
    chain=$(chain_to_whole "$file")
    if [ -n "$chain" ]; then
        echo "$file includes the whole window: $chain"
        failed=1
    fi
done
exit $failed
