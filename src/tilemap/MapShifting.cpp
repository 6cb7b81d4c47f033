#include "tilemap/MapShifting.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/YetAnotherModule.h"

namespace quil {

namespace {

// ShiftTileMap measures an entry as 8 / divisor bytes.
constexpr std::int16_t kFourBppDivisor = 4;
constexpr std::int16_t kEightBppDivisor = 8;

}  // namespace

void cmdShiftTM_Click(frmMain& form, int index)
{
    const bool fourBpp = form.Is4BPP();
    ShiftTileMap(form.State.TileMapBytes, static_cast<std::int16_t>(index), MapWidthCells(form),
                 MapHeightCells(form), fourBpp ? kFourBppDivisor : kEightBppDivisor);
    DrawTileMap(form, fourBpp);
    picTileMap_MouseDown(form, RightButton, 0, 0, 0);
}

}  // namespace quil
