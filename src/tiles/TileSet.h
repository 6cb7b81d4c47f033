#pragma once

#include "convert/CompressionKind.h"
#include "convert/TileSheet.h"
#include "palette/IndexedImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The kind of file a tile set was read from, so that a save writes it back
// as the same kind.
enum class TileSetFileKind { IndexedPng, GreyscalePng, ConsoleTiles, OtherImage };

// Where a tile set came from and how its file is laid out.
struct TileSetOrigin {
    std::string path;
    TileSetFileKind kind = TileSetFileKind::OtherImage;
    int bitDepth = 8;  // of an indexed or greyscale PNG; 4 or 8 for console tiles
    CompressionKind compression = CompressionKind::None;  // of console tiles
    // An indexed PNG's own colour table exactly as read (0x00RRGGBB), which
    // a save writes back in place of the colours the console shows.
    std::vector<std::uint32_t> fileColours;

    bool operator==(const TileSetOrigin&) const = default;
};

// A tile set without any window: 8 x 8 tiles numbered row by row from the
// top left, its pixels as the plain view draws them (0xAARRGGBB, row by
// row), and their colour indices with the file's own colour table where the
// file has them.
class TileSet {
    friend class TileSetEditor;
    friend class TileSetDelta;

public:
    TileSet() = default;
    TileSet(int width, int height, std::vector<std::uint32_t> pixels, std::optional<IndexedImage> indices,
            TileSetOrigin origin = {})
        : width_(width), height_(height), pixels_(std::move(pixels)), indices_(std::move(indices)),
          origin_(std::move(origin))
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int tilesWide() const { return width_ / kTileSide; }
    int tilesHigh() const { return height_ / kTileSide; }
    // The tiles in use: the whole sheet as read; after edits the last row
    // may end in blank places that are no tiles.
    int tileCount() const { return usedTiles_ >= 0 ? usedTiles_ : tilesWide() * tilesHigh(); }
    bool isEmpty() const { return tileCount() == 0; }

    bool hasIndices() const { return indices_.has_value(); }
    const IndexedImage& indices() const { return *indices_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixel(int x, int y) const
    {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

    // Fewer tiles than the sheet has places (console tile data read into
    // rows of a sheet end in blank places that are no tiles).
    void useTiles(int count) { usedTiles_ = count > 0 && count < tilesWide() * tilesHigh() ? count : -1; }

    const TileSetOrigin& origin() const { return origin_; }
    void setOrigin(TileSetOrigin origin) { origin_ = std::move(origin); }

    bool operator==(const TileSet&) const = default;

protected:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::optional<IndexedImage> indices_;
    TileSetOrigin origin_;
    int usedTiles_ = -1;  // the whole sheet
};

}  // namespace quil
