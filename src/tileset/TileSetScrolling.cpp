#include "tileset/TileSetScrolling.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

namespace quil {

namespace {

constexpr int TileSize = 8;

// 0 when the picture fits the viewport (one pixel over is fine), otherwise
// one step beyond the last whole tile that lies outside it.
int FarEndFor(int pictureSize, int viewportSize)
{
    if (pictureSize > viewportSize + 1) {
        return -((pictureSize - viewportSize) / TileSize + 1);
    }
    return 0;
}

void FitBar(ScrollBar& bar, int pictureSize, int viewportSize)
{
    const int farEnd = FarEndFor(pictureSize, viewportSize);
    bar.setFarEnd(farEnd);
    const bool needed = farEnd < 0;
    bar.setEnabled(needed);
    bar.setVisible(needed);
}

}  // namespace

void FitTileSetScrollBars(frmMain& form)
{
    const QSize viewport = form.picTSHold->contentsRect().size();
    FitBar(*form.HTSScroll, form.picTileSet->width(), viewport.width());
    FitBar(*form.VTSScroll, form.picTileSet->height(), viewport.height());
}

void HTSScroll_Change(frmMain& form)
{
    form.picTileSet->move(TileSize * form.HTSScroll->value(), form.picTileSet->y());
}

void VTSScroll_Change(frmMain& form)
{
    form.picTileSet->move(form.picTileSet->x(), TileSize * form.VTSScroll->value());
}

}  // namespace quil
