#include "tilemap/MapFileOrder.h"

#include "app/frmMain.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/ScreenblockOrder.h"

#include <QAction>

namespace quil {

namespace {

bool InScreenblockOrder(const frmMain& form)
{
    return form.mnuScreenblockOrder->isChecked();
}

}  // namespace

void MapBytesFromFileOrder(frmMain& form)
{
    if (InScreenblockOrder(form)) {
        ScreenblocksToRowOrder(form.State.TileMapBytes, MapWidthCells(form), MapHeightCells(form), form.Is4BPP());
    }
}

std::vector<std::uint8_t> MapBytesInFileOrder(const frmMain& form)
{
    std::vector<std::uint8_t> bytes = form.State.TileMapBytes;
    if (InScreenblockOrder(form)) {
        RowOrderToScreenblocks(bytes, MapWidthCells(form), MapHeightCells(form), form.Is4BPP());
    }
    return bytes;
}

}  // namespace quil
