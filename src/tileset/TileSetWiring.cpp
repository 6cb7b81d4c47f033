#include "tileset/TileSetWiring.h"

#include "app/frmMain.h"

namespace quil {

void WireTileSetHandlers(frmMain& form)
{
    (void)form;
}

}  // namespace quil
