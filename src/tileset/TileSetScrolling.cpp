#include "tileset/TileSetScrolling.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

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

void FitTileSetScrollBars(EditorWindow& form)
{
    const QSize viewport = form.picTSHold->contentsRect().size();
    const int step = TileSize * form.picTileSet->zoom();
    FitBar(*form.HTSScroll, form.picTileSet->width(), viewport.width(), step);
    FitBar(*form.VTSScroll, form.picTileSet->height(), viewport.height(), step);
}

void HTSScroll_Change(EditorWindow& form)
{
    const int step = TileSize * form.picTileSet->zoom();
    form.picTileSet->move(step * form.HTSScroll->value(), form.picTileSet->y());
}

void VTSScroll_Change(EditorWindow& form)
{
    const int step = TileSize * form.picTileSet->zoom();
    form.picTileSet->move(form.picTileSet->x(), step * form.VTSScroll->value());
}

}  // namespace quil
