/*
 * Reads files of bare tile data into a sheet of tiles. The path's endings give a depth and whether
 * the file is compressed; ReadRawTileFile then settles the depth, unpacks the file if it can, and
 * leaves the tile checks and the unpacking of pixels to ReadRawTiles. Refusals come in two kinds:
 * data that does not fit the window's mode, and data that cannot be used at all.
 */
#include "convert/RawTileData.h"

#include "convert/CompressionKind.h"

#include <algorithm>
#include <cctype>

namespace quil {

namespace {

struct DepthRow {
    RawTileDepth depth;
    std::string_view ending;
    std::string_view title;
    int tileBytes;
};

// RowOf picks rows by position, so the 4BPP row must stay first.
constexpr DepthRow kDepths[] = {
    {RawTileDepth::FourBpp, ".4bpp", "4BPP", 32},
    {RawTileDepth::EightBpp, ".8bpp", "8BPP", 64},
};

constexpr std::string_view kCompressedEndings[] = {".lz", ".rl"};

const DepthRow& RowOf(RawTileDepth depth)
{
    return depth == RawTileDepth::FourBpp ? kDepths[0] : kDepths[1];
}

// Tells the depth by the bytes a tile takes, so every mode whose tiles are not 32 bytes counts as
// 8BPP.
RawTileDepth DepthOf(TileMode mode)
{
    return Traits(mode).tileBytes == RowOf(RawTileDepth::FourBpp).tileBytes ? RawTileDepth::FourBpp
                                                                             : RawTileDepth::EightBpp;
}

bool EndsWith(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          // The cast matters: tolower is undefined for negative values other than
                          // EOF, which a signed char of a non-ASCII path would give.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

RawTilesRead Refused(RawTilesRefusal::Kind kind, std::string message)
{
    RawTilesRead read;
    read.refusal = RawTilesRefusal{kind, std::move(message)};
    return read;
}

RawTilesRead Unusable(std::string message)
{
    return Refused(RawTilesRefusal::Kind::Unusable, std::move(message));
}

// "4BPP", or "8BPP or 8BPP text": the modes whose tiles have this depth.
std::string ModesShowing(RawTileDepth depth)
{
    std::string names;
    for (const TileModeTraits& traits : kTileModes) {
        if (DepthOf(traits.mode) != depth) continue;
        if (!names.empty()) names += " or ";
        names += traits.title;
    }
    return names;
}

// Returns nothing when the depth suits the mode, else a ready refusal that names the modes to
// switch to.
std::optional<RawTilesRead> DepthRefusal(RawTileDepth depth, TileMode mode)
{
    if (DepthOf(mode) == depth) return std::nullopt;
    const DepthRow& row = RowOf(depth);
    return Refused(RawTilesRefusal::Kind::DoesNotFit,
                   "The file holds " + std::string(row.title) + " tiles (" + std::to_string(row.tileBytes) +
                       " bytes each), but the window is in " + std::string(Traits(mode).title) +
                       " mode.\nSwitch to " + ModesShowing(depth) + " mode to open it.");
}

TilePixels Unpacked(const std::uint8_t* tile, RawTileDepth depth)
{
    TilePixels pixels;
    if (depth == RawTileDepth::EightBpp) {
        std::copy_n(tile, pixels.size(), pixels.begin());
        return pixels;
    }
    for (std::size_t k = 0; k < pixels.size(); k += 2) {
        // The low four bits are the left pixel: byte 0x21 gives 1, then 2.
        pixels[k] = tile[k / 2] & 15u;
        pixels[k + 1] = static_cast<std::uint8_t>(tile[k / 2] >> 4);
    }
    return pixels;
}

}  // namespace

std::optional<RawTileName> RawTileNameOf(std::string_view path)
{
    RawTileName name;
    for (const std::string_view ending : kCompressedEndings) {
        if (EndsWith(path, ending)) {
            name.compressed = true;
            // Taking the compressed ending off exposes the depth ending before it, so "a.4bpp.lz"
            // is read as compressed 4BPP. At most one such ending is removed.
            path.remove_suffix(ending.size());
            break;
        }
    }
    for (const DepthRow& row : kDepths)
        if (EndsWith(path, row.ending)) name.depth = row.depth;
    // A compressed ending alone is enough; the depth then stays unset and ReadRawTileFile takes
    // the mode's.
    if (!name.depth && !name.compressed) return std::nullopt;
    return name;
}

RawTilesRead ReadRawTiles(std::span<const std::uint8_t> data, RawTileDepth depth, TileMode mode)
{
    // Checked again here, although ReadRawTileFile does so too, because this function can be
    // called directly.
    if (std::optional<RawTilesRead> refused = DepthRefusal(depth, mode)) return std::move(*refused);
    if (data.empty()) return Unusable("The file holds no tile data.");
    const DepthRow& row = RowOf(depth);
    const auto tileBytes = static_cast<std::size_t>(row.tileBytes);
    if (data.size() % tileBytes != 0)
        return Unusable("The file holds " + std::to_string(data.size()) + " bytes, which is no whole number of " +
                        std::string(row.title) + " tiles (" + std::to_string(tileBytes) + " bytes each).");
    // Compared before any size is made from the count, which is small after.
    const std::size_t tiles = data.size() / tileBytes;
    const auto mostTiles = static_cast<std::size_t>(Traits(mode).mostTiles);
    if (tiles > mostTiles)
        return Refused(RawTilesRefusal::Kind::DoesNotFit, "The file holds " + std::to_string(tiles) +
                                                              " tiles; at most " + std::to_string(mostTiles) +
                                                              " fit in " + std::string(Traits(mode).title) +
                                                              " mode.");
    RawTilesRead read;
    read.depth = depth;
    const int count = static_cast<int>(tiles);
    read.sheet = TileSheet::Blank(kRawSheetTiles, count);
    for (int t = 0; t < count; ++t)
        read.sheet.setTile(t, Unpacked(data.data() + static_cast<std::size_t>(t) * tileBytes, depth));
    return read;
}

RawTilesRead ReadRawTileFile(std::span<const std::uint8_t> file, const RawTileName& name, TileMode mode)
{
    // Tested before decompression, so the work on an oversized file is never begun.
    if (file.size() > kMaxRawTileFileBytes)
        return Unusable("The file is larger than 16 MB, far more than the tiles of any TileSet.");
    const RawTileDepth depth = name.depth.value_or(DepthOf(mode));
    // Refused before unpacking: a file of the wrong depth gets this message even if its stream is
    // damaged.
    if (std::optional<RawTilesRead> refused = DepthRefusal(depth, mode)) return std::move(*refused);
    // Tried whatever the name says, so a compressed file without a compressed ending still opens.
    const DecompressResult unpacked = Decompress(file);
    const bool wholeStream = unpacked.ok() && !unpacked.bytes.empty();
    // When the name promises no compression, a failed or empty unpacking means the bytes are taken
    // as plain tiles.
    if (!wholeStream && !name.compressed) return ReadRawTiles(file, depth, mode);
    // From here the name claims compression or the stream unpacked whole, so a failure is reported
    // as the decompressor's. A named stream that unpacks to nothing goes on and is refused below
    // as holding no tile data.
    if (!unpacked.ok()) return Unusable(Describe(unpacked.status));
    return ReadRawTiles(unpacked.bytes, depth, mode);
}

}  // namespace quil
