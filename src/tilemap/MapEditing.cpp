/*
 * Carries map entries between the map's cells and the brush controls. Picking splits a cell's
 * entry into the palette list, the flip boxes and the tile selection; painting reads the same
 * controls back into an entry and into the brush texts kept in the window's state. The mouse
 * handlers hold no logic of their own: they pass each event to the MapEditor, which calls back
 * into the marking, picking and text functions here.
 */
#include "tilemap/MapEditing.h"

#include "window/EditorWindow.h"
#include "codec/MapEntry.h"
#include "platform/FrameCaption.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace quil {

namespace {

// The palette bits the brush of the controls paints: the palette list's in
// 4BPP; 0 in the text mode, whose palette bits the console ignores.
int BrushPalette(const EditorWindow& form)
{
    // A combo box without a selection reports -1, which max turns into palette 0.
    return HasPaletteBits(form.Mode()) ? std::max(0, form.cmbPal->currentIndex()) : 0;
}

// Takes palette (in 4BPP) and flips into the brush; the flip boxes' own
// handlers mirror the preview as their values change. Returns the tile
// number.
int PickTwoByteEntry(EditorWindow& form, CellPoint cell)
{
    EditorState& state = form.State;
    // The entry is split low byte first: 0x2405 goes in as 0x05 and 0x24, and its top four bits
    // give palette 2.
    const std::uint16_t value = form.Map().entryAt(cell);
    const SplitEntry entry = Split4BppEntry(static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>(value >> 8));
    const QString bits = QString::fromStdString(entry.bits);
    if (HasPaletteBits(form.Mode()))
        form.cmbPal->setCurrentIndex(entry.palette);
    state.BrushTileBits = bits.mid(kPaletteBitCount + kFlipBitCount, kTileBitCount);
    // Read back through BrushPalette after the list has been set, so 4BPP records the palette just
    // picked and the text mode records 0, whatever the entry's upper bits hold.
    state.BrushPaletteBits = QString::fromStdString(PaletteBits(BrushPalette(form)));
    state.BrushFlipBits = bits.mid(kPaletteBitCount, kFlipBitCount);
    // Both boxes are set from this local copy, so handlers run by the first setChecked can't
    // change what the second one gets. The vertical flip comes first in the text, the horizontal
    // one second.
    const QString flipBits = state.BrushFlipBits;
    form.chkFlipV->setChecked(flipBits[0] == QLatin1Char('1'));
    form.chkFlipH->setChecked(flipBits[1] == QLatin1Char('1'));
    return entry.tile;
}

}  // namespace

void MarkMapCell(EditorWindow& form, CellPoint cell)
{
    // One pixel up and left of the cell, so that the outline starts just outside it: cell (3, 2)
    // puts it at (23, 15).
    form.shpTileMap->place(cell.x * kCellPixels - 1, cell.y * kCellPixels - 1);
    SetFrameCaption(*form.frmTileMap, QStringLiteral("TileMap [X = %1 | Y = %2]")
                                          .arg(cell.x, 2, 10, QLatin1Char('0'))
                                          .arg(cell.y, 2, 10, QLatin1Char('0')));
}

std::uint16_t BrushEntryOfControls(const EditorWindow& form)
{
    const std::string label = form.lblTileNr->text().toStdString();
    // One-byte entries hold only a tile number, so the palette list and flip boxes aren't
    // consulted.
    if (EntryBytesOf(form.Mode()) == 1)
        return Build8BppEntry(label).byte;
    const BuiltEntry entry = Build4BppEntry(PaletteBits(BrushPalette(form)),
                                            FlipBits(form.chkFlipH->isChecked(), form.chkFlipV->isChecked()),
                                            TileBitsFromLabel(label));
    return static_cast<std::uint16_t>(entry.low | (entry.high << 8));
}

void WriteBrushTexts(EditorWindow& form)
{
    EditorState& state = form.State;
    const std::string label = form.lblTileNr->text().toStdString();
    // In a one-byte mode only the hex text changes; the palette, flip and tile bit texts keep what
    // they held.
    if (EntryBytesOf(form.Mode()) == 1) {
        state.CurrentEntryHex = QString::fromStdString(Build8BppEntry(label).hex);
        return;
    }
    state.BrushPaletteBits = QString::fromStdString(PaletteBits(BrushPalette(form)));
    state.BrushFlipBits = QString::fromStdString(FlipBits(form.chkFlipH->isChecked(), form.chkFlipV->isChecked()));
    state.BrushTileBits = QString::fromStdString(TileBitsFromLabel(label));
    state.CurrentEntryHex = QString::fromStdString(Build4BppEntry(state.BrushPaletteBits.toStdString(),
                                                                  state.BrushFlipBits.toStdString(),
                                                                  state.BrushTileBits.toStdString())
                                                       .hex);
}

// A cell without an entry is picked as the zero entry.
void PickMapCell(EditorWindow& form, CellPoint cell)
{
    MarkMapCell(form, cell);
    // Cells count row by row: on a map 32 cells wide, cell (3, 2) is 2 * 32 + 3 = 67.
    form.State.PickedCellIndex = cell.y * form.Map().width() + cell.x;
    const int tile = HasFlipBits(form.Mode()) ? PickTwoByteEntry(form, cell) : form.Map().entryAt(cell);
    const TileBlock block = TileBlockOf(form, tile);
    // Set before the tile is selected, so the flag already holds while PickTileSetBlock runs.
    form.State.PickedFromMap = true;
    form.PickTileSetBlock(block.x, block.y);
}

void picTileMap_MouseDown(EditorWindow& form, int button, int shift, int x, int y)
{
    form.Editor->mouseDown(button, shift, x, y);
}

void picTileMap_MouseMove(EditorWindow& form, int button, int shift, int x, int y)
{
    form.Editor->mouseMove(button, shift, x, y);
}

void picTileMap_MouseUp(EditorWindow& form, int button, int shift, int x, int y)
{
    form.Editor->mouseUp(button, shift, x, y);
}

}  // namespace quil
