/*
 * Applies a size from the preset table to the map; an index outside the table changes nothing.
 */
#include "tilemap/MapPresets.h"

#include "app/frmMain.h"
#include "tilemap/MapResizing.h"
#include "tileset/ColorMode.h"

namespace quil {

void mnuPreset_Click(frmMain& form, int index)
{
    if (index < 0 || index >= static_cast<int>(kMapPresets.size()))
        return;
    const MapPreset& preset = kMapPresets[index];
    ResizeTileMap(form, preset.width, preset.height, EntryBytesOf(form.Mode()) == 2);
    // Has to be set before ClearTileMap runs, which is what lets the clearing go ahead without a
    // question.
    form.State.SkipClearConfirm = true;
    ClearTileMap(form, form.Mode());
}

}  // namespace quil
