/*
 * Turns a preset's index into a resize of the map followed by a clear; an index outside the table
 * changes nothing.
 */
#include "tilemap/MapPresets.h"

#include "window/EditorWindow.h"
#include "tilemap/MapResizing.h"

namespace quil {

void mnuPreset_Click(EditorWindow& form, int index)
{
    if (index < 0 || index >= static_cast<int>(kMapPresets.size()))
        return;
    const MapPreset& preset = kMapPresets[index];
    ResizeTileMap(form, preset.width, preset.height, EntryBytesOf(form.Mode()) == 2);
    // Must be set before the clear, which reads it.
    form.State.SkipClearConfirm = true;
    form.ClearTileMap(form.Mode());
}

}  // namespace quil
