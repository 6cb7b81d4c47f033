#include "tilemap/MapDrawing.h"

#include "app/frmMain.h"
#include "codec/MapEntry.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "tileset/BrushPaletteHold.h"
#include "tileset/PaletteView.h"

#include <QComboBox>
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

CellSurfaces SurfacesOf(frmMain& form)
{
    if (ShowsPaletteColours(form))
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

// The brush controls end up showing the last entry drawn, just as if every
// entry had been shown in turn, but are set only once: the palette list
// changes, and its handlers run, only if some entry's palette differed from
// the one it showed.
class BrushFollower {
public:
    explicit BrushFollower(frmMain& form) : form_(form), palette_(form.cmbPal->currentIndex()) {}

    void follow(int palette, bool horizontalFlip, bool verticalFlip)
    {
        if (palette != palette_) {
            palette_ = palette;
            paletteChanged_ = true;
        }
        horizontalFlip_ = horizontalFlip;
        verticalFlip_ = verticalFlip;
        followed_ = true;
    }

    // Brings the controls to the entry followed last.
    void show()
    {
        if (!followed_)
            return;
        if (paletteChanged_) {
            if (form_.cmbPal->currentIndex() != palette_)
                form_.cmbPal->setCurrentIndex(palette_);
            else
                emit form_.cmbPal->currentIndexChanged(palette_);
            paletteChanged_ = false;
        }
        form_.State.BrushFlipBits = QString::fromStdString(FlipBits(horizontalFlip_, verticalFlip_));
    }

private:
    frmMain& form_;
    int palette_;
    bool paletteChanged_ = false;
    bool horizontalFlip_ = false;
    bool verticalFlip_ = false;
    bool followed_ = false;
};

int AskReplaceMissingTiles(frmMain& form)
{
    return MsgBox(&form,
                  QStringLiteral("The TileMap is refering to a Tile No. > amount of tiles in the TileSet.\n"
                                 "Do you want to replace this with the first tile?\n"
                                 "(If not, the loading will be canceled.)"),
                  MsgIcon::Information, MsgButtons::YesNo, QStringLiteral("INFO"));
}

// Returns false when the pass was abandoned because the user chose to empty
// the map (which has then been drawn again in full).
bool DrawFourBppEntries(frmMain& form)
{
    EditorState& state = form.State;
    std::vector<std::uint8_t>& bytes = state.TileMapBytes;
    const int width = MapWidthCells(form);
    const int height = MapHeightCells(form);
    const int tileCount = TileCount(form);
    const std::size_t entryCount = bytes.size() / 2;
    bool replacing = false;
    BrushFollower brush(form);
    CellSurfaces surfaces = SurfacesOf(form);

    for (std::size_t k = 0; k < entryCount; ++k) {
        EntryFields entry = Fields4BppEntry(bytes[2 * k], bytes[2 * k + 1]);
        brush.follow(entry.palette, entry.horizontalFlip, entry.verticalFlip);
        if (entry.tile >= tileCount) {
            if (!replacing) {
                // The question shows over the brush of the entry it is about.
                brush.show();
                state.LastAnswer = AskReplaceMissingTiles(form);
                if (state.LastAnswer == AnswerNo) {
                    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
                    DrawTileMap(form, true);
                    return false;
                }
                surfaces = SurfacesOf(form);
            }
            bytes[2 * k] = 0;
            bytes[2 * k + 1] = 0;
            entry = Fields4BppEntry(0, 0);
            brush.follow(entry.palette, entry.horizontalFlip, entry.verticalFlip);
            replacing = true;
        }
        const int column = static_cast<int>(k % width);
        const int row = static_cast<int>(k / width);
        if (row < height)
            CopyTileIntoCell(surfaces, column * kCellPixels, row * kCellPixels, TileBlockOf(form, entry.tile),
                             entry.horizontalFlip, entry.verticalFlip);
    }
    brush.show();
    return true;
}

// One byte per cell, as far as TileMapBytes reaches: cells without a byte
// keep their pixels, and a tile the set lacks shows as an empty cell.
void DrawEightBppEntries(frmMain& form)
{
    const std::vector<std::uint8_t>& bytes = form.State.TileMapBytes;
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

void DrawTileMap(frmMain& form, bool fourBpp)
{
    if (form.picTileMap->pictureWidth() < kCellPixels)
        return;
    const BrushPaletteHold brushPalette(form);
    if (fourBpp) {
        if (!DrawFourBppEntries(form))
            return;
    } else {
        DrawEightBppEntries(form);
    }
    if (ShowsPaletteColours(form))
        DrawMapInPaletteColours(form);
    UpdateMapFrame(form);
    form.picTileMap->refresh();
}

void FitMapScrollBars(frmMain& form)
{
    const QRect viewport = form.picTMHold->contentsRect();
    const int step = kCellPixels * form.picTileMap->zoom();
    FitScrollBar(*form.HTMScroll, viewport.width(), form.picTileMap->width(), step);
    FitScrollBar(*form.VTMScroll, viewport.height(), form.picTileMap->height(), step);
}

void UpdateMapFrame(frmMain& form)
{
    FitMapScrollBars(form);

    const int width = MapWidthCells(form);
    const int height = MapHeightCells(form);
    form.txtTMH->setText(QString::number(height));
    form.txtTMW->setText(QString::number(width));
    form.frmSize->setTitle(QStringLiteral("TileMap (%1, %2)").arg(width).arg(height));
}

void HTMScroll_Change(frmMain& form)
{
    const int step = kCellPixels * form.picTileMap->zoom();
    form.picTileMap->move(form.HTMScroll->value() * step, form.picTileMap->y());
}

void VTMScroll_Change(frmMain& form)
{
    const int step = kCellPixels * form.picTileMap->zoom();
    form.picTileMap->move(form.picTileMap->x(), form.VTMScroll->value() * step);
}

}  // namespace quil
