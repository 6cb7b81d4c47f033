/*
 * Lets the document shift itself, shows the change it reports, and only then picks the corner
 * cell, so that the brush takes the entry moved there.
 */
#include "tilemap/MapShifting.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapView.h"

namespace quil {

void cmdShiftTM_Click(EditorWindow& form, int index)
{
    ShowMapChange(form, form.Map().shift(index));
    form.Editor->pick({0, 0});
    form.picTileMap->refresh();
}

}  // namespace quil
