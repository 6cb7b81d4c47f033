/*
 * Names and measures blocks for display and placement, judging what a block holds by its unpacked
 * size alone.
 */
#include "rom/RomBlock.h"

#include "tilemap/bytes/MapFileFormat.h"

namespace quil {

namespace {

constexpr std::size_t kTileBytes = 32;  // a 4BPP tile
constexpr std::size_t kBankBytes = 32;  // 16 colours of 15 bits
constexpr std::size_t kFullPaletteBytes = 512;

}  // namespace

std::string_view KindName(CompressionKind kind)
{
    switch (kind) {
    case CompressionKind::Lz77:
        return "LZ77";
    case CompressionKind::RunLength:
        return "RLE";
    case CompressionKind::None:
        break;
    }
    return "raw";
}

std::string_view GuessBlockUse(std::size_t unpackedBytes)
{
    // The order decides sizes that fit several uses: map sizes win over the rest, and 512 bytes,
    // though also 16 whole tiles, is called a palette.
    if (GuessMapSize(static_cast<std::int64_t>(unpackedBytes), true)) return "map";
    if (unpackedBytes == kBankBytes || unpackedBytes == kFullPaletteBytes) return "palette";
    if (unpackedBytes % kTileBytes == 0) return "tiles";
    return {};
}

std::size_t BlockSpace(std::size_t packedBytes)
{
    // For example, 13 packed bytes take 16, and 16 stay 16.
    return (packedBytes + 3) / 4 * 4;
}

}  // namespace quil
