/*
 * Works out from a tile set file's bytes what a later save needs to know. Console tiles are taken
 * on the caller's word and their depth with them; otherwise a PNG signature leads to a walk
 * through the chunks. Anything else keeps the defaults of TileSetOrigin.
 */
#include "tiles/TileSetOrigins.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kGreyscale = 0;
constexpr std::uint8_t kIndexed = 3;

std::uint32_t Big32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

bool IsPng(std::span<const std::uint8_t> bytes)
{
    // The length test comes first so that a short file is not read past its end.
    return bytes.size() >= sizeof kPngSignature && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

// The header's depth and colour type and the PLTE chunk's colours, walking
// the chunks up to the image data (after which no PLTE may come).
void ReadPngOrigin(std::span<const std::uint8_t> bytes, TileSetOrigin& origin)
{
    // Type 2 is true colour in PNG, so a file with no complete IHDR ends up as OtherImage.
    std::uint8_t colourType = 2;
    for (std::size_t at = sizeof kPngSignature; at + 8 <= bytes.size();) {
        const std::size_t length = Big32(bytes, at);
        const std::span<const std::uint8_t> type = bytes.subspan(at + 4, 4);
        // The loop condition guarantees at + 8 bytes, so the subtraction cannot wrap. A chunk
        // claiming more than remains ends the walk, and what was read before it is kept.
        if (length > bytes.size() - at - 8) break;
        const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
        const auto is = [&](const char* name) { return std::equal(type.begin(), type.end(), name); };
        if (is("IHDR") && length >= 13) {
            origin.bitDepth = data[8];
            colourType = data[9];
        } else if (is("PLTE")) {
            // A last entry of fewer than three bytes is dropped.
            for (std::size_t i = 0; i + 3 <= data.size(); i += 3)
                origin.fileColours.push_back(std::uint32_t{data[i]} << 16 | std::uint32_t{data[i + 1]} << 8 | data[i + 2]);
        } else if (is("IDAT")) {
            break;
        }
        // Length, type and checksum take 4 bytes each besides the data: a 13-byte IHDR at 8 is
        // followed by the next chunk at 33.
        at += 12 + length;
    }
    if (colourType == kIndexed)
        origin.kind = TileSetFileKind::IndexedPng;
    else if (colourType == kGreyscale && origin.bitDepth <= 8)
        origin.kind = TileSetFileKind::GreyscalePng;
    else
        origin.fileColours.clear();
}

}  // namespace

TileSetOrigin OriginOfTileSetFile(std::string path, std::span<const std::uint8_t> bytes, bool consoleTiles,
                                  int consoleDepth)
{
    TileSetOrigin origin;
    origin.path = std::move(path);
    if (consoleTiles) {
        origin.kind = TileSetFileKind::ConsoleTiles;
        origin.bitDepth = consoleDepth;
        origin.compression = DetectCompression(bytes);
    } else if (IsPng(bytes)) {
        ReadPngOrigin(bytes, origin);
    }
    return origin;
}

}  // namespace quil
