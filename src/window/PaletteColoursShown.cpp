/*
 * Tests the current state on each call; an empty tile set path gives false even when indexed.
 */
#include "window/PaletteColoursShown.h"

#include "window/EditorWindow.h"

#include <QAction>

namespace quil {

bool ShowsPaletteColours(const EditorWindow& form)
{
    return form.mnuPaletteColours->isChecked() && !form.State.TileSetPath.isEmpty() && form.Palette->isIndexed();
}

}  // namespace quil
