#include "tilemap/MapEditing.h"

#include "app/frmMain.h"
#include "codec/MapEntry.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tileset/TilePicking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace quil {

namespace {

struct MapCell {
    int column;
    int row;
    std::size_t index;  // entry number, row by row
};

bool IsInsideMap(const frmMain& form, int x, int y)
{
    return x >= 0 && x <= form.picTileMap->pictureWidth() - 1 && y >= 0 && y <= form.picTileMap->pictureHeight() - 1;
}

MapCell CellAt(const frmMain& form, int x, int y)
{
    const int column = x / kCellPixels;
    const int row = y / kCellPixels;
    return {column, row, static_cast<std::size_t>(row) * MapWidthCells(form) + column};
}

// After an unguessed load TileMapBytes may end before the map's last cell.
bool HasEntry(const frmMain& form, const MapCell& cell)
{
    const std::size_t entryBytes = EntryByteCount(form.Is4BPP());
    return (cell.index + 1) * entryBytes <= form.State.TileMapBytes.size();
}

void MarkCell(frmMain& form, const MapCell& cell)
{
    form.shpTileMap->place(cell.column * kCellPixels - 1, cell.row * kCellPixels - 1);
    form.frmTileMap->setTitle(QStringLiteral("TileMap [X = %1 | Y = %2]")
                                  .arg(cell.column, 2, 10, QLatin1Char('0'))
                                  .arg(cell.row, 2, 10, QLatin1Char('0')));
}

void WriteBrushEntry(frmMain& form, const MapCell& cell)
{
    EditorState& state = form.State;
    const std::string label = form.lblTileNr->text().toStdString();
    if (form.Is4BPP()) {
        state.BrushPaletteBits = QString::fromStdString(PaletteBits(std::max(0, form.cmbPal->currentIndex())));
        state.BrushFlipBits = QString::fromStdString(FlipBits(form.chkFlipH->isChecked(), form.chkFlipV->isChecked()));
        state.BrushTileBits = QString::fromStdString(TileBitsFromLabel(label));
        const BuiltEntry entry = Build4BppEntry(state.BrushPaletteBits.toStdString(),
                                                state.BrushFlipBits.toStdString(),
                                                state.BrushTileBits.toStdString());
        state.CurrentEntryHex = QString::fromStdString(entry.hex);
        state.TileMapBytes[2 * cell.index] = entry.low;
        state.TileMapBytes[2 * cell.index + 1] = entry.high;
    } else {
        const Built8BppEntry entry = Build8BppEntry(label);
        state.CurrentEntryHex = QString::fromStdString(entry.hex);
        state.TileMapBytes[cell.index] = entry.byte;
    }
}

// A cell without an entry is only marked: nothing is drawn or written.
void PaintCell(frmMain& form, const MapCell& cell)
{
    MarkCell(form, cell);
    if (!HasEntry(form, cell))
        return;
    BlockCopy(form.picTileMap->image(), cell.column * kCellPixels, cell.row * kCellPixels, kCellPixels,
              kCellPixels, form.picSelected->image(), 0, 0);
    WriteBrushEntry(form, cell);
}

// Takes palette and flips into the brush; the flip boxes' own handlers
// mirror the preview as their values change. Returns the tile number.
int PickFourBppEntry(frmMain& form, const MapCell& cell)
{
    EditorState& state = form.State;
    const std::vector<std::uint8_t>& bytes = state.TileMapBytes;
    const SplitEntry entry = HasEntry(form, cell) ? Split4BppEntry(bytes[2 * cell.index], bytes[2 * cell.index + 1])
                                                  : Split4BppEntry(0, 0);
    const QString bits = QString::fromStdString(entry.bits);
    form.cmbPal->setCurrentIndex(entry.palette);
    state.BrushTileBits = bits.mid(kPaletteBitCount + kFlipBitCount, kTileBitCount);
    state.BrushPaletteBits = bits.left(kPaletteBitCount);
    state.BrushFlipBits = bits.mid(kPaletteBitCount, kFlipBitCount);
    const QString flipBits = state.BrushFlipBits;
    form.chkFlipV->setChecked(flipBits[0] == QLatin1Char('1'));
    form.chkFlipH->setChecked(flipBits[1] == QLatin1Char('1'));
    return entry.tile;
}

// A cell without an entry is picked as the zero entry.
void PickCell(frmMain& form, const MapCell& cell)
{
    MarkCell(form, cell);
    form.State.PickedCellIndex = static_cast<std::int32_t>(cell.index);
    int tile = 0;
    if (form.Is4BPP())
        tile = PickFourBppEntry(form, cell);
    else if (HasEntry(form, cell))
        tile = form.State.TileMapBytes[cell.index];
    const TileBlock block = TileBlockOf(form, tile);
    form.State.PickedFromMap = true;
    picTileSet_MouseDown(form, LeftButton, 0, block.x, block.y);
}

}  // namespace

// The modifier keys play no part on the map.
void picTileMap_MouseDown(frmMain& form, int button, int /*shift*/, int x, int y)
{
    if (!IsInsideMap(form, x, y))
        return;
    const MapCell cell = CellAt(form, x, y);
    if (button == LeftButton)
        PaintCell(form, cell);
    else if (button == RightButton)
        PickCell(form, cell);
    form.picTileMap->refresh();
}

void picTileMap_MouseMove(frmMain& form, int button, int shift, int x, int y)
{
    picTileMap_MouseDown(form, button, shift, x, y);
}

}  // namespace quil
