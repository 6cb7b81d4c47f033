#include "app/ExitQuestion.h"

#include "app/TileEditing.h"
#include "app/UnsavedChangesQuestion.h"
#include "palettewindow/PaletteExitQuestion.h"

#include <QString>

namespace quil {

bool MayEndProgram(frmMain& form)
{
    return MayLetMapGo(form, QStringLiteral("Do you want to save the TileMap before exiting?")) &&
           MayLetTileSetGo(form, QStringLiteral("Do you want to save the TileSet before exiting?")) &&
           MayLeavePalette(form);
}

}  // namespace quil
