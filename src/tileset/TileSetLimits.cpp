/*
 * Checks a picture's size for whole 8-pixel tiles first and for the colour mode's tile limit
 * second, and words the refusal for the first rule broken.
 */
#include "tileset/TileSetLimits.h"

#include "window/ModeTable.h"

namespace quil {

namespace {

constexpr int TileSize = 8;

}  // namespace

std::optional<QString> SizeRefusal(int width, int height, ColourMode mode)
{
    if (width % TileSize > 0 || height % TileSize > 0) {
        return QStringLiteral("Your TileSet's width and height should be a multiple of eight.\n"
                              "[Current TileSet: Width = %1px | Height = %2px]")
            .arg(width)
            .arg(height);
    }
    const ModeRow& limit = ModeRowOf(mode);
    // A 128 x 64 picture gives 16 * 8 = 128 tiles; the widening keeps a large product from
    // overflowing int.
    const long long tiles = static_cast<long long>(width / TileSize) * (height / TileSize);
    if (tiles > limit.maxTiles) {
        return QStringLiteral("A %1 TileSet can't have more than %2 tiles.\nYour TileSet has %3 tiles.")
            .arg(QLatin1String(limit.name))
            .arg(limit.maxTiles)
            .arg(tiles);
    }
    return std::nullopt;
}

}  // namespace quil
