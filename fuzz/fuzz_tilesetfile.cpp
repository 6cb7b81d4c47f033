// Arbitrary bytes as a tile set file: what they say of the file's kind is
// read without reaching past them. The same bytes as a tile set's colour
// indices, edited and written as each kind of file, read back through the
// project's own loaders as the same indices and the same origin.
#include <cstddef>
#include <cstdint>
#include <span>

#include "convert/RawTileData.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PaletteIndexSink.h"
#include "tiles/TileSetEditor.h"
#include "tiles/TileSetOrigins.h"
#include "tiles/TileSetWriter.h"

namespace {

// Receives the colour indices that LoadPNG hands over while decoding and moves them into its own
// vector, so ExpectRoundTrip can compare them after the load.
struct Sink : quil::PaletteIndexSink {
    void TakeIndices(std::int32_t, std::int32_t, std::vector<std::uint8_t>&& taken,
                     std::span<const std::uint8_t>) override
    {
        indices = std::move(taken);
    }
    std::vector<std::uint8_t> indices;
};

constexpr quil::TileSetFileKind kKinds[] = {quil::TileSetFileKind::IndexedPng, quil::TileSetFileKind::GreyscalePng,
                                            quil::TileSetFileKind::ConsoleTiles};

// A tile set of 1 to 4 tiles a row from the bytes, some tiles edited.
quil::TileSet TilesOf(std::span<const std::uint8_t> bytes, quil::TileSetOrigin origin)
{
    // The remainders bound the picture: bytes 5 and 4 give 2 by 2 tiles, so 16 by 16 pixels and
    // 256 indices.
    const int wide = 1 + bytes[0] % 4;
    const int high = 1 + bytes[1] % 3;
    // Keeps each index within the depth: at 4 bits the mask is 15, so byte 0xA7 becomes index 7.
    // It is worked out before origin is moved away below.
    const int mask = (1 << origin.bitDepth) - 1;
    // Filled by cycling through the input, so a short input still covers the picture; the modulo
    // needs bytes to be non-empty.
    quil::IndexedImage image{wide * 8, high * 8, {}, {}};
    for (int i = 0; i < image.width * image.height; ++i)
        image.indices.push_back(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i) % bytes.size()] & mask));
    // One value for all pixels is enough, since the round trip compares indices only.
    std::vector<std::uint32_t> pixels(image.indices.size(), 0xff000000u);
    quil::TileSet tiles(image.width, image.height, std::move(pixels), std::move(image), std::move(origin));
    const int count = tiles.tileCount();
    // The remainder by count keeps both positions on tiles that exist.
    quil::TileSetEditor::move(tiles, bytes[2] % count, bytes[3] % count);
    if (bytes[4] & 1) quil::TileSetEditor::remove(tiles, bytes[5] % count);
    return tiles;
}

// Writes the edited tiles as one kind of file and reads them back. It needs at least 9 bytes,
// because bytes[0] to bytes[8] are read as choices here and in TilesOf.
void ExpectRoundTrip(std::span<const std::uint8_t> bytes)
{
    const quil::TileSetFileKind kind = kKinds[bytes[6] % 3];
    // Console tiles take 4 or 8 bits; the PNG kinds take 1, 2, 4 or 8, so a choice byte of 6 gives
    // 1 << 2 = 4.
    const int depth = kind == quil::TileSetFileKind::ConsoleTiles ? (bytes[7] & 1 ? 4 : 8) : 1 << (bytes[7] % 4);
    const quil::CompressionKind compression = kind == quil::TileSetFileKind::ConsoleTiles
                                                  ? static_cast<quil::CompressionKind>(bytes[8] % 3)
                                                  : quil::CompressionKind::None;
    const quil::TileSet tiles = TilesOf(bytes, {"fuzz", kind, depth, compression, {}});
    const quil::TileSetFile file = quil::EncodeTileSetFile(tiles);
    if (!file.ok()) __builtin_trap();
    // The call says only whether the file holds console tiles, so which PNG kind it is, and the
    // compression, must come from the bytes.
    const quil::TileSetOrigin origin =
        quil::OriginOfTileSetFile("fuzz", file.bytes, kind == quil::TileSetFileKind::ConsoleTiles, depth);
    if (origin.kind != kind || origin.bitDepth != depth || origin.compression != compression) __builtin_trap();
    if (kind == quil::TileSetFileKind::ConsoleTiles) {
        const quil::RawTilesRead read = quil::ReadRawTileFile(
            file.bytes, {depth == 4 ? quil::RawTileDepth::FourBpp : quil::RawTileDepth::EightBpp, compression != quil::CompressionKind::None},
            depth == 4 ? quil::TileMode::FourBpp : quil::TileMode::EightBppText);
        if (!read.ok()) __builtin_trap();
        const quil::TileSheet written{tiles.width(), tiles.height(), tiles.indices().indices};
        // Comparing by tile number does not require both sheets to have the same width.
        for (int t = 0; t < tiles.tileCount(); ++t)
            if (read.sheet.tile(t) != written.tile(t)) __builtin_trap();
        return;
    }
    // Picture and sink are declared before the loader that gets their addresses, so they are
    // destroyed after it.
    quil::MemoryPicture picture;
    Sink sink;
    quil::LoadPNG loader;
    loader.PicBox(&picture);
    loader.IndexSink(&sink);
    loader.OpenPNGfromMemory(file.bytes);
    if (loader.ErrorNumber() != 0 || sink.indices != tiles.indices().indices) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    quil::OriginOfTileSetFile("fuzz.png", bytes, false, 8);
    // Shorter inputs lack the choice bytes and get only the origin reading above.
    if (size >= 9) ExpectRoundTrip(bytes);
    return 0;
}
