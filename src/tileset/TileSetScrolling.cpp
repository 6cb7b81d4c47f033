#include "tileset/TileSetScrolling.h"

#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "window/WindowControls.h"

namespace quil {

namespace {

constexpr int TileSize = 8;

// 0 when the picture fits the viewport (one pixel over is fine), otherwise
// one step beyond the last whole tile that lies outside it. Sizes are as
// shown; a step is one tile at the current zoom.
int FarEndFor(int pictureSize, int viewportSize, int step)
{
    if (pictureSize > viewportSize + 1) {
        return -((pictureSize - viewportSize) / step + 1);
    }
    return 0;
}

void FitBar(ScrollBar& bar, int pictureSize, int viewportSize, int step)
{
    const int farEnd = FarEndFor(pictureSize, viewportSize, step);
    bar.setFarEnd(farEnd);
    const bool needed = farEnd < 0;
    bar.setEnabled(needed);
    bar.setVisible(needed);
}

}  // namespace

void FitTileSetScrollBars(WindowControls& controls)
{
    const QSize viewport = controls.picTSHold->contentsRect().size();
    const int step = TileSize * controls.picTileSet->zoom();
    FitBar(*controls.HTSScroll, controls.picTileSet->width(), viewport.width(), step);
    FitBar(*controls.VTSScroll, controls.picTileSet->height(), viewport.height(), step);
}

void HTSScroll_Change(WindowControls& controls)
{
    const int step = TileSize * controls.picTileSet->zoom();
    controls.picTileSet->move(step * controls.HTSScroll->value(), controls.picTileSet->y());
}

void VTSScroll_Change(WindowControls& controls)
{
    const int step = TileSize * controls.picTileSet->zoom();
    controls.picTileSet->move(controls.picTileSet->x(), step * controls.VTSScroll->value());
}

}  // namespace quil
