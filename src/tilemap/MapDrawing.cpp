#include "tilemap/MapDrawing.h"

#include "window/EditorWindow.h"
#include "codec/MapEntry.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapFileStatus.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColoursShown.h"

#include <QGroupBox>
#include <QPainter>

#include <algorithm>

namespace quil {

namespace {

// The two surfaces of a redraw, taken once for all its cells. With palette
// colours shown, the palette pass draws every cell afterwards: this pass
// then only reads the entries, and has no map to draw into.
struct CellSurfaces {
    PixelRows map;
    ConstPixelRows tileSet;

    bool drawsCells() const { return map.pixels != nullptr; }
};

CellSurfaces SurfacesOf(EditorWindow& form)
{
    // Composed, every cell is drawn by the composition afterwards.
    if (ShowsPaletteColours(form) || ShowsComposedScene(form))
        return {};
    return {WritableRows(form.picTileMap->image()), ReadableRows(form.picTileSet->image())};
}

void CopyTileIntoCell(const CellSurfaces& surfaces, int cellX, int cellY, TileBlock block, bool horizontalFlip,
                      bool verticalFlip)
{
    if (!surfaces.drawsCells())
        return;
    CellCopy(surfaces.map, cellX, cellY, surfaces.tileSet, block.x, block.y, horizontalFlip, verticalFlip);
}

}  // namespace

int AskReplaceMissingTiles(EditorWindow& form)
{
    return MsgBox(form.mainWindow(),
                  QStringLiteral("The TileMap is refering to a Tile No. > amount of tiles in the TileSet.\n"
                                 "Do you want to replace this with the first tile?\n"
                                 "(If not, the loading will be canceled.)"),
                  MsgIcon::Information, MsgButtons::YesNo, QStringLiteral("INFO"));
}

namespace {

// Asked once per pass, before any cell is drawn. Returns false when the
// user chose to empty the map (which has then been drawn again in full).
// The emptied map is no longer its file's, so no save can write it there.
bool ReplaceMissingTiles(EditorWindow& form)
{
    const int tileCount = TileCount(form);
    if (!form.Map().namesMissingTiles(tileCount))
        return true;
    form.State.LastAnswer = AskReplaceMissingTiles(form);
    if (form.State.LastAnswer == AnswerNo) {
        form.Map().zeroAll();
        form.MapFile->Forget();
        DrawTileMap(form, true);
        return false;
    }
    form.Map().replaceMissingTiles(tileCount);
    return true;
}

bool DrawFourBppEntries(EditorWindow& form)
{
    if (!ReplaceMissingTiles(form))
        return false;
    const std::vector<std::uint8_t>& bytes = form.Map().bytes();
    const int width = form.Map().width();
    const int height = form.Map().height();
    const std::size_t entryCount = bytes.size() / 2;
    const CellSurfaces surfaces = SurfacesOf(form);
    if (!surfaces.drawsCells())
        return true;
    for (std::size_t k = 0; k < entryCount; ++k) {
        const int row = static_cast<int>(k / width);
        if (row >= height)
            break;
        const EntryFields entry = Fields4BppEntry(bytes[2 * k], bytes[2 * k + 1]);
        const int column = static_cast<int>(k % width);
        CopyTileIntoCell(surfaces, column * kCellPixels, row * kCellPixels, TileBlockOf(form, entry.tile),
                         entry.horizontalFlip, entry.verticalFlip);
    }
    return true;
}

// One byte per cell, as far as TileMapBytes() reaches: cells without a byte
// keep their pixels, and a tile the set lacks shows as an empty cell.
void DrawEightBppEntries(EditorWindow& form)
{
    const std::vector<std::uint8_t>& bytes = form.Map().bytes();
    const int width = MapWidthCells(form);
    const std::size_t cellCount = static_cast<std::size_t>(width) * MapHeightCells(form);
    const std::size_t drawn = std::min(cellCount, bytes.size());
    const int tileCount = TileCount(form);
    QImage& map = form.picTileMap->image();
    const CellSurfaces surfaces = SurfacesOf(form);

    for (std::size_t k = 0; k < drawn; ++k) {
        const int x = static_cast<int>(k % width) * kCellPixels;
        const int y = static_cast<int>(k / width) * kCellPixels;
        const int tile = bytes[k];
        if (tile < tileCount) {
            CopyTileIntoCell(surfaces, x, y, TileBlockOf(form, tile), false, false);
        } else if (surfaces.drawsCells()) {
            QPainter(&map).fillRect(x, y, kCellPixels, kCellPixels, form.picTileSet->backgroundColor());
        }
    }
}

// A bar is needed when the picture is wider (taller) than the viewport; its
// far end brings the picture's last column (row) wholly into the viewport,
// to its edge when the viewport holds whole cells. Sizes are as shown; a
// step is one cell at the current zoom.
void FitScrollBar(ScrollBar& bar, int viewport, int picture, int step)
{
    const bool needed = picture > viewport + 1;
    const int hidden = picture - viewport;
    bar.setFarEnd(needed ? -((hidden + step - 1) / step) : 0);
    bar.setEnabled(needed);
    bar.setVisible(needed);
}

}  // namespace

void FitMapPicture(EditorWindow& form)
{
    const int width = form.Map().width() * kCellPixels;
    const int height = form.Map().height() * kCellPixels;
    if (form.picTileMap->pictureWidth() != width || form.picTileMap->pictureHeight() != height)
        form.picTileMap->setPictureSize(width, height);
}

bool DrawTileMap(EditorWindow& form, bool twoByteEntries)
{
    if (form.Map().width() < 1)
        return true;
    FitMapPicture(form);
    // Every change of the map's size is drawn here.
    form.Editor->keepSelectionOnMap();
    if (twoByteEntries) {
        if (!DrawFourBppEntries(form))
            return false;
    } else {
        DrawEightBppEntries(form);
    }
    if (ShowsComposedScene(form))
        ComposeMapCells(form, {0, 0, MapWidthCells(form), MapHeightCells(form)});
    else if (ShowsPaletteColours(form))
        DrawMapInPaletteColours(form);
    UpdateMapFrame(form);
    form.picTileMap->refresh();
    return true;
}

void FitMapScrollBars(EditorWindow& form)
{
    const QRect viewport = form.picTMHold->contentsRect();
    const int step = kCellPixels * form.picTileMap->zoom();
    FitScrollBar(*form.HTMScroll, viewport.width(), form.picTileMap->width(), step);
    FitScrollBar(*form.VTMScroll, viewport.height(), form.picTileMap->height(), step);
}

void UpdateMapFrame(EditorWindow& form)
{
    FitMapScrollBars(form);

    const int width = MapWidthCells(form);
    const int height = MapHeightCells(form);
    form.txtTMH->setText(QString::number(height));
    form.txtTMW->setText(QString::number(width));
    form.frmSize->setTitle(QStringLiteral("TileMap (%1, %2)").arg(width).arg(height));
}

void HTMScroll_Change(EditorWindow& form)
{
    const int step = kCellPixels * form.picTileMap->zoom();
    form.picTileMap->move(form.HTMScroll->value() * step, form.picTileMap->y());
}

void VTMScroll_Change(EditorWindow& form)
{
    const int step = kCellPixels * form.picTileMap->zoom();
    form.picTileMap->move(form.picTileMap->x(), form.VTMScroll->value() * step);
}

}  // namespace quil
