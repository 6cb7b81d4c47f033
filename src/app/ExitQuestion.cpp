/*
 * Asks about the map, the tile set and the palette in that order; the first refusal ends the
 * chain, so the later questions are not put.
 */
#include "app/ExitQuestion.h"

#include "app/PaletteWindowHostOfMain.h"
#include "app/UnsavedChangesQuestion.h"
#include "palettewindow/PaletteExitQuestion.h"
#include "window/EditorWindow.h"

#include <QMainWindow>
#include <QString>

namespace quil {

bool MayEndProgram(EditorWindow& form)
{
    return MayLetMapGo(form, QStringLiteral("Do you want to save the TileMap before exiting?")) &&
           form.MayLetTileSetGo(QStringLiteral("Do you want to save the TileSet before exiting?")) &&
           MayLeavePalette(PaletteHostOf(*form.mainWindow()));
}

}  // namespace quil
