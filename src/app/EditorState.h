#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace quil {

// The main window's state record. The byte arrays are stored 0-based: the
// "index i" of a 1-based description is element i - 1, which is also the
// file offset. The colour mode is not here: it is the check mark of the
// mode menu items (frmMain::Mode). TileMapBytes are the map document's
// own bytes, under the name the window's code has always used.
struct EditorState {
    explicit EditorState(std::vector<std::uint8_t>& mapBytes) : TileMapBytes(mapBytes) {}

    std::int32_t PaletteLoopIndex = 0;
    QString TileSetPath;
    QString TileMapPath;
    std::int16_t PaletteHighByte = 0;
    std::int32_t PickedCellIndex = 0;
    QString BaseCaption;
    std::int32_t LastAnswer = 0;
    std::int32_t TileSetWidth = 0;
    std::int32_t TileSetHeight = 0;
    QString BrushTileBits;
    QString BrushPaletteBits;
    QString BrushFlipBits;
    QString CurrentEntryHex;
    std::int16_t ZoomIndex = 0;
    bool PickedFromMap = false;
    bool SkipClearConfirm = false;
    bool TileMapSaved = false;
    std::vector<std::uint8_t>& TileMapBytes;
    std::vector<std::uint8_t> PadBytes;
};

}  // namespace quil
