/*
 * Writes the tiles one after another, either as a byte per pixel or with two pixels packed into
 * each byte.
 */
#include "convert/ConsoleTileData.h"

namespace quil {

std::vector<std::uint8_t> ConsoleTileData(const TileSheet& sheet, TileMode mode, int tiles)
{
    const bool packed = Traits(mode).tileBytes == kTilePixelCount / 2;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(tiles) * static_cast<std::size_t>(Traits(mode).tileBytes));
    for (int t = 0; t < tiles; ++t) {
        const TilePixels pixels = sheet.tile(t);
        if (!packed) {
            bytes.insert(bytes.end(), pixels.begin(), pixels.end());
            continue;
        }
        // The masks drop a bank held in the high nibble: pixels 0x31 and 0x32 become the byte
        // 0x21.
        for (std::size_t k = 0; k < pixels.size(); k += 2)
            bytes.push_back(static_cast<std::uint8_t>((pixels[k] & 15u) | ((pixels[k + 1] & 15u) << 4)));
    }
    return bytes;
}

}  // namespace quil
