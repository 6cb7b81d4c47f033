#include "tileset/TileSetLimits.h"

#include <algorithm>
#include <iterator>

namespace quil {

namespace {

constexpr int TileSize = 8;

struct ModeLimit {
    bool fourBpp;
    int maxTiles;
    const char* refusal;
};

constexpr ModeLimit Limits[] = {
    {true, 1024, "A 4BPP TileSet can't have more than 1024 tiles."},
    {false, 256, "A 8BPP TileSet can't have more than 256 tiles."},
};

const ModeLimit& LimitOf(bool fourBpp)
{
    return *std::find_if(std::begin(Limits), std::end(Limits),
                         [fourBpp](const ModeLimit& limit) { return limit.fourBpp == fourBpp; });
}

}  // namespace

std::optional<QString> SizeRefusal(int width, int height, bool fourBpp)
{
    if (width % TileSize > 0 || height % TileSize > 0) {
        return QStringLiteral("Your TileSet's width and height should be a multiple of eight.\n"
                              "[Current TileSet: Width = %1px | Height = %2px]")
            .arg(width)
            .arg(height);
    }
    const ModeLimit& limit = LimitOf(fourBpp);
    const long long tiles = static_cast<long long>(width / TileSize) * (height / TileSize);
    if (tiles > limit.maxTiles) {
        return QStringLiteral("%1\nYour TileSet has %2 tiles.")
            .arg(QLatin1String(limit.refusal))
            .arg(tiles);
    }
    return std::nullopt;
}

}  // namespace quil
