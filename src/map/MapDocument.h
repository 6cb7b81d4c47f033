#pragma once

#include "map/Brush.h"
#include "map/CellRect.h"
#include "map/ColourMode.h"
#include "map/MapChange.h"
#include "tilemap/bytes/MapSnapshot.h"

#include <cstdint>
#include <vector>

namespace quil {

// The map being edited, without any window: its entries exactly as a map
// file holds them (row by row; bytes after the last cell and a short file's
// missing end included), its size in cells, its colour mode and the order
// its file lies in. Every edit says what it changed, so a view redraws only
// that, and the map as a whole can be kept and put back for undo.
//
// A short file (fewer entries than cells) leaves cells without entries:
// edits never touch them, and the view's pixels for them are kept here so
// that undo brings them back.
class MapDocument {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    CellRect bounds() const { return {0, 0, width_, height_}; }
    ColourMode mode() const { return mode_; }
    std::size_t entryBytes() const { return EntryBytesOf(mode_); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // The same bytes for the window's state record, which has always held
    // them; whoever writes them redraws the whole map.
    std::vector<std::uint8_t>& mutableBytes() { return bytes_; }

    // Wide 4BPP maps lie in their files in the console's screenblock order.
    bool screenblockOrder() const { return screenblockOrder_; }
    void setScreenblockOrder(bool on) { screenblockOrder_ = on; }

    bool hasEntry(CellPoint cell) const;
    // The entry of a cell; 0 for a cell without one.
    std::uint16_t entryAt(CellPoint cell) const;
    // Cells without an entry keep entry 0 in the copy.
    Brush copy(const CellRect& area) const;

    // A map of zero entries (tile 0) in this mode and size.
    MapChange reset(ColourMode mode, int width, int height);
    // Bytes as given, row by row.
    MapChange replace(std::vector<std::uint8_t> bytes, int width, int height);
    // Bytes as read from a map file, in its order.
    MapChange open(std::vector<std::uint8_t> fileBytes, int width, int height);
    std::vector<std::uint8_t> bytesInFileOrder() const;

    MapChange resize(int width, int height);
    // One cell round in a direction of the shift buttons (0 up, 1 down,
    // 2 right, 3 left).
    MapChange shift(int direction);
    MapChange changeAllPalettes(int palette);

    // The brush with its top-left cell at `at`, cut at the map's edges and at
    // cells without entries.
    MapChange paint(CellPoint at, const Brush& brush, PaintWhat what = PaintWhat::All);
    // The 4-connected cells inside `area` whose entry equals the entry at
    // `at`, tiled with the brush from the filled cells' top-left.
    MapChange fill(CellPoint at, const Brush& brush, PaintWhat what, const CellRect& area);
    // Every cell of the map whose entry equals the entry at `at`.
    MapChange replaceEverywhere(CellPoint at, const Brush& brush, PaintWhat what);
    // Tile 0, palette 0, no flips.
    MapChange clear(const CellRect& area);
    // Whether some stored entry, bytes after the last cell included, names a
    // tile at or beyond tileCount.
    bool namesMissingTiles(int tileCount) const;
    // Entries of tiles at or beyond tileCount become 0; or every byte does.
    MapChange replaceMissingTiles(int tileCount);
    MapChange zeroAll();

    MapSnapshot snapshot() const;
    MapChange restore(const MapSnapshot& snapshot);

    // The view's pixels from the first row holding a cell without an entry
    // down (0xAARRGGBB, the map's width in pixels a row); empty when every
    // cell has its entry.
    const std::shared_ptr<const std::vector<std::uint32_t>>& pixelsWithoutEntries() const
    {
        return pixelsWithoutEntries_;
    }
    void keepPixelsWithoutEntries(std::shared_ptr<const std::vector<std::uint32_t>> pixels);
    int firstRowWithoutEntry() const;

private:
    std::size_t entryIndex(CellPoint cell) const;
    // The entry stored at this byte offset.
    std::uint16_t storedEntry(std::size_t at) const;
    void setEntry(CellPoint cell, std::uint16_t entry);
    // The brush's entry for a cell, under the mask, tiled from `origin`.
    std::uint16_t painted(CellPoint cell, std::uint16_t old, const Brush& brush, CellPoint origin,
                          std::uint16_t mask) const;
    MapChange paintCells(const std::vector<CellPoint>& cells, const Brush& brush, CellPoint origin,
                         PaintWhat what);

    std::vector<std::uint8_t> bytes_;
    int width_ = 30;
    int height_ = 20;
    ColourMode mode_ = ColourMode::FourBpp;
    bool screenblockOrder_ = false;
    std::shared_ptr<const std::vector<std::uint32_t>> pixelsWithoutEntries_;
};

}  // namespace quil
