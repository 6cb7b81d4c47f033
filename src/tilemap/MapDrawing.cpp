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
#include <array>
#include <string_view>

namespace quil {

namespace {

// How a flipped cell is copied: the destination origin is moved to the far
// edge of the cell and the extent made negative along every mirrored axis,
// so each copy covers exactly the cell's own 8 x 8 pixels.
struct FlipCopy {
    std::string_view flipBits;
    int originDx;
    int originDy;
    int extentX;
    int extentY;
};

constexpr std::array<FlipCopy, 3> kFlipCopies{{
    {"01", kCellPixels - 1, 0, -kCellPixels, kCellPixels},
    {"10", 0, kCellPixels - 1, kCellPixels, -kCellPixels},
    {"11", kCellPixels - 1, kCellPixels - 1, -kCellPixels, -kCellPixels},
}};

void CopyTileIntoCell(QImage& map, int cellX, int cellY, const QImage& tileSet, TileBlock block,
                      std::string_view flipBits)
{
    const auto copy = std::find_if(kFlipCopies.begin(), kFlipCopies.end(),
                                   [&](const FlipCopy& c) { return c.flipBits == flipBits; });
    if (copy == kFlipCopies.end()) {
        BlockCopy(map, cellX, cellY, kCellPixels, kCellPixels, tileSet, block.x, block.y);
        return;
    }
    StretchCopy(map, cellX + copy->originDx, cellY + copy->originDy, copy->extentX, copy->extentY,
                tileSet, block.x, block.y, kCellPixels, kCellPixels);
}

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

    for (std::size_t k = 0; k < entryCount; ++k) {
        const SplitEntry entry = Split4BppEntry(bytes[2 * k], bytes[2 * k + 1]);
        form.cmbPal->setCurrentIndex(entry.palette);
        state.BrushFlipBits = QString::fromStdString(entry.flipBits);
        int tile = entry.tile;
        if (tile >= tileCount) {
            if (!replacing) {
                state.LastAnswer = AskReplaceMissingTiles(form);
                if (state.LastAnswer == AnswerNo) {
                    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
                    DrawTileMap(form, true);
                    return false;
                }
            }
            bytes[2 * k] = 0;
            bytes[2 * k + 1] = 0;
            form.cmbPal->setCurrentIndex(0);
            state.BrushFlipBits = QStringLiteral("00");
            replacing = true;
            tile = 0;
        }
        const int column = static_cast<int>(k % width);
        const int row = static_cast<int>(k / width);
        if (row < height)
            CopyTileIntoCell(form.picTileMap->image(), column * kCellPixels, row * kCellPixels,
                             form.picTileSet->image(), TileBlockOf(form, tile),
                             state.BrushFlipBits.toStdString());
    }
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
    const QImage& tileSet = form.picTileSet->image();

    for (std::size_t k = 0; k < drawn; ++k) {
        const int x = static_cast<int>(k % width) * kCellPixels;
        const int y = static_cast<int>(k / width) * kCellPixels;
        const int tile = bytes[k];
        if (tile < tileCount) {
            CopyTileIntoCell(map, x, y, tileSet, TileBlockOf(form, tile), "00");
        } else {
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
