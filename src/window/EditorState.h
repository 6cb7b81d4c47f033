#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace quil {

// The main window's state record. The byte arrays are stored 0-based: the
// "index i" of a 1-based description is element i - 1, which is also the
// file offset. The colour mode is not here: it is the check mark of the
// mode menu items (EditorWindow::Mode). TileMapBytes are the active layer's map
// bytes, under the name the window's code has always used.
struct EditorState {
    using MapBytesSource = std::function<std::vector<std::uint8_t>&()>;
    explicit EditorState(MapBytesSource mapBytes) : mapBytes_(std::move(mapBytes)) {}

    // The active layer's map bytes.
    std::vector<std::uint8_t>& TileMapBytes() const { return mapBytes_(); }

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
    std::vector<std::uint8_t> PadBytes;

private:
    MapBytesSource mapBytes_;
};

}  // namespace quil
