#include "tilemap/TileMapWiring.h"

#include "app/frmMain.h"

namespace quil {

void WireTileMapHandlers(frmMain& form)
{
    (void)form;
}

}  // namespace quil
